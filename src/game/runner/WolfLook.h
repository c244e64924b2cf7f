#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
struct AnimatorController;
class GameObject;
}  // namespace engine

namespace game {

// The wolf's animator parameters, as the pawn and the player's controller set
// them.
namespace WolfAnimatorParameter {
inline constexpr const char* Speed = "Speed";          // float: the wolf's speed in units per second
inline constexpr const char* SpeedY = "SpeedY";        // float: its climb over the last frame, in [-1, 1]
inline constexpr const char* bJump = "bJump";          // bool: airborne
inline constexpr const char* bJumpDown = "bJumpDown";  // bool: pressed towards the slope
inline constexpr const char* Fever = "Fever";          // trigger: a fever starts
inline constexpr const char* Howl = "Howl";            // trigger: the run is over
}  // namespace WolfAnimatorParameter

// Which of the sheet's two looks a wolf wears: the pack's, soft greys that
// the background hills tint so that it reads as far off; or the player's,
// a cold slate ringed by a dark outline and a white halo, found at a glance
// on snow, against dark trees and on every territory's sky.
enum class EWolfLook { Pack, Player };

// How a wolf is drawn: its draw layer and place in it, its look, and how much
// larger than its pictures it is drawn (about the pawn's origin, lifted so
// that its paws stay on the slope). The fever's glow goes just behind the
// wolf.
struct WolfLookDefinition {
  std::string SortingLayerName = "Ship";
  int SortingOrder = 0;
  EWolfLook Look = EWolfLook::Pack;
  float DrawnScale = 1;
};

// The wolf's pictures and their states: standing, a gallop whose pace follows
// "Speed", the take-off and glide while "bJump", the dive while also
// "bJumpDown", the howl on "Howl" from anywhere; and on its own layer the
// fever's glow, a burst then a shine, on "Fever".
std::shared_ptr<const engine::AnimatorController> MakeWolfAnimatorController(EWolfLook look = EWolfLook::Pack);

// Dresses a wolf's pawn object: its sprite renderer and animator, and a child
// "Glow" drawing the fever's glow. The sprites stand with their paws one unit
// below the pawn's origin, where the wolf's round body meets the slope; the
// slope tints them with the colour of its hills.
void DressWolf(engine::GameObject& pawn, const WolfLookDefinition& definition = {});

}  // namespace game
