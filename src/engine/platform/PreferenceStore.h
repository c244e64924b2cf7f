#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/ordered_map.hpp>

namespace engine {

// The game's key-value store: one JSON object mapping each key to its string
// value, kept in one file ("prefs.json" in the data folder). Changes live in
// memory until save(), which replaces the file as a whole. Keys keep the order
// in which they first appeared, so the file stays stable from save to save.
//
// Whatever the store cannot read is kept, never dropped: a file that is not a
// JSON object of strings is copied beside itself as
// "prefs.json.corrupt-<UTC time>" before the store goes on without it.
class PreferenceStore {
 public:
  explicit PreferenceStore(std::filesystem::path file) : m_File(std::move(file)) {}

  // Replaces what is in memory with the file's content. A missing file is an
  // empty store. A file that cannot be read, or holds anything but an object
  // of strings, gives the string values it has (often none), an error in the
  // log and a copy of its bytes beside it; false then. Should the copy fail,
  // save() refuses to write over the only copy of that data.
  bool load();

  bool hasKey(const std::string& key) const;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes every key to the file atomically. False, with an error logged and
  // the previous file left whole, when it cannot.
  bool save();

  // For a caller that found the value under key unreadable (the game's
  // record, itself JSON text): copies the value beside the store as
  // "prefs.json.<key>.corrupt-<UTC time>". False, with an error logged, when
  // there is no such value or the copy cannot be written.
  bool keepCopyOfUnreadableValue(const std::string& key);

  const std::filesystem::path& file() const { return m_File; }

 private:
  // True when every value in the text was understood.
  bool readValues(const std::string& text);
  void keepCopyOfUnreadFile(const std::string& text);

  std::filesystem::path m_File;
  nlohmann::ordered_map<std::string, std::string> m_Values;
  // Set when the file holds data that could neither be read nor copied away:
  // saving would destroy it.
  bool m_bFileHoldsUnkeptData = false;
};

}  // namespace engine
