#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/app/GameAddresses.h"

namespace game {

// A button that opens one of the game's web pages: its click sends its
// analytics event, then opens the address. A button with no address is
// hidden when it starts, so it never leads nowhere.
class UIBtnOpenWebPage : public engine::Component {
 public:
  const std::string& Url() const { return m_Url; }
  void OnClick();

 protected:
  UIBtnOpenWebPage(std::string analyticsEvent, std::string url)
      : m_AnalyticsEvent(std::move(analyticsEvent)), m_Url(std::move(url)) {}
  void onStart() override;

 private:
  std::string m_AnalyticsEvent;
  std::string m_Url;
  engine::ClickBinding m_Click;
};

// The studio's other games.
class UIBtnMoreGames : public UIBtnOpenWebPage {
 public:
  explicit UIBtnMoreGames(std::string moreGamesUrl = GameAddresses::Configured().MoreGames);
};

// The newsletter's sign-up page.
class UIBtnNewsletterSubscribe : public UIBtnOpenWebPage {
 public:
  explicit UIBtnNewsletterSubscribe(std::string url = GameAddresses::Configured().Newsletter);
};

}  // namespace game
