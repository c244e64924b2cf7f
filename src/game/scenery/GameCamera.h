#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The one camera of the game, kept across scene loads. It tells the rest of
// the game which stretch of the world the screen shows (the screen bounds),
// from which the slope, the spawners and the background decide what to make,
// show or discard.
class GameCamera : public engine::Component {
 public:
  static GameCamera* Singleton() { return s_Instance; }

  float BoundScreenMinX() const { return m_BoundScreenX.x; }
  float BoundScreenMaxX() const { return m_BoundScreenX.y; }
  float BoundScreenMinY() const { return m_BoundScreenY.x; }
  float BoundScreenMaxY() const { return m_BoundScreenY.y; }

  // Called by each game mode as it sets up a new run. Following the wolf and
  // framing the hills come with the runner and its drawing; until then the
  // camera has nothing to put back.
  void Reset() {}

 protected:
  void onCreate() override { s_Instance = this; }
  void onDestroy() override;

 private:
  static inline GameCamera* s_Instance = nullptr;

  // (min, max) of the world area on screen, along x and along y; zero until
  // a drawing camera measures them.
  engine::Vector2 m_BoundScreenX;
  engine::Vector2 m_BoundScreenY;
};

}  // namespace game
