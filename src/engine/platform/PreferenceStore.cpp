/*
 * Holds string preferences in memory and moves them to and from one JSON file, either at once or
 * through a background writer. load() fills m_Values, the setters change only memory, and both
 * kinds of save turn the whole map into text again. m_bFileHoldsUnkeptData links reading to
 * writing: it is set when data in the file has no other copy, and maySave() then refuses every
 * save until another load() clears it. Reports from the writer's thread are logged here, on the
 * caller's thread.
 */
#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/internal/BackgroundFileWriter.h"

namespace engine {
namespace {

// A damaged file may hold thousands of faults: the log names this many.
constexpr std::size_t kMostListed = 8;

constexpr const char* kUnkeptData = "it holds data that could not be read nor kept";

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : m_File(std::move(file)), m_Writer(std::make_unique<BackgroundFileWriter>(m_File)) {}

// The moves are defaulted here because the header only declares BackgroundFileWriter, and
// unique_ptr needs the whole type to destroy one.
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

PreferenceStore::~PreferenceStore() {
  if (m_Writer) waitForBackgroundSave();  // not a store moved from
}

bool PreferenceStore::load() {
  // A write still under way could replace the file during the read, and values handed over earlier
  // must be in it before it is read back.
  waitForBackgroundSave();
  m_Values.clear();
  m_bFileHoldsUnkeptData = false;

  std::string text;
  switch (readRegularFile(m_File, text, kMaxFileBytes)) {
    case FileRead::Missing:
      Log::info("[Prefs] no " + m_File.string() + " yet: starting with no preferences");
      return true;
    case FileRead::Unreadable:
      // Nothing was read, so there are no bytes to copy aside: blocking saves is the one way to
      // keep the file.
      m_bFileHoldsUnkeptData = true;
      Log::error("[Prefs] starting with no preferences; " + m_File.string() +
                 " will not be saved over while it cannot be read");
      return false;
    case FileRead::Read:
      break;
  }
  // On damage the values that were understood stay in m_Values, while the raw text is copied
  // aside. Returning here also leaves the temporary files alone, since they are cleared only
  // beside a file that was read whole.
  if (!readValues(text)) {
    keepCopyOfUnreadFile(text);
    return false;
  }
  // The file is whole: what a save cut short left beside it holds nothing more.
  if (const int removed = removeStaleTemporariesOf(m_File); removed > 0) {
    Log::info("[Prefs] removed " + std::to_string(removed) + " temporary files left beside " + m_File.string() +
              " by a game stopped during a save");
  }
  return true;
}

bool PreferenceStore::readValues(const std::string& text) {
  std::vector<std::string> damage;
  const std::optional<nlohmann::ordered_json> json = readJson<nlohmann::ordered_json>(text, damage);
  if (!json || !json->is_object()) {
    Log::error("[Prefs] " + m_File.string() + " is not a JSON object: starting with no preferences");
    return false;
  }
  std::size_t skipped = 0;
  for (const auto& [key, value] : json->items()) {
    // For {"a": "x", "b": 3}, "a" is stored and "b" only counted, so one fault is added to the
    // damage and the result is false.
    if (value.is_string()) {
      m_Values[key] = value.get_ref<const std::string&>();
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) {
    damage.push_back(std::to_string(skipped) + " values are not strings: only the string values are kept");
  }
  if (damage.empty()) return true;
  Log::error("[Prefs] " + m_File.string() + " is damaged (" + listedLines(damage, kMostListed) +
             "): the game goes on with the rest");
  return false;
}

void PreferenceStore::keepCopyOfUnreadFile(const std::string& text) {
  // An empty path means the copy failed. After a successful copy the flag stays clear, and the
  // next save may replace the damaged file.
  if (keepCopyBeside(m_File, "corrupt", text).empty()) {
    m_bFileHoldsUnkeptData = true;
    Log::error("[Prefs] " + m_File.string() + " will not be saved over: it is the only copy of what could not be read");
  }
}

bool PreferenceStore::hasKey(const std::string& key) const { return m_Values.find(key) != m_Values.end(); }

std::string PreferenceStore::getString(const std::string& key, const std::string& defaultValue) const {
  const auto found = m_Values.find(key);
  return found == m_Values.end() ? defaultValue : found->second;
}

void PreferenceStore::setString(const std::string& key, const std::string& value) { m_Values[key] = value; }

void PreferenceStore::deleteKey(const std::string& key) { m_Values.erase(key); }

void PreferenceStore::deleteAll() { m_Values.clear(); }

void PreferenceStore::deleteAllExcept(std::span<const std::string_view> kept) {
  // The keys are collected first because ordered_map keeps its pairs in a vector: erasing during
  // the walk would invalidate the loop's iterators.
  std::vector<std::string> gone;
  for (const auto& [key, value] : m_Values) {
    if (std::find(kept.begin(), kept.end(), key) == kept.end()) gone.push_back(key);
  }
  for (const std::string& key : gone) m_Values.erase(key);
}

std::string PreferenceStore::fileText() const { return compactJsonText(nlohmann::ordered_json(m_Values)); }

bool PreferenceStore::maySave() const {
  if (!m_bFileHoldsUnkeptData) return true;
  Log::error("[Prefs] not saving over " + m_File.string() + ": " + kUnkeptData);
  return false;
}

bool PreferenceStore::save() {
  // One write at a time: the background one, if any, ends first.
  waitForBackgroundSave();
  if (!maySave()) {
    // maySave() is const and only logs, so the reason for saveFailure() is set here.
    m_SaveFailure = "not saving over " + m_File.string() + ": " + kUnkeptData;
    return false;
  }
  std::string warning;
  const bool bWritten = writeFileAtomically(m_File, fileText(), m_SaveFailure, warning);
  logWriteOutcome(m_SaveFailure, warning);
  return bWritten;
}

void PreferenceStore::saveInBackground() {
  logBackgroundReports();
  // The text is made on the caller's thread, so the writer never touches m_Values and later
  // changes cannot slip into a save already handed over.
  if (maySave()) m_Writer->write(fileText());
}

bool PreferenceStore::waitForBackgroundSave() {
  const bool bWritten = m_Writer->finish();
  // Taken after finish(), so that the reports of the write just ended are among them.
  logBackgroundReports();
  return bWritten;
}

void PreferenceStore::logBackgroundReports() {
  for (const BackgroundFileWriter::Report& report : m_Writer->takeReports()) Log::write(report.level, report.line);
}

std::filesystem::path PreferenceStore::keepCopyOfValue(const std::string& key, std::string_view reason) {
  // Both texts become part of a file name, so both are checked before either is used.
  if (!isPlainFileName(key) || !isPlainFileName(reason)) {
    Log::error("[Prefs] cannot name a copy after the key \"" + key + "\"");
    return {};
  }
  const auto found = m_Values.find(key);
  if (found == m_Values.end()) {
    Log::error("[Prefs] no value under \"" + key + "\" to keep a copy of");
    return {};
  }
  // Key "record" and reason "unreadable" give the copy the tag "record.unreadable".
  std::filesystem::path copy = keepCopyBeside(m_File, key + "." + std::string(reason), found->second);
  if (copy.empty()) {
    // The block covers the whole file, not this key alone, because a save rewrites every value at
    // once.
    m_bFileHoldsUnkeptData = true;
    Log::error("[Prefs] " + m_File.string() + " will not be saved over: it holds the only copy of \"" + key + "\"");
  }
  return copy;
}

}  // namespace engine
