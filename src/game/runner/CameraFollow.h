#pragma once

#include "engine/core/Math.h"

namespace game {

class GameCamera;
class ShuttlePlayerController;

// What the follow step reads of the player's wolf.
struct WolfFraming {
  engine::Vector3 RootPosition;  // the root of the wolf's objects
  float BaseGroundHeight = 0;    // the slope's base ground under the wolf
};

// What the player's controller keeps of the follow from one frame to the next.
struct CameraFollowMemory {
  // Half-height the view starts with; -1 once the start-up zoom has reached
  // the wolf.
  float StartingSize = 25;
  // The menu's glide has not ended yet.
  bool bPlayingIntro = true;
  // Game time the menu's glide began, or -1 before it.
  float StartTimeIntro = -1;
};

// The follow step, which the player's controller runs every frame (and once
// with bTeleport when the wolf is first placed, so the view jumps to it
// instead of easing): it sizes the game camera's view to hold the ground and
// the wolf, puts the wolf near the left edge, and in the menu plays the
// glide whose end starts the menu's run.
class CameraFollow {
 public:
  // The framing: the view never shows less than twice the smallest
  // half-height, its bottom edge stays below the slope's base ground, and its
  // top edge above the wolf once the zoom has settled: by some metres, and by
  // at least the band at the top of the screen that the timer, the score and
  // the buttons cover, so that a wolf flying high never goes behind them.
  static constexpr float kSmallestOrthographicSize = 10;
  static constexpr float kGroundBelowView = 5.5f;
  static constexpr float kSkyAboveWolf = 5;
  static constexpr float kHudBandShareOfView = 0.22f;
  // The wolf never stands further from the left edge than this share of the
  // view's width, whatever the window's shape.
  static constexpr float kFurthestShareOfWidth = 1.0f / 3;
  // Share of the way to its place the view covers each frame.
  static constexpr float kFollowShare = 0.35f;
  // The start-up zoom eases by this much of the way per second, and is over
  // once this close to the live size.
  static constexpr float kStartingZoomRate = 5;
  static constexpr float kStartingZoomSettled = 0.2f;
  // The menu opens this far left of the wolf (which is off screen to the
  // right) and glides to it in this many seconds; the glide's end starts the
  // menu's run.
  static constexpr float kMenuIntroOffset = 150;
  static constexpr float kMenuIntroSeconds = 2.5f;

  explicit CameraFollow(GameCamera& camera) : m_Camera(camera) {}

  // The step for the player's wolf, with the memory its controller keeps.
  void FollowWolf(ShuttlePlayerController& player, bool bTeleport);
  // The same step from plain values.
  void FollowWolf(const WolfFraming& wolf, CameraFollowMemory& memory, bool bTeleport);

 private:
  // The menu glide's offset this frame (0 once it is over or elsewhere).
  float IntroOffset(CameraFollowMemory& memory);
  // The half-height the step aims for this frame.
  float TargetSize(const WolfFraming& wolf, CameraFollowMemory& memory) const;

  GameCamera& m_Camera;
};

}  // namespace game
