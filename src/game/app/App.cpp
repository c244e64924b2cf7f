#include "game/app/App.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/Analytics.h"

namespace game {
namespace {

// Up to this version the coached first run did not exist: a player who had
// already passed the tutorial scene is not coached again.
constexpr int kLastVersionWithoutInGameTuto = 2;

constexpr int kFrameRate = 60;

}  // namespace

void App::onCreate() {
  s_Instance = this;
  // Played time is counted from the moment the application comes alive; a
  // save made by the upgrade below counts the loading and starts afresh.
  StartCountingPeriod();
  Load();
  UpgradeFromStoredVersion();
  engine::Log::info(engine::format("InGameTuto isEnabled: {0}", m_Data.Tuto.bShowInGameTuto));
  engine::Log::info(engine::format("bShouldSignInSocial isEnabled: {0}", m_Data.bShouldSignInSocial));
  // Reaches storage with the next save.
  ++m_Data.Game.NbAppStart;
}

void App::onStart() {
  engine().time().setTargetFrameRate(kFrameRate);
  if (engine::Analytics* analytics = engine::Analytics::instance()) {
    analytics->firstInteraction("", {{"v", std::string(TUNDREL_VERSION)}});
  }
}

void App::onDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
}

void App::Load() {
  engine::PreferenceStore* store = engine().preferences();
  if (!store) {
    engine::Log::error("App: no preference store; playing with a new player's data, which will not be kept");
    return;
  }
  if (!store->hasKey(kKeyAppData)) {
    engine::Log::info("New save");
    return;
  }
  engine::Log::info(engine::format("Loading from key {0}", kKeyAppData));
  ReadStoredRecord(*store);
}

void App::ReadStoredRecord(engine::PreferenceStore& store) {
  if (engine::fromJson(store.getString(kKeyAppData), m_Data)) return;
  // What cannot be read is a player's progress all the same: it is copied
  // aside before the next save writes the defaults over it.
  engine::Log::error(engine::format("The record under {0} cannot be read: starting from a new player's data",
                                    kKeyAppData));
  store.keepCopyOfUnreadableValue(kKeyAppData);
}

void App::UpgradeFromStoredVersion() {
  if (m_Data.Version == kVersion) return;
  engine::Log::info(engine::format("Updating data version from {0} to {1}", m_Data.Version, kVersion));
  if (m_Data.Version <= kLastVersionWithoutInGameTuto) m_Data.Tuto.bShowInGameTuto = m_Data.Tuto.bNeedTuto;
  m_Data.Version = kVersion;
  Save();
}

void App::Save() {
  engine::Log::info("Saving");
  if (m_bCounting) {
    const double now = RealTime();
    m_Data.Game.TimePlayed += now - m_TimeStart;
    // A save made while the application keeps running (a best score, the end
    // of the tutorial, a reset) starts the next period now: every second is
    // counted once. A save made on the way to the background ends counting
    // until the application comes back (onApplicationPause).
    m_TimeStart = now;
  }
  engine::PreferenceStore* store = engine().preferences();
  if (!store) {
    engine::Log::error("App: no preference store; the record is not saved");
    return;
  }
  store->setString(kKeyAppData, engine::toJson(m_Data));
  store->save();
}

void App::TutoCompleted() {
  if (!s_Instance) return;
  s_Instance->m_Data.Tuto.bNeedTuto = false;
  s_Instance->Save();
}

void App::MarkTutoHasNotDone() {
  if (s_Instance) s_Instance->m_Data.Tuto.bNeedTuto = true;
}

void App::Reset() {
  if (engine::PreferenceStore* store = engine().preferences()) store->deleteAll();
  m_Data.Reset();
  Save();
}

void App::onApplicationPause(bool paused) {
  if (paused) {
    Save();
    m_bCounting = false;
  } else {
    StartCountingPeriod();
  }
}

void App::onApplicationQuit() { Save(); }

void App::StartCountingPeriod() {
  m_TimeStart = RealTime();
  m_bCounting = true;
}

double App::RealTime() const { return engine().time().realtimeSinceStartup(); }

}  // namespace game
