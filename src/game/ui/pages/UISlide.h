#pragma once

#include "engine/tween/TweenSystem.h"
#include "game/ui/pages/UIPortraitPlacement.h"
#include "game/ui/pages/UITransition.h"

namespace game {

// A transition that slides its object in and out: Show() places it at 0
// (out of view), activates it and eases it to 1 (in place) over its duration;
// Hide() eases it back to 0 and deactivates it. A quadratic ease-in on the
// unscaled clock. What a position means is the kind of slide's.
class UISlide : public UITransition {
 public:
  using UITransition::UITransition;

  void Show() override;
  void Hide() override;

  // Puts the object at a position between out of view (0) and in place (1).
  virtual void Place(float alpha) = 0;

 protected:
  void onDestroy() override;

 private:
  void Slide(float from, float to, bool bThenHide);

  engine::TweenId m_Slide;
};

// Slides in from 1000 canvas units to the right of its place.
class UIHorizontalSlide : public UISlide {
 public:
  static constexpr float kDistance = 1000;

  using UISlide::UISlide;
  void Place(float alpha) override;

 protected:
  void onCreate() override;

 private:
  engine::Vector2 m_InitialPosition;
};

// Slides in from the side of its parent it comes from: its box enters from
// just past the left edge (LeftToRight) or the right edge (RightToLeft). A
// box stretched over a share of its parent moves by its anchors; a box
// pinned at a point keeps its size and moves by its offsets too, so that it
// starts just out of view whatever the window's shape; a box placed anew
// for the window's shape slides to and from its new place.
class UISliderHorizontal : public UISlide, public OnPlacedReceiver {
 public:
  enum class ESlideType : std::int32_t { LeftToRight = 0, RightToLeft = 1 };

  struct Definition {
    UITransition::Definition Transition{};
    ESlideType eSLideType = ESlideType::LeftToRight;
  };

  UISliderHorizontal() = default;
  explicit UISliderHorizontal(Definition definition)
      : UISlide(definition.Transition), m_Definition(std::move(definition)) {}

  void Place(float alpha) override;
  void OnPlaced() override { TakePlace(); }

 protected:
  void onCreate() override;

 private:
  // The box where it stands now is its place in view.
  void TakePlace();

  // Its scene's settings (the transition's own part is its base's to use).
  Definition m_Definition;
  // Where the box stands in view, and out of it.
  struct Box {
    engine::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
  };
  Box m_Original;
  Box m_Hidden;
};

}  // namespace game
