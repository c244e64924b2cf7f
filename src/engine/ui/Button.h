#pragma once

#include <functional>
#include <optional>

#include "engine/core/Listeners.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine {


// A look for each state: a tint multiplied into the picture's own colour,
// and optionally a picture of its own.
struct ButtonLooks {
  Color normal = Color::white();
  Color hovered{0.93f, 0.96f, 1.0f, 1};
  Color pressed{0.80f, 0.85f, 0.92f, 1};
  Color disabled{0.75f, 0.78f, 0.82f, 0.5f};
  std::optional<Sprite> hoveredSprite{};
  std::optional<Sprite> pressedSprite{};
  std::optional<Sprite> disabledSprite{};
};

// A button: its picture shows the normal, hovered, pressed and disabled
// looks; a press punches its scale (on the unscaled clock, so that it plays
// in a paused game) and plays the button sound; letting go over it, or
// pressing it with the keyboard or a controller, clicks it.
//
// The sound is a hook: the game connects its sound manager once for its
// world (setPressSound), and a button can be kept quiet.
class Button : public Selectable {
 public:
  struct Punch {
    float amount = 0.12f;  // share of the scale added at the peak
    float seconds = 0.22f;
  };

  Button() = default;
  // The picture that shows the looks (on this object or below it); without
  // one, the first picture at or below the object when it is created.
  explicit Button(Image* target, ButtonLooks looks = {}) : m_Target(target), m_Looks(std::move(looks)) {}

  Listeners<>& onClick() { return m_OnClick; }

  Image* target() const { return m_Target.get(); }
  const ButtonLooks& looks() const { return m_Looks; }
  void setLooks(ButtonLooks looks);
  // The picture's own colour and picture, which the looks tint and replace
  // (a territory-coloured pill changes colour here).
  void setBaseColour(Color colour);
  Color baseColour() const { return m_BaseColour; }
  void setBaseSprite(Sprite sprite);

  const Punch& punch() const { return m_Punch; }
  void setPunch(Punch punch) { m_Punch = punch; }
  bool playsPressSound() const { return m_bPlaysPressSound; }
  void setPlaysPressSound(bool plays) { m_bPlaysPressSound = plays; }

  // The sound every button of the world plays when pressed; none until the
  // game sets it.
  static void setPressSound(World& world, std::function<void()> sound);
  static void playPressSound(const World& world);

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onStateChanged(SelectableState state) override;
  void onPressed() override;
  void onActivated() override;

 private:
  void findTarget();
  void showLook(SelectableState state);
  void punchScale();
  void restoreScale();

  Ref<Image> m_Target;
  bool m_bTargetKnown = false;
  ButtonLooks m_Looks;
  Color m_BaseColour = Color::white();
  bool m_bBaseColourSet = false;
  std::optional<Sprite> m_BaseSprite;
  Punch m_Punch;
  bool m_bPlaysPressSound = true;
  Listeners<> m_OnClick;
  TweenId m_PunchTween;
  std::optional<Vector3> m_RestScale;
};

// A listener on a button's click, held by a component that attaches it when
// it becomes active and detaches it when it goes inactive or away.
class ClickBinding {
 public:
  ClickBinding() = default;
  ClickBinding(const ClickBinding&) = delete;
  ClickBinding& operator=(const ClickBinding&) = delete;
  ~ClickBinding() { unbind(); }

  // Replaces any earlier binding; a null button binds nothing.
  void bind(Button* button, std::function<void()> onClick);
  void unbind();
  bool isBound() const { return static_cast<bool>(m_Button); }

 private:
  Ref<Button> m_Button;
  Listeners<>::Id m_Listener = 0;
};

}  // namespace engine
