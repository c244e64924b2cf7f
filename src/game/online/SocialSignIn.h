#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/services/OnlineGameService.h"

namespace game {

// Told when the player has just signed in to the pack, or out of it: the
// score keeper reports the run's score, the rank labels read the pack again.
class OnSocialSignInReceiver {
 public:
  virtual ~OnSocialSignInReceiver() = default;
  virtual void OnSocialSignedIn(bool bSignedIn) = 0;
};

// The player's sign-in to the pack (the game's online service): started by
// the sign-in and leaderboard buttons, and by itself at launch once the
// player has signed in before (bShouldSignInSocial in the record, which this
// component owns). One sign-in runs at a time. It also offers the three
// cloud-save operations, with the record's played time as the saved game's.
// Lives for the whole application.
class SocialSignIn : public engine::Component {
 public:
  using DelLoginCallback = std::function<void(bool bSuccess)>;

  static SocialSignIn* Instance(const engine::World& world) { return world.service<SocialSignIn>(); }
  // The state of the world's online service: the local player is signed in.
  static bool IsSignedIn(const engine::World& world);
  // There is a pack to sign in to (a server was named).
  static bool IsOnlineAvailable(const engine::World& world);

  // Signs in, then calls the callback with the result; nothing at all (the
  // callback is never called) while a sign-in runs or once signed in.
  void StartLogin(DelLoginCallback callback);
  // False while a sign-in runs or when not signed in; else signs out.
  bool SignOut();
  bool IsBusy() const { return m_bBusy; }

  // The player must pick the name the pack will know them by first.
  static bool NeedsPlayerName(const engine::World& world);
  static std::string PlayerName(const engine::World& world);
  // Takes the name the player picked; false for one the pack refuses.
  static bool ChoosePlayerName(const engine::World& world, const std::string& name);

  // Cloud save: opens the saved game of that name, keeping of two versions
  // the one played longest; the result is not used.
  void OpenSavedGame(const std::string& filename);
  // Commits the data with the application's total played time.
  void SaveGame(const engine::SavedGame& metadata, const std::string& data);
  // Reads the saved game's data; they are not applied.
  void LoadGameData(const engine::SavedGame& metadata);

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void OnAuthenticated(bool bSuccess);
  void TellSignIn(bool bSignedIn);


  bool m_bBusy = false;
  DelLoginCallback m_DelLoginCallback;
};

}  // namespace game
