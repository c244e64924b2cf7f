#include "game/app/App.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Window.h"
#include "engine/services/Localization.h"
#include "engine/services/Analytics.h"
#include "game/app/ComfortSettings.h"
#include "game/app/GameSettings.h"

namespace game {
namespace {

// Up to this version the coached first run did not exist: a player who had
// already passed the tutorial scene is not coached again.
constexpr int kLastVersionWithoutInGameTuto = 2;

constexpr int kFrameRate = 60;

// A damaged record may hold thousands of bad values: the log names this many.
constexpr std::size_t kMostListed = 8;

std::string Listed(const std::vector<std::string>& lines) { return engine::listedLines(lines, kMostListed); }

// The stored keys a reset leaves: the settings of this computer.
std::vector<std::string_view> KeysKeptByReset() {
  std::vector<std::string_view> kept(std::begin(GameSettings::kKeys), std::end(GameSettings::kKeys));
  kept.insert(kept.end(), std::begin(ComfortSettings::kKeys), std::end(ComfortSettings::kKeys));
  return kept;
}

}  // namespace

void App::onCreate() {
  world().services().provide(*this);
  // Played time is counted from the moment the application comes alive; a
  // save made by the upgrade below counts the loading and starts afresh.
  StartCountingPeriod();
  Load();
  UpgradeFromStoredVersion();
  engine::Log::info(engine::format("InGameTuto isEnabled: {0}", m_Data.Tuto.bShowInGameTuto));
  engine::Log::info(engine::format("bShouldSignInSocial isEnabled: {0}", m_Data.bShouldSignInSocial));
  // Reaches storage with the next save.
  m_Data.Game.NbAppStart = engine::saturatingIncrement(m_Data.Game.NbAppStart);
}

void App::onStart() {
  // A record mended on load is stored mended once the first scene's objects,
  // the objectives among them, have made what they could of it.
  if (m_bRepairedOnLoad) Save();
  engine().time().setTargetFrameRate(kFrameRate);
  if (engine::Analytics* analytics = world().service<engine::Analytics>()) {
    analytics->firstInteraction("", {{"v", std::string(TUNDREL_VERSION)}});
  }
}

void App::onDestroy() {
  world().services().withdraw(*this);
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
  const std::string stored = store.getString(kKeyAppData);
  const engine::RecordReading reading = engine::fromJson(stored, m_Data);
  // What cannot be read, or not read whole, is a player's progress all the
  // same: it is copied aside, as it was stored, before any save writes over it.
  if (!reading.bReadable) {
    engine::Log::error(engine::format("The record under {0} cannot be read: starting from a new player's data",
                                      kKeyAppData));
    store.keepCopyOfValue(kKeyAppData, "corrupt");
    return;
  }
  const bool bNewer = m_Data.Version > kVersion;
  std::vector<std::string> notKept = reading.problems;
  // A newer game's own fields are no fault of its record: they are kept.
  if (!bNewer) {
    for (const std::string& key : reading.unknownKeys) notKept.push_back("\"" + key + "\" is not a field of this version");
  }
  const AchievementData& objectives = m_Data.Achievement;
  if (!objectives.ActiveAchievements.empty() && !objectives.IsUsable()) {
    notKept.push_back("\"Achievement\" does not hold one level of objectives of version " +
                      std::to_string(AchievementData::kVersion) + ": they start again at level 1");
  }
  if (bNewer) {
    KeepNewerRecord(store, stored, notKept);
    return;
  }
  if (notKept.empty()) return;
  const std::filesystem::path copy = store.keepCopyOfValue(kKeyAppData, "repaired");
  engine::Log::error(engine::format("The record under {0} was not read whole ({1}); the game goes on with the rest{2}",
                                    kKeyAppData, Listed(notKept), CopyNamed(copy)));
  m_bRepairedOnLoad = true;
}

void App::KeepNewerRecord(engine::PreferenceStore& store, const std::string& stored,
                          const std::vector<std::string>& notKept) {
  // Brought down to this version it would lose what the newer game keeps:
  // it is saved at its own version, with every field this one does not know.
  m_NewerRecordAsStored = stored;
  const std::filesystem::path copy = store.keepCopyOfValue(kKeyAppData, "newer");
  const std::string alsoNotRead = notKept.empty() ? std::string() : " (this game cannot read: " + Listed(notKept) + ")";
  engine::Log::error(engine::format(
      "The record under {0} is of version {1}, newer than this game's {2}: it stays at its version with what this "
      "game does not know{3}{4}",
      kKeyAppData, m_Data.Version, kVersion, alsoNotRead, CopyNamed(copy)));
  m_bRepairedOnLoad = !notKept.empty();
}

std::string App::CopyNamed(const std::filesystem::path& copy) {
  return copy.empty() ? std::string(", and it will not be saved over")
                      : ", and a copy of it as stored is kept as " + copy.filename().string();
}

void App::UpgradeFromStoredVersion() {
  if (m_Data.Version >= kVersion) return;
  engine::Log::info(engine::format("Updating data version from {0} to {1}", m_Data.Version, kVersion));
  if (m_Data.Version <= kLastVersionWithoutInGameTuto) m_Data.Tuto.bShowInGameTuto = m_Data.Tuto.bNeedTuto;
  m_Data.Version = kVersion;
  Save();
}

bool App::Save() {
  engine::PreferenceStore* store = PutRecordInStore();
  if (!store) return false;
  const bool bSaved = store->save();
  NoteSaveOutcome(*store, bSaved);
  return bSaved;
}

void App::NoteSaveOutcome(const engine::PreferenceStore& store, bool bSaved) {
  if (bSaved) {
    if (!m_SaveFailure.empty()) engine::Log::info("Progress saved, after a save that failed");
    m_SaveFailure.clear();
    m_bPlayerToldNotSaved = false;
    return;
  }
  m_SaveFailure = store.saveFailure();
  engine::Log::error(engine::format(
      "Progress not saved ({0}): the game tries again at the next save and before it quits", m_SaveFailure));
  if (!m_bPlayerToldNotSaved) m_bPlayerToldNotSaved = TellPlayerNotSaved();
}

bool App::TellPlayerNotSaved() const {
  // A headless run has only its log and its report; before the window opens
  // (a save at launch), the next save that fails tells.
  const engine::Window* window = world().service<engine::Window>();
  return window && engine::showMessageBox(engine::translate(world(), "Notice/NotSavedTitle"),
                                          engine::format(engine::translate(world(), "Notice/NotSaved"), m_SaveFailure), window);
}

void App::SaveInBackground() {
  if (engine::PreferenceStore* store = PutRecordInStore()) store->saveInBackground();
}

engine::PreferenceStore* App::PutRecordInStore() {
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
    return nullptr;
  }
  store->setString(kKeyAppData, RecordText());
  return store;
}

std::string App::RecordText() const {
  if (m_NewerRecordAsStored.empty()) return engine::toJson(m_Data);
  return engine::toJsonOver(m_Data, m_NewerRecordAsStored);
}

void App::TutoCompleted(const engine::World& world) {
  App* app = Singleton(world);
  if (!app) return;
  app->m_Data.Tuto.bNeedTuto = false;
  app->Save();
}

void App::MarkTutoHasNotDone(const engine::World& world) {
  if (App* app = Singleton(world)) app->m_Data.Tuto.bNeedTuto = true;
}

void App::Reset() {
  // The settings of this computer are how the player likes to play, not how
  // far they came: they stay, and so what the game uses of them still agrees
  // with the store. Everything else stored goes, what a newer game kept included.
  if (engine::PreferenceStore* store = engine().preferences()) store->deleteAllExcept(KeysKeptByReset());
  m_NewerRecordAsStored.clear();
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
