/*
 * Sends an analytics event and then opens a web address on a click, looking both services up at
 * that moment, so a missing one skips only its own step.
 */
#include "game/ui/UIBtnOpenWebPage.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/WebBrowser.h"
#include "engine/services/Analytics.h"

namespace game {

void UIBtnOpenWebPage::onStart() {
  if (m_Url.empty()) gameObject().destroy();
  m_Click.bind(getComponent<engine::Button>(), [this] { OnClick(); });
}

void UIBtnOpenWebPage::OnClick() {
  if (engine::Analytics* analytics = world().service<engine::Analytics>()) analytics->customEvent(m_AnalyticsEvent);
  if (engine::WebBrowser* browser = world().service<engine::WebBrowser>()) browser->open(m_Url);
}

// The two subclasses differ only in event name and default address.
UIBtnMoreGames::UIBtnMoreGames(std::string moreGamesUrl) : UIBtnOpenWebPage("BtnMoreGames", std::move(moreGamesUrl)) {}

UIBtnNewsletterSubscribe::UIBtnNewsletterSubscribe(std::string url)
    : UIBtnOpenWebPage("BtnJoinNewsletter", std::move(url)) {}

}  // namespace game
