#pragma once

namespace game {

// The game's own pages that the interface opens in the browser: where a
// player rates the game, finds the studio's other games, and joins the
// newsletter. Kept in this one place.
struct ExternalPages {
  static constexpr const char* kRateGame = "https://tundrel.example/rate";
  static constexpr const char* kMoreGames = "https://tundrel.example/games";
  static constexpr const char* kNewsletter = "https://tundrel.example/newsletter";
};

}  // namespace game
