#pragma once

#include <string>
#include <string_view>

namespace game {

// The game's pages on the web, as the one file "addresses.json" of the
// assets names them: where a player rates the game, finds the studio's other
// games, joins the newsletter, and the form a shared run is posted through.
// An address left empty (or one the browser would refuse) is not configured,
// and what would lead there is not shown: a button must never open a page
// that does not exist.
struct GameAddresses {
  static constexpr std::string_view kFileName = "addresses.json";

  std::string RateGame;
  std::string MoreGames;
  std::string Newsletter;
  std::string ShareForm;

  template <class Visitor>
  void visitFields(Visitor& v) {
    v("RateGame", RateGame);
    v("MoreGames", MoreGames);
    v("Newsletter", Newsletter);
    v("ShareForm", ShareForm);
  }

  // The addresses of the file's text; what is not a web address is logged
  // once and left unconfigured.
  static GameAddresses FromText(std::string_view text);

  // The game's addresses, read from its assets on first use. A missing or
  // damaged file is said in the log and configures nothing.
  static const GameAddresses& Configured();
};

}  // namespace game
