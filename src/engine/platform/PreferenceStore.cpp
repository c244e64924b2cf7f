/*
 * Keeps string preferences in an ordered map, filled from a JSON file by load() and written back
 * whole by save(). m_bFileHoldsUnkeptData ties the two together: it is raised when the file's
 * bytes could be neither read nor copied, and save() then refuses. Only the start of another
 * load() lowers it; until then changes stay in memory.
 */
#include "engine/platform/PreferenceStore.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRecord.h"

namespace engine {

bool PreferenceStore::load() {
  m_Values.clear();
  m_bFileHoldsUnkeptData = false;

  std::error_code failure;
  // exists() also gives false when the check itself fails. failure tells the two apart, so an
  // unreachable file goes on to readTextFile() instead of passing for a new, empty store.
  if (!std::filesystem::exists(m_File, failure) && !failure) {
    Log::info("[Prefs] no " + m_File.string() + " yet: starting with no preferences");
    return true;
  }
  std::string text;
  if (!readTextFile(m_File, text)) {
    m_bFileHoldsUnkeptData = true;
    Log::error("[Prefs] starting with no preferences; " + m_File.string() +
               " will not be saved over while it cannot be read");
    return false;
  }
  if (readValues(text)) return true;
  keepCopyOfUnreadFile(text);
  return false;
}

bool PreferenceStore::readValues(const std::string& text) {
  // With exceptions turned off, bad text gives a discarded value rather than a throw.
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::error("[Prefs] " + m_File.string() + " is not a JSON object: starting with no preferences");
    return false;
  }
  std::size_t skipped = 0;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      m_Values[key] = value.get_ref<const std::string&>();
    } else {
      ++skipped;
    }
  }
  if (skipped == 0) return true;
  Log::error("[Prefs] " + m_File.string() + " holds " + std::to_string(skipped) +
             " values that are not strings: keeping only the string values");
  // False although the strings found stay in m_Values: for {"a":"x","b":3}, "a" is kept and the
  // caller copies the whole text, since a later save() would drop "b".
  return false;
}

void PreferenceStore::keepCopyOfUnreadFile(const std::string& text) {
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

// Overwriting leaves a key in its place; one deleted and set again moves to the end.
void PreferenceStore::setString(const std::string& key, const std::string& value) { m_Values[key] = value; }

void PreferenceStore::deleteKey(const std::string& key) { m_Values.erase(key); }

void PreferenceStore::deleteAll() { m_Values.clear(); }

bool PreferenceStore::save() {
  if (m_bFileHoldsUnkeptData) {
    Log::error("[Prefs] not saving over " + m_File.string() + ": it holds data that could not be read nor kept");
    return false;
  }
  return writeFileAtomically(m_File, compactJsonText(nlohmann::ordered_json(m_Values)));
}

bool PreferenceStore::keepCopyOfUnreadableValue(const std::string& key) {
  // The key becomes part of a file name, where a separator would move the copy to another folder.
  if (!isPlainFileName(key)) {
    Log::error("[Prefs] cannot name a copy after the key \"" + key + "\"");
    return false;
  }
  const auto found = m_Values.find(key);
  if (found == m_Values.end()) {
    Log::error("[Prefs] no value under \"" + key + "\" to keep a copy of");
    return false;
  }
  // The store's own value is left as it is.
  return !keepCopyBeside(m_File, key + ".corrupt", found->second).empty();
}

}  // namespace engine
