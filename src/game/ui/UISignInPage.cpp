/*
 * Holds the callback given to Open until the page is done with it: OnClickSignIn passes it on to
 * StartLogin, while OnLeft calls it with false. m_bOpen guards these paths and the request for
 * another name, so presses on a closed page do nothing.
 */
#include "game/ui/UISignInPage.h"

#include <vector>

#include "engine/core/Engine.h"

namespace game {
namespace {

const std::vector<std::string> kFirstWords = {"Swift", "Grey", "Silver", "Frost", "Snow", "Storm", "Night", "Moon",
                                              "North", "Wild", "Quiet", "Bold", "Pale", "Amber", "Misty", "Rapid"};
const std::vector<std::string> kSecondWords = {"Fang", "Paw", "Howl", "Tail", "Claw", "Runner", "Pup", "Cub",
                                               "Ear", "Eye", "Strider", "Tracker", "Dash", "Drift", "Trail", "Wind"};

}  // namespace

std::string UISignInPage::OfferName(engine::Random& random) {
  // The 16 first and 16 second words make 256 pairs before the number; nothing here keeps a name
  // from being offered twice.
  return random.pick(kFirstWords) + " " + random.pick(kSecondWords) + " " + std::to_string(random.range(10, 100));
}

void UISignInPage::onStart() {
  m_AnotherNameClick.bind(m_Definition.BtnAnotherName.get(), [this] { OnClickAnotherName(); });
  m_SignInClick.bind(m_Definition.BtnSignIn.get(), [this] { OnClickSignIn(); });
  m_NotNowClick.bind(m_Definition.BtnNotNow.get(), [this] { OnClickNotNow(); });
}

void UISignInPage::onDestroy() {
  m_AnotherNameClick.unbind();
  m_SignInClick.unbind();
  m_NotNowClick.unbind();
}

void UISignInPage::Open(SocialSignIn::DelLoginCallback callback) {
  m_Callback = std::move(callback);
  m_bOpen = true;
  Offer();
}

void UISignInPage::Offer() {
  // A name only shows: it never changes what happens in a run.
  m_OfferedName = OfferName(engine().cosmeticRandom());
  if (engine::Label* name = m_Definition.TextName.get()) name->setText(m_OfferedName);
}

void UISignInPage::OnClickAnotherName() {
  if (m_bOpen) Offer();
}

void UISignInPage::OnClickSignIn() {
  if (!m_bOpen) return;
  SocialSignIn* signIn = SocialSignIn::Instance(world());
  // If the name is not accepted, the page stays open with its callback kept, and the player can
  // try again.
  if (!signIn || !SocialSignIn::ChoosePlayerName(world(), m_OfferedName)) return;
  // The callback is taken out and the page marked closed before Close runs, so an OnLeft reached
  // from there finds nothing to do and cannot report false for a player who is signing in.
  SocialSignIn::DelLoginCallback callback = std::move(m_Callback);
  m_Callback = {};
  m_bOpen = false;
  Close();
  signIn->StartLogin(std::move(callback));
}

void UISignInPage::OnClickNotNow() {
  if (!m_bOpen) return;
  OnLeft();
  Close();
}

void UISignInPage::OnLeft() {
  if (!m_bOpen) return;
  // The state is cleared before the call, so a callback that opens the page again does not have
  // its new state wiped.
  m_bOpen = false;
  SocialSignIn::DelLoginCallback callback = std::move(m_Callback);
  m_Callback = {};
  if (callback) callback(false);
}

void UISignInPage::Close() const {
  if (m_Definition.Close) m_Definition.Close();
}

}  // namespace game
