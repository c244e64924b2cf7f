#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/ui/ExternalPages.h"

namespace game {

// A button that opens one of the game's web pages: its click sends its
// analytics event, then opens the address. A button with no address is
// removed when it starts.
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
  explicit UIBtnMoreGames(std::string moreGamesUrl = ExternalPages::kMoreGames);
};

// The newsletter's sign-up page.
class UIBtnNewsletterSubscribe : public UIBtnOpenWebPage {
 public:
  explicit UIBtnNewsletterSubscribe(std::string url = ExternalPages::kNewsletter);
};

}  // namespace game
