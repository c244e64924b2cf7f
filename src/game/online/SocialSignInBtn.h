#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/online/SocialSignIn.h"

namespace game {

// Opens the page where the player picks the name the pack will know them
// by; it signs in from there and calls the callback with the result.
using AskPlayerName = std::function<void(SocialSignIn::DelLoginCallback callback)>;

// The button that signs the player in to the pack, or out of it: a pill with
// the pack's logo, "Sign in", "Sign out", or, while a sign-in runs, dots that
// count up and round again. A player with no name in the pack yet is first
// shown the page where they pick one. Without a pack to sign in to (no server
// named) the button is not shown.
class SocialSignInBtn : public engine::Component {
 public:
  struct Definition {
    engine::Ref<engine::Image> Logo;
    engine::Ref<engine::Label> TextSignIn;
    engine::Ref<engine::Label> TextLoading;
    engine::Ref<engine::Label> TextSignOut;
    // The button goes once the player is signed in, and never signs out.
    bool bDeleteIfSignedIn = true;
    engine::Sprite GooglePlay;
    engine::Ref<engine::Button> Button;
    int NbDotsMax = 3;
    float TimePerDot = 0.2f;
    game::AskPlayerName AskPlayerName;
  };

  explicit SocialSignInBtn(Definition definition);

  void OnClick();
  int NbDots() const { return m_NbDots; }
  engine::Button* Button() const { return m_Definition.Button.get(); }

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override { m_Click.unbind(); }

 private:
  bool ShouldGo() const;
  void UpdateLoadingText(bool bBusy);

  Definition m_Definition;
  engine::ClickBinding m_Click;
  int m_NbDots = 0;
  float m_TimeBeforeNextDot = 0.2f;
  bool m_bLoadingShown = false;
};

// The button that opens today's pack: it signs the player in first when
// they are not (through the name page for a player with none yet), then
// shows the leaderboard page. Nothing while a sign-in runs.
class OnlineLeaderboardBtn : public engine::Component {
 public:
  struct Definition {
    engine::Ref<engine::Button> Button;
    // Opens the leaderboard page of today's pack.
    std::function<void()> ShowLeaderboardPage;
    game::AskPlayerName AskPlayerName;
  };

  explicit OnlineLeaderboardBtn(Definition definition) : m_Definition(std::move(definition)) {}

  void OnPress();
  void ShowLeaderboard();
  void OnLoginCallback(bool bSuccess);

 protected:
  void onStart() override;
  void onDestroy() override { m_Click.unbind(); }

 private:
  Definition m_Definition;
  engine::ClickBinding m_Click;
};

}  // namespace game
