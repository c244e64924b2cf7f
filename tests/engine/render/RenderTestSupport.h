#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SoftwareRenderBackend.h"

namespace render_test {

using namespace engine;

// A world seen by one camera over a small screen: 200 x 100 pixels showing
// 20 x 10 world units centred on the origin, so a world unit is ten pixels
// and world (0, 0) is screen pixel (100, 50).
class SmallScreen {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 100;

  SmallScreen() {
    engine.screen() = {kWidth, kHeight, 1.0f};
    GameObject& cameraObject = engine.world().createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    camera = &cameraObject.addComponent<Camera>();
    camera->setOrthographicSize(5);
    camera->setBackgroundColor(Color::black());
  }

  // A mesh renderer showing an axis-aligned rectangle (two triangles) in one
  // colour, on its own object.
  MeshRenderer& rectangle(const Rect& area, Color colour, std::string layer = "Default", int order = 0) {
    auto& renderer = engine.world().createObject("Rectangle").addComponent<MeshRenderer>();
    const Vector3 corners[] = {{area.x, area.y}, {area.xMax(), area.y}, {area.xMax(), area.yMax()}, {area.x, area.yMax()}};
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    renderer.mesh().setPositions(corners);
    renderer.mesh().setTriangles(triangles);
    renderer.setSharedMaterial(std::make_shared<Material>(colour));
    renderer.setSortingLayerName(std::move(layer));
    renderer.setSortingOrder(order);
    return renderer;
  }

  Engine engine;
  Camera* camera = nullptr;
};

inline bool near(Rgba8 pixel, Rgba8 expected, int tolerance = 2) {
  auto close = [&](std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
  return close(pixel.r, expected.r) && close(pixel.g, expected.g) && close(pixel.b, expected.b);
}

}  // namespace render_test
