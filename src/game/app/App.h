#pragma once

#include "engine/core/Component.h"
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

  // The instance, or nullptr before the start-up scene made it.
  static App* Singleton() { return s_Instance; }
  // Whether the player's first, coached timed run is still to come (false
  // before the record is loaded).
  static bool IsInGameTutoPending() { return s_Instance && s_Instance->m_Data.Tuto.bShowInGameTuto; }
  // Whether the tutorial scene must be played before a run may start (false
  // before the record is loaded).
  static bool IsTutoNeeded() { return s_Instance && s_Instance->m_Data.Tuto.bNeedTuto; }

  // The tutorial scene has been passed: stored at once.
  static void TutoCompleted();
  // The tutorial scene is to be played before the next run.
  static void MarkTutoHasNotDone();
  // The in-game help button has served its time: it shows no more.
  void HideHelpButton() { m_Data.Tuto.bShowHelpButton = false; }
  // One more timed run started; returns how many have been, this one included.
  int CountClassicModeStart() { return ++m_Data.Game.NbClassicModeStarted; }
  // The player has been asked to rate the game: not again.
  void RateUsAsked() { m_Data.bShouldAskRateUs = false; }

  AppData& Data() { return m_Data; }
  const AppData& Data() const { return m_Data; }

  // Adds the time played since the last save and writes the record at once.
  void Save();
  // Erases every stored preference, returns the record to a new player's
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
  void UpgradeFromStoredVersion();
  void StartCountingPeriod();
  double RealTime() const;

  static inline App* s_Instance = nullptr;

  AppData m_Data;
  // The real-time clock's reading when the current period of played time
  // began; meaningful only while m_bCounting.
  double m_TimeStart = 0;
  // Time is counted while the application is in the foreground.
  bool m_bCounting = false;
};

}  // namespace game
