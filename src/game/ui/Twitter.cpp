/*
 * Builds a post out of the run's figures and hands its address to the web browser when the button
 * is clicked. ShareOfTheRun reads territory and score from the world, ShareText words them and
 * ShareAddress puts the escaped words behind the configured form. No figures are kept between
 * clicks, so a click shares those of its own moment.
 */
#include "game/ui/Twitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/WebBrowser.h"
#include "engine/services/Analytics.h"
#include "game/app/GameAddresses.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

const std::string& Twitter::TWITTER_ADDRESS() { return GameAddresses::Configured().ShareForm; }

Twitter::Share Twitter::ShareOfTheRun(const engine::World& world) {
  Share share;
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world);
  if (const ShuttlePawn* pawn = player ? player->Pawn() : nullptr) share.Territory = pawn->Counts().NbLevels;
  // Before the run's end (its pause) no score is recorded yet: the one so
  // far is what the player sees and shares, never "-1 points".
  if (const ScoreManager* score = ScoreManager::Singleton(world)) {
    // A negative last score counts as none recorded: with -1 there and 340 so far, 340 is shared,
    // while a recorded 0 stays 0.
    share.Score = score->LastScore() >= 0 ? score->LastScore() : score->Score();
  }
  return share;
}

std::string Twitter::ShareText(const Share& share) {
  return "I reached territory " + std::to_string(share.Territory) + " with " + std::to_string(share.Score) +
         " points. #tundrel";
}

std::string Twitter::ShareAddress(const Share& share) {
  // The text needs escaping: its raw # would start the address's fragment and cut off the tag and
  // the language.
  return TWITTER_ADDRESS() + "?text=" + engine::WebBrowser::escapeQueryValue(ShareText(share)) +
         "&lang=" + engine::WebBrowser::escapeQueryValue(TWEET_LANGUAGE);
}

void Twitter::onEnable() {
  if (TWITTER_ADDRESS().empty()) {
    gameObject().setActive(false);
    return;
  }
  m_Click.bind(getComponent<engine::Button>(), [this] { OnClick(); });
}

void Twitter::OnClick() {
  const Share share = ShareOfTheRun(world());
  if (engine::Analytics* analytics = world().service<engine::Analytics>()) {
    // Without a mode the name is empty and the event becomes Btn__Twitter.
    const GameMode* mode = GameModeManager::Current(world());
    const std::string modeName = mode ? mode->GetModeName() : std::string();
    analytics->customEvent("Btn_" + modeName + "_Twitter",
                           {{"Level", "Level_" + std::to_string(share.Territory)}, {"Score", share.Score}});
  }
  if (engine::WebBrowser* browser = world().service<engine::WebBrowser>()) browser->open(ShareAddress(share));
}

}  // namespace game
