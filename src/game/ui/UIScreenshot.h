#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace game {

// The last screenshot the player took ("GameScreenshot.png" in the data
// folder), shown in an image: read when the component is first enabled and
// again after each UpdateScreenshot(), through its "file://" address; while
// it is hidden (the score screen's print during a run) the read waits until
// it shows, since decoding a picture of the window's size is a frame's work.
// The frame around it shows once there is a picture; a missing or unreadable
// file leaves what was shown, with a line in the log.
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
  void onEnable() override { ReadIfStale(); }

 private:
  void ReadIfStale();
  engine::Routine LoadScreenshot();

  Definition m_Definition;
  engine::Ref<engine::Image> m_Image;
  bool m_bStale = true;  // the file changed since it was last read
};

}  // namespace game
