#pragma once

#include <string>

namespace game {

// The settings' own corner of the preference store: what the settings of
// this computer read and keep, stored at once. Without a running engine
// (a tool, a test before launch) a read gives the fallback and a write does
// nothing.
class StoredSettings {
 public:
  static std::string Read(const char* key, const std::string& fallback);
  static void Keep(const char* key, const std::string& value);
  // A switch kept as "true" or "false"; anything else reads as bDefault.
  static bool ReadSwitch(const char* key, bool bDefault);
  static void KeepSwitch(const char* key, bool bOn);
};

}  // namespace game
