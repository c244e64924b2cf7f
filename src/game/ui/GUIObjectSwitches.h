#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"

namespace game {

// A button that shows some objects and hides others (and may do so when it
// starts): the show list first, then the hide list, each in order.
class GUIToggleObjects : public engine::Component {
 public:
  struct Definition {
    std::vector<engine::Ref<engine::GameObject>> ObjectsToShow;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToHide;
    bool bToggleOnStart = false;
  };

  explicit GUIToggleObjects(Definition definition) : m_Definition(std::move(definition)) {}
  void Toggle();

 protected:
  void onStart() override;

 private:
  Definition m_Definition;
  engine::ClickBinding m_Click;
};

// A button that sets a trigger on an animator.
class GUIBtnTriggerAnimator : public engine::Component {
 public:
  struct Definition {
    engine::Ref<engine::Animator> Animator;
    std::string Trigger;
  };

  explicit GUIBtnTriggerAnimator(Definition definition) : m_Definition(std::move(definition)) {}
  void OnClick();

 protected:
  void onStart() override;

 private:
  Definition m_Definition;
  engine::ClickBinding m_Click;
};

// Shown while its scene is set up, gone from the first frame on.
class GUIHideOnStart : public engine::Component {
 protected:
  void onUpdate() override;
};

// Gone in a run without a clock (the infinite run): the parts of a screen
// that only the timed run has.
class GUIDeactivateOnFreeRun : public engine::Component {
 protected:
  void onStart() override;
};

}  // namespace game
