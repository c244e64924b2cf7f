#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace interface_test {

// A world with a screen the size of the canvas's reference resolution, so
// that one canvas unit is one pixel unless a test changes the screen.
class InterfaceTest : public ::testing::Test {
 protected:
  InterfaceTest() {
    engine.screen().width = 1920;
    engine.screen().height = 1080;
    canvasObject.addComponent<engine::Canvas>();
  }

  void setScreen(int width, int height) {
    engine.screen().width = width;
    engine.screen().height = height;
  }

  engine::Canvas& canvas() { return *canvasObject.getComponent<engine::Canvas>(); }

  // An element under the parent (the canvas by default) with the given
  // anchors and offsets.
  engine::GameObject& element(std::string name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                              engine::Vector2 offsetMin, engine::Vector2 offsetMax,
                              engine::GameObject* parent = nullptr) {
    engine::GameObject& object = engine.world().createObject(std::move(name), parent ? parent : &canvasObject);
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.setAnchors(anchorMin, anchorMax);
    rect.setOffsets(offsetMin, offsetMax);
    return object;
  }

  engine::Engine engine;
  engine::GameObject& canvasObject = engine.world().createObject("Canvas");
};

}  // namespace interface_test
