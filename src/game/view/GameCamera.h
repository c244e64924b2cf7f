#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OriginShift.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// Told to the scene's background when something asks the camera for a change
// of the scenery's territory look.
struct OnChangeBackgroundReceiver {
  virtual void OnChangeBackground(bool bImmediate) = 0;

 protected:
  ~OnChangeBackgroundReceiver() = default;
};

// The one camera of the game, kept across scene loads, with the drawing
// camera on its own object. Every game mode puts it back where a run starts;
// the player's controller moves it after the wolf each frame (the follow
// step, CameraFollow); at the end of each frame it measures which stretch of
// the world the screen shows (the screen bounds), from which the slope, the
// spawners and the background decide what to make, show or discard, and how
// far it moved.
class GameCamera : public engine::Component, public engine::OriginShiftReceiver {
 public:
  // Where every run starts its view.
  static constexpr engine::Vector3 kStartPosition{0, 0, -100};
  static constexpr float kStartOrthographicSize = 10;

  static GameCamera* Singleton(const engine::World& world) { return world.service<GameCamera>(); }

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
  // The object the follow step moves: the drawing camera's parent, else its own.
  engine::GameObject& Rig() const;

  // Called by each game mode as it begins waiting: the view goes back to the
  // start of the world at its smallest size.
  void Reset();
  // The scene's background plays its change of territory (at once, or timed).
  void ChangeBackground(bool bImmediate);
  // Measures the world rectangle on screen; without a camera the bounds keep
  // their last values.
  void ComputeBoundScreen();

 protected:
  void onCreate() override;
  // The camera moved with the world: no movement of its own, and the screen
  // shows the same stretch at its new place.
  void onOriginShift(engine::Vector2 shift) override;
  // The screen is black from the very start; each mode fades it back in.
  void onStart() override;
  void onDestroy() override;

 private:
  // After every per-frame step and late step, whatever moved the camera.
  engine::Routine MeasureAtEndOfEveryFrame();
  void MoveTo(engine::Vector3 position);


  // (min, max) of the world area on screen, along x and along y.
  engine::Vector2 m_BoundScreenX;
  engine::Vector2 m_BoundScreenY;
  bool m_bGameLoaded = true;
  engine::Vector3 m_LastPosition;
  engine::Vector3 m_DeltaPosition;
  engine::Ref<engine::Camera> m_Camera;
};

}  // namespace game
