/*
 * Drives two buttons that need the player's sign-in: one signs in or out, the other opens the
 * leaderboard. Both hide themselves when no online service is available, ignore presses while
 * SocialSignIn is busy, and share SignInThen() to reach the name page or the sign-in.
 * SocialSignInBtn reads the sign-in state again on each update to choose its label, so it also
 * follows a sign-in started elsewhere.
 */
#include "game/online/SocialSignInBtn.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {

void ShowLabel(const engine::Ref<engine::Label>& label, bool bShown) {
  if (engine::Label* shown = label.get()) shown->gameObject().setActive(bShown);
}

// Signs in, through the name page first for a player with no name yet.
void SignInThen(const AskPlayerName& askPlayerName, SocialSignIn& signIn, SocialSignIn::DelLoginCallback callback) {
  // With no page given to ask for a name, the sign-in starts directly.
  if (SocialSignIn::NeedsPlayerName(signIn.world()) && askPlayerName) {
    askPlayerName(std::move(callback));
  } else {
    signIn.StartLogin(std::move(callback));
  }
}

}  // namespace

// The timer reads m_Definition, not the moved-from parameter; this relies on m_Definition being
// declared before it in the class.
SocialSignInBtn::SocialSignInBtn(Definition definition)
    : m_Definition(std::move(definition)), m_TimeBeforeNextDot(m_Definition.TimePerDot) {}

void SocialSignInBtn::onStart() {
  if (!SocialSignIn::IsOnlineAvailable(world())) {
    gameObject().setActive(false);
    return;
  }
  if (engine::Image* logo = m_Definition.Logo.get()) logo->setSprite(m_Definition.GooglePlay);
  if (ShouldGo()) {
    gameObject().destroy();
    return;
  }
  m_Click.bind(m_Definition.Button.get(), [this] { OnClick(); });
}

bool SocialSignInBtn::ShouldGo() const { return SocialSignIn::IsSignedIn(world()) && m_Definition.bDeleteIfSignedIn; }

void SocialSignInBtn::OnClick() {
  SocialSignIn* signIn = SocialSignIn::Instance(world());
  if (!signIn || signIn->IsBusy()) return;
  engine::Button* button = m_Definition.Button.get();
  if (!SocialSignIn::IsSignedIn(world())) {
    if (button) button->setInteractable(false);
    const engine::Ref<engine::Button> again(button);
    SignInThen(m_Definition.AskPlayerName, *signIn, [again](bool) {
      if (engine::Button* shown = again.get()) shown->setInteractable(true);
    });
  } else if (!m_Definition.bDeleteIfSignedIn) {
    signIn->SignOut();
  }
}

void SocialSignInBtn::onUpdate() {
  if (ShouldGo()) {
    gameObject().destroy();
    return;
  }
  const SocialSignIn* signIn = SocialSignIn::Instance(world());
  // Without a SocialSignIn in the world, the button counts as not busy.
  const bool bBusy = signIn && signIn->IsBusy();
  const bool bSignedIn = SocialSignIn::IsSignedIn(world());
  if (engine::Button* button = m_Definition.Button.get()) button->setInteractable(!bBusy);
  // The conditions exclude each other: neither of these two labels is shown while busy, when the
  // dots take their place.
  ShowLabel(m_Definition.TextSignIn, !bSignedIn && !bBusy);
  ShowLabel(m_Definition.TextSignOut, bSignedIn && !bBusy);
  UpdateLoadingText(bBusy);
}

void SocialSignInBtn::UpdateLoadingText(bool bBusy) {
  engine::Label* loading = m_Definition.TextLoading.get();
  if (!loading) return;
  // Only a change of state resets the dots, so each sign-in starts its count from zero.
  if (bBusy != m_bLoadingShown) {
    m_bLoadingShown = bBusy;
    loading->gameObject().setActive(bBusy);
    loading->setText("");
    m_NbDots = 0;
    m_TimeBeforeNextDot = m_Definition.TimePerDot;
  }
  if (!bBusy) return;
  m_TimeBeforeNextDot -= engine().time().unscaledDeltaTime();
  if (m_TimeBeforeNextDot > 0) return;
  // Adding the step keeps the overshoot: with 0.2 per dot, a timer at -0.05 goes to 0.15, not 0.2.
  m_TimeBeforeNextDot += m_Definition.TimePerDot;
  // With NbDotsMax at 3 the count goes 0, 1, 2, 3, 0: four steps to a round.
  m_NbDots = m_NbDots >= m_Definition.NbDotsMax ? 0 : m_NbDots + 1;
  loading->setText(std::string(static_cast<std::size_t>(m_NbDots), '.'));
}

void OnlineLeaderboardBtn::onStart() {
  if (!SocialSignIn::IsOnlineAvailable(world())) {
    gameObject().setActive(false);
    return;
  }
  m_Click.bind(m_Definition.Button.get(), [this] { OnPress(); });
}

void OnlineLeaderboardBtn::OnPress() {
  SocialSignIn* signIn = SocialSignIn::Instance(world());
  if (!signIn || signIn->IsBusy()) return;
  if (SocialSignIn::IsSignedIn(world())) {
    ShowLeaderboard();
    return;
  }
  // The player may leave the scene before the answer; the Ref then gives null and no page opens.
  const engine::Ref<OnlineLeaderboardBtn> self(this);
  SignInThen(m_Definition.AskPlayerName, *signIn, [self](bool bSuccess) {
    if (OnlineLeaderboardBtn* button = self.get()) button->OnLoginCallback(bSuccess);
  });
}

void OnlineLeaderboardBtn::OnLoginCallback(bool bSuccess) {
  if (bSuccess) ShowLeaderboard();
}

void OnlineLeaderboardBtn::ShowLeaderboard() {
  if (m_Definition.ShowLeaderboardPage) m_Definition.ShowLeaderboardPage();
}

}  // namespace game
