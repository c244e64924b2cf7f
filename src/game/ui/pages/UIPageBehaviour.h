#pragma once

#include "engine/core/Component.h"

namespace game {

// A screen's reaction to its page: placed on a page, or on any object below
// it above the next page, it hears when the page starts opening, has opened
// and has closed. Each does nothing unless a screen overrides it.
class UIPageBehaviour : public engine::Component {
 public:
  virtual void OnPageOpening() {}
  virtual void OnPageOpen() {}
  virtual void OnPageClosed() {}
};

}  // namespace game
