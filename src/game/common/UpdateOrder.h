#pragma once

namespace game {

// The turns the game's kinds of components take in each pass of the frame
// (engine::Component::updateOrder), lowest first; components of one turn go
// in the order they were made. A kind that must act before or after another
// in the same frame takes its turn here rather than counting on being made
// first.
enum class EUpdateOrder : int {
  Commands = -40,     // the autopilot and the shortcut keys: the frame's presses, before anything acts on them
  Flow = -30,         // the mode manager drives the mode, then the scene's controller sends the pack
  Scrolling = -20,    // the slopes and the scenery's layers scroll, the chains are laid ahead of the wolf
  World = 0,          // the rest, the engine's own kinds too, in the order they were made: the camera's shake,
                      // sound, colours, particles, spawning, the screens, and the wolves, each controller made
                      // before its pawn: the controller moves its wolf (the player's reads the press, turns the
                      // wolf and runs the camera's follow step), then the pawn measures where the wolf stands
  WolfEffects = 40,   // what shows and plays the wolf's moments of this frame
};

// The engine's number for a turn.
constexpr int updateOrderOf(EUpdateOrder turn) { return static_cast<int>(turn); }

}  // namespace game
