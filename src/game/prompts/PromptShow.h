#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/common/PoolObject.h"
#include "game/prompts/EGUIPromptType.h"

namespace engine {
class Label;
class OpacityGroup;
class RectTransform;
}  // namespace engine

namespace game {

// One prompt on screen: a pooled rich-text label that plays its "Show"
// animation and goes back to its pool when the animation ends. The animation
// runs on the unscaled clock, so slow motion and pauses do not hold it up: it
// scales in with a little overshoot while it fades in, holds, then fades out
// (drifting up by RiseDistance all along, for the pop-ups of the run).
class PromptShow : public PoolObject {
 public:
  struct ShowAnimation {
    float ScaleInSeconds = 0.25f;
    float StartScale = 0.6f;
    float HoldSeconds = 1.1f;
    float FadeOutSeconds = 0.4f;
    float RiseDistance = 0;  // canvas units

    float TotalSeconds() const { return ScaleInSeconds + HoldSeconds + FadeOutSeconds; }
  };

  PromptShow() = default;
  explicit PromptShow(ShowAnimation animation) : m_Animation(animation) {}

  void SetPrompt(const std::string& msg, engine::Color color, EGUIPromptType eGuiPromptType);
  EGUIPromptType GetPromptType() const { return m_eGUIPromptType; }
  // Starts the "Show" animation from its beginning and counts the prompt
  // with the world's prompt service.
  void Play();
  // The end of the "Show" animation: uncounts the prompt and returns it.
  void OnShown();

  void OnCreatedByPool() override;
  void OnMoveFromPool() override {}
  void OnMoveToPool() override;

 protected:
  void onCreate() override;

 private:
  // The prompt as the animation has it at this many seconds.
  void ShowAt(float seconds);
  void StopShow();
  // The prompt service's count of this prompt's type; none for an uncounted type.
  int* Counter() const;

  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::OpacityGroup> m_Opacity;
  engine::Ref<engine::RectTransform> m_Rect;  // where a rising prompt is moved
  EGUIPromptType m_eGUIPromptType = EGUIPromptType::Simple;
  ShowAnimation m_Animation;
  engine::TweenId m_Show;
};

}  // namespace game
