/*
 * Reads and writes text settings through a store that may be null; the switch calls go through
 * Read and Keep, which hold the null checks.
 */
#include "game/app/StoredSettings.h"

#include "engine/platform/PreferenceStore.h"

namespace game {

std::string StoredSettings::Read(const char* key, const std::string& fallback) const {
  return m_Store ? m_Store->getString(key, fallback) : fallback;
}

void StoredSettings::Keep(const char* key, const std::string& value) const {
  if (!m_Store) return;
  m_Store->setString(key, value);
  m_Store->save();
}

bool StoredSettings::ReadSwitch(const char* key, bool bDefault) const {
  const std::string value = Read(key, bDefault ? "true" : "false");
  // A stored "yes" matches neither word, so it gives true only when bDefault is true.
  return value == "true" || (value != "false" && bDefault);
}

void StoredSettings::KeepSwitch(const char* key, bool bOn) const { Keep(key, bOn ? "true" : "false"); }

}  // namespace game
