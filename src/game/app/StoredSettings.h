#pragma once

#include <string>

namespace engine {
class PreferenceStore;
}

namespace game {

// The settings' own corner of a preference store: what the settings of this
// computer read and keep, stored at once. Without a store (a tool, a test
// before launch) a read gives the fallback and a write does nothing.
class StoredSettings {
 public:
  explicit StoredSettings(engine::PreferenceStore* store) : m_Store(store) {}

  std::string Read(const char* key, const std::string& fallback) const;
  void Keep(const char* key, const std::string& value) const;
  // A switch kept as "true" or "false"; anything else reads as bDefault.
  bool ReadSwitch(const char* key, bool bDefault) const;
  void KeepSwitch(const char* key, bool bOn) const;

 private:
  engine::PreferenceStore* m_Store;
};

}  // namespace game
