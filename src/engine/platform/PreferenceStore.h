#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/ordered_map.hpp>

namespace engine {

class BackgroundFileWriter;

// The game's key-value store: one JSON object mapping each key to its string
// value, kept in one file ("prefs.json" in the data folder). Changes live in
// memory until save(), which replaces the file as a whole (a symbolic link is
// written through to its file). Keys keep the order in which they first
// appeared, so the file stays stable from save to save.
//
// Whatever the store cannot read is kept, never dropped: a file that is not a
// JSON object of strings, or one read only in part (a key given twice, bytes
// that are not UTF-8, nesting too deep: see readJson), is copied beside
// itself as "prefs.json.corrupt-<UTC time>" before the store goes on with
// what it could read; one
// that must not be read at all (anything but a regular file, or larger than
// kMaxFileBytes) is left as it is and never saved over.
class PreferenceStore {
 public:
  // Far beyond what the game stores; a larger file is not the game's.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  explicit PreferenceStore(std::filesystem::path file);
  // Waits for a save in the background to be done.
  ~PreferenceStore();
  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;

  // Replaces what is in memory with the file's content. A missing file is an
  // empty store. A file that cannot be read, or holds anything but an object
  // of strings, gives the string values it has (often none), an error in the
  // log and a copy of its bytes beside it; false then. Should the copy fail,
  // or the file be one not to read, save() refuses to write over the only
  // copy of that data. A file read whole also clears away the temporary
  // files that a game stopped during a save left beside it.
  bool load();

  bool hasKey(const std::string& key) const;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();
  // Every key but those named; the kept keys stay in their order.
  void deleteAllExcept(std::span<const std::string_view> kept);

  // Writes every key to the file atomically, now. False, with an error logged,
  // the previous file left whole and saveFailure() saying why, when it cannot.
  bool save();
  // Why the last save() failed ("cannot write .../prefs.json.tmp-12: No space
  // left on device"); empty after one that succeeded.
  const std::string& saveFailure() const { return m_SaveFailure; }
  // The same, with the values as they are now, written away from the game's
  // thread so that the game does not wait for the disk; a later save replaces
  // one not yet begun. What went wrong is logged at the next save, load or
  // waitForBackgroundSave().
  void saveInBackground();
  // Waits for the values handed to saveInBackground() to be on disk; false
  // when they could not be written.
  bool waitForBackgroundSave();

  // For a caller that could not take the value under key as it was stored
  // (the game's record, itself JSON text): copies the value beside the store
  // as "prefs.json.<key>.<reason>-<UTC time>" and returns the copy's path.
  // Empty, with an error logged, when there is no such value or the copy
  // cannot be written; then the store refuses to save over the file.
  std::filesystem::path keepCopyOfValue(const std::string& key, std::string_view reason);

  const std::filesystem::path& file() const { return m_File; }

 private:
  // True when every value in the text was understood.
  bool readValues(const std::string& text);
  void keepCopyOfUnreadFile(const std::string& text);
  std::string fileText() const;
  bool maySave() const;
  void logBackgroundReports();

  std::filesystem::path m_File;
  nlohmann::ordered_map<std::string, std::string> m_Values;
  // Set when the file holds data that could neither be read nor copied away:
  // saving would destroy it.
  bool m_bFileHoldsUnkeptData = false;
  std::string m_SaveFailure;
  std::unique_ptr<BackgroundFileWriter> m_Writer;
};

}  // namespace engine
