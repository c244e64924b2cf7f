/*
 * Signs the player in and out of the online service, remembers that choice in the application's
 * record, and passes saved games to the service. StartLogin() keeps one callback and marks the
 * component busy until OnAuthenticated() has dealt with the answer. A change of state is sent by
 * TellSignIn() to the receivers found in the world. The static queries read the service directly
 * and need no instance.
 */
#include "game/online/SocialSignIn.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/app/App.h"
#include "game/online/GameAchievementManager.h"

namespace game {
namespace {

engine::OnlineGameService& Service(const engine::World& world) { return engine::OnlineGameService::of(world); }

}  // namespace

bool SocialSignIn::IsSignedIn(const engine::World& world) { return Service(world).isSignedIn(); }

bool SocialSignIn::IsOnlineAvailable(const engine::World& world) { return Service(world).isAvailable(); }

bool SocialSignIn::NeedsPlayerName(const engine::World& world) { return Service(world).needsPlayerName(); }

std::string SocialSignIn::PlayerName(const engine::World& world) { return Service(world).playerName(); }

bool SocialSignIn::ChoosePlayerName(const engine::World& world, const std::string& name) { return Service(world).choosePlayerName(name); }

// From here until onDestroy() withdraws it, Instance() finds this component through the world's
// services.
void SocialSignIn::onCreate() { world().services().provide(*this); }

void SocialSignIn::onDestroy() {
  world().services().withdraw(*this);
}

void SocialSignIn::onStart() {
  const App* app = App::Singleton(world());
  if (app && app->Data().bShouldSignInSocial) {
    engine::Log::info("[Social] Auto signin");
    StartLogin({});
  }
}

void SocialSignIn::StartLogin(DelLoginCallback callback) {
  if (m_bBusy || IsSignedIn(world())) return;
  m_DelLoginCallback = std::move(callback);
  // Set before the request: if the service answered at once, setting it afterwards would leave the
  // component busy for good.
  m_bBusy = true;
  // The client is made and set up by the game's assembly (its server, its
  // files); there is nothing to configure here.
  engine::Log::info("[Social] user authenticating");
  const engine::Ref<SocialSignIn> self(this);
  Service(world()).authenticate([self](bool bSuccess) {
    if (SocialSignIn* signIn = self.get()) signIn->OnAuthenticated(bSuccess);
  });
}

void SocialSignIn::OnAuthenticated(bool bSuccess) {
  if (bSuccess) {
    if (App* app = App::Singleton(world())) {
      // Read by onStart() at the next launch and by RankFinder::LoadScores(). A failed sign-in
      // leaves it as it was, so a player who signed in before is tried again.
      app->Data().bShouldSignInSocial = true;
      app->SaveInBackground();
    }
    engine::Log::info("[Social] user authenticated");
    TellSignIn(true);
    if (const GameAchievementManager* achievements = GameAchievementManager::Instance(world())) achievements->UpdateOnline();
  } else {
    engine::Log::info("[Social] user authentication failed");
  }
  // Taken out first: the callback may start another sign-in.
  DelLoginCallback callback = std::move(m_DelLoginCallback);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  m_DelLoginCallback = {};
  if (callback) callback(bSuccess);
  m_bBusy = false;
}

bool SocialSignIn::SignOut() {
  if (m_bBusy || !IsSignedIn(world())) return false;
  if (App* app = App::Singleton(world())) {
    // Cleared so that the next launch does not sign the player back in by itself.
    app->Data().bShouldSignInSocial = false;
    app->SaveInBackground();
  }
  engine::Log::info("[Social] logging out");
  Service(world()).signOut();
  TellSignIn(false);
  return true;
}

void SocialSignIn::TellSignIn(bool bSignedIn) {
  for (OnSocialSignInReceiver* receiver : world().findComponents<OnSocialSignInReceiver>()) {
    receiver->OnSocialSignedIn(bSignedIn);
  }
}

void SocialSignIn::OpenSavedGame(const std::string& filename) {
  Service(world()).openSavedGame(filename, [](bool, const engine::SavedGame&) {});
}

void SocialSignIn::SaveGame(const engine::SavedGame& metadata, const std::string& data) {
  engine::SavedGame game = metadata;
  game.Data = data;
  // Without an App, the played time given in the metadata stands.
  if (const App* app = App::Singleton(world())) game.TimePlayed = app->Data().Game.TimePlayed;
  Service(world()).commitSavedGame(game, [](bool bSaved) {
    engine::Log::info(bSaved ? "Game saved in the cloud successfully" : "Failed to save game in the cloud");
  });
}

void SocialSignIn::LoadGameData(const engine::SavedGame& metadata) {
  // Only the name picks the saved game; the rest of the metadata is not used.
  Service(world()).readSavedGame(metadata.Name, [](bool bRead, const engine::SavedGame&) {
    engine::Log::info(bRead ? "Game loaded from the cloud successfully" : "Failed to load game from the cloud");
  });
}

}  // namespace game
