#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// What the game can tell of a run when it ends, for the launcher's report.
// A value the game cannot know (yet, or in this scene) stays empty and is
// reported as null.
struct RunReport {
  std::string scene;
  std::optional<std::string> modeState;
  std::optional<int> territory;
  std::optional<int> score;
  std::optional<int> bestScore;
  std::optional<double> distanceMetres;
  std::optional<double> maxAltitude;
  std::optional<int> jumps;
  std::optional<int> greatJumps;
  std::optional<int> fevers;
  std::optional<int> crashes;
  std::optional<int> stars;
  std::optional<int> boosts;
  std::optional<int> cloudTouches;
  std::optional<int> objectiveLevel;
  // Spans of the run, in seconds from its start, in which the music was held
  // off for a territory's flat stretch.
  std::vector<std::pair<double, double>> musicHeld;
  std::optional<int> runsStarted;
  std::optional<int> runsFinished;
  std::optional<std::string> uiState;
  // Whether the player is signed in to the pack, and the rank of the day as
  // the rank line on screen shows it, or, when none is (during a run), as a
  // rank line came to it last; none before any rank line was made.
  bool signedIn = false;
  std::optional<std::string> rankText;

  static RunReport collect(engine::Engine& engine);
};

}  // namespace game
