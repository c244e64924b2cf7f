#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class World;

// An orthographic camera looking down the view axis at its object's position
// (its rotation and scale are not used). It sees orthographicSize world units
// above and below its centre, and as far to the sides as the screen's aspect
// allows. Three spaces meet here:
//  - world: units, y upwards;
//  - screen: pixels of engine.screen(), (0, 0) at the top-left, y downwards
//    (the pointer's space);
//  - viewport: (0, 0) at the lower-left of the view, (1, 1) at its upper-right,
//    running the way the world does.
// z passes through every conversion unchanged.
class Camera : public Component {
 public:
  Camera();

  // The world's first enabled camera on an active object tagged "MainCamera",
  // else its first enabled camera (first made, in both cases); null when there
  // is none. Cheap: enabled cameras keep themselves in a short list.
  static Camera* main(const World& world);

  float orthographicSize() const { return m_OrthographicSize; }
  void setOrthographicSize(float halfHeight) { m_OrthographicSize = halfHeight; }
  Color backgroundColor() const { return m_BackgroundColor; }
  void setBackgroundColor(Color color) { m_BackgroundColor = color; }

  // Width over height of the screen the camera draws on.
  float aspect() const;
  // The rectangle of the world in view.
  Rect viewRect() const;

  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 worldToViewportPoint(Vector3 world) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  Vector3 screenToViewportPoint(Vector3 screen) const;
  Vector3 viewportToScreenPoint(Vector3 viewport) const;

  // The map from world units to pixels of a frame of the given size, centred
  // on the camera: what the render system draws with.
  Affine2 worldToPixels(int frameWidth, int frameHeight) const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Vector2 screenSize() const;

  std::uint64_t m_CreationNumber;
  float m_OrthographicSize = 5.0f;
  Color m_BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
