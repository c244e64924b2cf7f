#pragma once

namespace game {

// A reason for a transition to wait before it shows: a component on one of
// the objects a transition considers says whether it may show now.
class IUITransitionCondition {
 public:
  virtual ~IUITransitionCondition() = default;
  virtual bool UITransitionCanShow() = 0;
};

}  // namespace game
