#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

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

// The one camera of the game, kept across scene loads, with the drawing
// camera on its own object. Every game mode puts it back where a run starts;
// the player's controller moves it after the wolf each frame (the follow
// step); at the end of each frame it measures which stretch of the world the
// screen shows (the screen bounds), from which the slope, the spawners and the
// background decide what to make, show or discard, and how far it moved.
class GameCamera : public engine::Component {
 public:
  // Where every run starts its view.
  static constexpr engine::Vector3 kStartPosition{0, 0, -100};
  static constexpr float kStartOrthographicSize = 10;

  // The follow step's framing: the view never shows less than twice the
  // smallest half-height, its bottom edge stays below the slope's base
  // ground, and its top edge above the wolf once the zoom has settled.
  static constexpr float kSmallestOrthographicSize = 10;
  static constexpr float kGroundBelowView = 5.5f;
  static constexpr float kSkyAboveWolf = 5;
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

  static GameCamera* Singleton() { return s_Instance; }

  float BoundScreenMinX() const { return m_BoundScreenX.x; }
  float BoundScreenMaxX() const { return m_BoundScreenX.y; }
  float BoundScreenMinY() const { return m_BoundScreenY.x; }
  float BoundScreenMaxY() const { return m_BoundScreenY.y; }
  // How far the camera's object moved over the last frame.
  engine::Vector3 DeltaPosition() const { return m_DeltaPosition; }
  // The game is ready for the menu's glide; nothing holds it back, so the
  // glide starts at once.
  bool bGameLoaded() const { return m_bGameLoaded; }
  // The drawing camera, found on this object or below it when created.
  engine::Camera* Camera() const;

  // Called by each game mode as it begins waiting: the view goes back to the
  // start of the world at its smallest size.
  void Reset();
  // The background plays its change of territory (at once, or timed).
  void ChangeBackground(bool bImmediate);
  // Measures the world rectangle on screen; without a camera the bounds keep
  // their last values.
  void ComputeBoundScreen();

  // The follow step for the player's wolf, run by its controller every frame
  // (and once with bTeleport when the wolf is first placed, so the view jumps
  // to it instead of easing).
  void FollowWolf(ShuttlePlayerController& player, bool bTeleport);
  // The same step from plain values: sizes the view to hold the ground and
  // the wolf, puts the wolf near the left edge, and plays the menu's glide.
  void FollowWolf(const WolfFraming& wolf, CameraFollowMemory& memory, bool bTeleport);

 protected:
  void onCreate() override;
  // The screen is black from the very start; each mode fades it back in.
  void onStart() override;
  void onDestroy() override;

 private:
  // After every per-frame step and late step, whatever moved the camera.
  engine::Routine MeasureAtEndOfEveryFrame();
  void MoveTo(engine::Vector3 position);
  // The menu glide's offset this frame (0 once it is over or elsewhere).
  float IntroOffset(CameraFollowMemory& memory);
  // The half-height the follow step aims for this frame.
  float TargetSize(const WolfFraming& wolf, CameraFollowMemory& memory) const;
  // The object the follow step moves: the camera's parent, else its own.
  engine::GameObject& Rig() const;

  static inline GameCamera* s_Instance = nullptr;

  // (min, max) of the world area on screen, along x and along y.
  engine::Vector2 m_BoundScreenX;
  engine::Vector2 m_BoundScreenY;
  bool m_bGameLoaded = true;
  engine::Vector3 m_LastPosition;
  engine::Vector3 m_DeltaPosition;
  engine::Ref<engine::Camera> m_Camera;
};

}  // namespace game
