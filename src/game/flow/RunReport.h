#pragma once

#include <optional>
#include <string>

namespace game {

// The game's side of the launcher's run report; nothing where the game
// cannot tell (no game mode in the scene, no record).

// "None", "Waiting", "Running" or "Over": the state of the current game mode.
std::optional<std::string> reportedModeState();
// The best score of the timed run, from the stored record.
std::optional<int> reportedBestScore();

}  // namespace game
