#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// The share button (on the button of its own object): a click opens the
// player's browser on the web form of a new post, prefilled with the
// territory the wolf reached and the run's score, and tells analytics.
// Where the form is, is configuration (`ShareForm` in the game's addresses,
// shipped as the service's "/intent/tweet" form); without one the button is
// not shown.
class Twitter : public engine::Component {
 public:
  static constexpr const char* TWEET_LANGUAGE = "en";

  // The configured form, or empty.
  static const std::string& TWITTER_ADDRESS();

  struct Share {
    int Territory = 0;
    int Score = 0;
  };

  // What is shared now: the player's wolf's territories, and the finished
  // run's score (or, paused before the end, the score so far).
  static Share ShareOfTheRun(const engine::World& world);
  static std::string ShareText(const Share& share);
  // The form's address with the text and the language as its query.
  static std::string ShareAddress(const Share& share);

  void OnClick();

 protected:
  void onEnable() override;
  void onDisable() override { m_Click.unbind(); }

 private:
  engine::ClickBinding m_Click;
};

}  // namespace game
