#pragma once

#include "engine/platform/FieldRange.h"
#include "game/app/AchievementData.h"

namespace game {

// The best score of the timed run; only the score keeper raises it.
struct ScoreData {
  int BestScore = 0;

  void Reset() { BestScore = 0; }

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("BestScore", BestScore, engine::atLeast(0));
  }
};

struct TutoData {
  // The tutorial scene must be played before a run may start.
  bool bNeedTuto = false;
  // The first timed run is coached in game; a new player opens straight into it.
  bool bShowInGameTuto = true;
  // The in-game help button is shown, until the wolf reaches territory 3.
  bool bShowHelpButton = true;

  void Reset() { *this = TutoData{}; }

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("bNeedTuto", bNeedTuto);
    v("bShowInGameTuto", bShowInGameTuto);
    v("bShowHelpButton", bShowHelpButton);
  }
};

// The player's sound switches.
struct AudioData {
  bool bAmbientOn = true;
  bool bMusicOn = true;
  bool bEffectOn = true;

  void Reset() { *this = AudioData{}; }

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("bAmbientOn", bAmbientOn);
    v("bMusicOn", bMusicOn);
    v("bEffectOn", bEffectOn);
  }
};

// Play statistics. They describe the player's history, not a preference, so
// a reset of the game's data leaves them as they are. The counts stop at the
// largest int rather than wrap.
struct GameData {
  int NbAppStart = 0;
  int NbClassicModeStarted = 0;
  double TimePlayed = 0;  // seconds of real time

  void Reset() {}

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("NbAppStart", NbAppStart, engine::atLeast(0));
    v("NbClassicModeStarted", NbClassicModeStarted, engine::atLeast(0));
    v("TimePlayed", TimePlayed, engine::atLeast(0.0));
  }
};

// Everything the game keeps between launches, stored as one JSON object whose
// keys follow the declaration order below. Loading overwrites the fields in
// place, so the sub-records are never replaced and references to them stay good.
struct AppData {
  // The data version this build writes; older records are upgraded on load.
  static constexpr int kVersion = 3;

  int Version = kVersion;
  AchievementData Achievement;
  ScoreData Score;
  TutoData Tuto;
  AudioData Audio;
  GameData Game;
  bool bShouldAskRateUs = true;      // the rating prompt may still be offered
  bool bShouldSignInSocial = false;  // sign in to the online game service at launch

  // Back to a new player's settings; the version and the play statistics stay.
  void Reset();

  template <class Visitor>
  void visitFields(Visitor& v) {
    // No version came before the first: a record of version 0 or below is
    // damaged, not one to upgrade from without a word.
    v("Version", Version, engine::atLeast(1));
    v("Achievement", Achievement);
    v("Score", Score);
    v("Tuto", Tuto);
    v("Audio", Audio);
    v("Game", Game);
    v("bShouldAskRateUs", bShouldAskRateUs);
    v("bShouldSignInSocial", bShouldSignInSocial);
  }
};

}  // namespace game
