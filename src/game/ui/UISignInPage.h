#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/online/SocialSignIn.h"

namespace game {

// The page where a player new to the pack picks the name other players will
// see: a name is offered ("Swift Fang 27"), another one at each press of
// "Another name"; "Sign in" takes it and signs in (the game makes the
// player's secret itself), "Not now" goes back without.
class UISignInPage : public engine::Component {
 public:
  struct Definition {
    engine::Ref<engine::Label> TextName;
    engine::Ref<engine::Button> BtnAnotherName;
    engine::Ref<engine::Button> BtnSignIn;
    engine::Ref<engine::Button> BtnNotNow;
    // Leaves the page (the menu goes back to its main screen).
    std::function<void()> Close;
  };

  explicit UISignInPage(Definition definition) : m_Definition(std::move(definition)) {}

  // Shows a name offered; callback hears whether the player signed in (false
  // when they left the page).
  void Open(SocialSignIn::DelLoginCallback callback);
  // The page is left without signing in (Escape, B, "Not now").
  void OnLeft();

  void OnClickAnotherName();
  void OnClickSignIn();
  void OnClickNotNow();

  const std::string& OfferedName() const { return m_OfferedName; }
  engine::Button* SignInButton() const { return m_Definition.BtnSignIn.get(); }
  // A name for a wolf of the pack, as "Swift Fang 27".
  static std::string OfferName(engine::Random& random);

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  void Offer();
  void Close() const;

  Definition m_Definition;
  std::string m_OfferedName;
  SocialSignIn::DelLoginCallback m_Callback;
  bool m_bOpen = false;
  engine::ClickBinding m_AnotherNameClick;
  engine::ClickBinding m_SignInClick;
  engine::ClickBinding m_NotNowClick;
};

}  // namespace game
