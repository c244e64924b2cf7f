#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/Math.h"
#include "game/app/AppData.h"

namespace engine {
class PreferenceStore;
}

namespace game {

// The one component that lives for the whole run of the application. It owns
// the stored record: loads it when created (upgrading older versions), counts
// launches and real time played, and writes it back when the application goes
// to the background, when it quits, and whenever another part asks for a save.
// The rest of the game reads the record as it likes, but changes it only
// through its owners: the operations below, the score keeper's best score and
// the objectives' progress.
class App : public engine::Component {
 public:
  static constexpr int kVersion = AppData::kVersion;
  static constexpr const char* kKeyAppData = "AppData";

  // The world's, or nullptr before its start-up scene made it.
  static App* Singleton(const engine::World& world) { return world.service<App>(); }
  // Whether the player's first, coached timed run is still to come (false
  // before the record is loaded).
  static bool IsInGameTutoPending(const engine::World& world) {
    const App* app = Singleton(world);
    return app && app->m_Data.Tuto.bShowInGameTuto;
  }
  // Whether the tutorial scene must be played before a run may start (false
  // before the record is loaded).
  static bool IsTutoNeeded(const engine::World& world) {
    const App* app = Singleton(world);
    return app && app->m_Data.Tuto.bNeedTuto;
  }

  // The tutorial scene has been passed: stored at once.
  static void TutoCompleted(const engine::World& world);
  // The tutorial scene is to be played before the next run.
  static void MarkTutoHasNotDone(const engine::World& world);
  // The in-game help button has served its time: it shows no more.
  void HideHelpButton() { m_Data.Tuto.bShowHelpButton = false; }
  // One more timed run started; returns how many have been, this one included.
  int CountClassicModeStart() {
    return m_Data.Game.NbClassicModeStarted = engine::saturatingIncrement(m_Data.Game.NbClassicModeStarted);
  }
  // The player has been asked to rate the game: not again.
  void RateUsAsked() { m_Data.bShouldAskRateUs = false; }

  AppData& Data() { return m_Data; }
  const AppData& Data() const { return m_Data; }

  // Adds the time played since the last save and writes the record at once.
  // False when it could not be written: "Progress not saved" and the reason
  // in the log and, once until a save succeeds, in a message box over the
  // window; every later save (the next moment that saves, the quit) tries
  // again.
  bool Save();
  // Whether the record as it is is on disk, as far as the last save knows.
  bool IsSaved() const { return m_SaveFailure.empty(); }
  // Why the last save failed; empty when it did not.
  const std::string& SaveFailure() const { return m_SaveFailure; }
  // The same, with the disk's wait away from the game's frame: for the
  // saves made in the middle of play.
  void SaveInBackground();
  // Erases every stored preference but the settings of this computer (the
  // game's and the comfort ones), returns the record to a new player's
  // settings (play statistics stay) and stores it again.
  void Reset();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  void Load();
  void ReadStoredRecord(engine::PreferenceStore& store);
  void KeepNewerRecord(engine::PreferenceStore& store, const std::string& stored,
                       const std::vector<std::string>& notKept);
  // The log's words for where the copy of a record went (empty: nowhere).
  static std::string CopyNamed(const std::filesystem::path& copy);
  void UpgradeFromStoredVersion();
  // The record as it is to be stored.
  std::string RecordText() const;
  void NoteSaveOutcome(const engine::PreferenceStore& store, bool bSaved);
  // False when the player could not be told (no window yet).
  bool TellPlayerNotSaved() const;
  // Counts the time played and puts the record in the store; the store, or
  // nullptr (logged) when there is none.
  engine::PreferenceStore* PutRecordInStore();
  void StartCountingPeriod();
  double RealTime() const;


  AppData m_Data;
  // A record of a newer version as it was stored; empty for any other. Its
  // fields that this version does not know are saved back as they were.
  std::string m_NewerRecordAsStored;
  // Something stored could not be kept as it was: the record is stored
  // again, mended, when the first scene starts.
  bool m_bRepairedOnLoad = false;
  // Why the last save failed; empty while the record is saved.
  std::string m_SaveFailure;
  // The player saw that their progress is not saved, since the last save that was.
  bool m_bPlayerToldNotSaved = false;
  // The real-time clock's reading when the current period of played time
  // began; meaningful only while m_bCounting.
  double m_TimeStart = 0;
  // Time is counted while the application is in the foreground.
  bool m_bCounting = false;
};

}  // namespace game
