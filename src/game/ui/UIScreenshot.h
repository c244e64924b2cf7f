#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace game {

// The last screenshot the player took ("GameScreenshot.png" in the data
// folder), shown in an image: read when the component starts and again at
// each UpdateScreenshot(), through its "file://" address. The frame around
// it shows once there is a picture; a missing or unreadable file leaves
// what was shown, with a line in the log.
class UIScreenshot : public engine::Component {
 public:
  struct Definition {
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::GameObject> Frame;  // shown with the first picture
  };

  explicit UIScreenshot(Definition definition) : m_Definition(std::move(definition)) {}

  void UpdateScreenshot();

 protected:
  void onCreate() override { m_Image = m_Definition.Image; }
  void onStart() override { UpdateScreenshot(); }

 private:
  engine::Routine LoadScreenshot();

  Definition m_Definition;
  engine::Ref<engine::Image> m_Image;
};

}  // namespace game
