#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"
#include "game/ui/pages/UITransition.h"

namespace game {

// A transition that fades an object and everything below it in and out,
// never making a picture or a text more opaque than its scene set it.
class UIFader : public UITransition {
 public:
  struct Definition {
    UITransition::Definition Transition{};
    bool bHideBeforeStart = false;  // hidden from the start, until first shown
  };

  UIFader() = default;
  explicit UIFader(Definition definition);

  void Show() override;
  void Hide() override;
  // Every picture and text gets min(alpha, its own opacity).
  void OnAlphaUpdate(float alpha);
  void OnHidden();

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void Fade(float from, float to, bool bThenHide);

  // Its scene's settings (the transition's own part is its base's to use).
  Definition m_Definition;
  std::vector<engine::Ref<engine::Graphic>> m_Graphics;
  std::map<std::uint64_t, float> m_LookupAlpha;
  engine::TweenId m_Fade;
  bool m_bShowing = false;
};

}  // namespace game
