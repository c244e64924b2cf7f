#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/prompts/EGUIPromptType.h"

namespace game {

class PoolObjectBank;
class PromptShow;

// How every part of the game flashes a short rich-text message over it: a
// territory reached, points scored, a goal done. One per game scene. Simple
// prompts show at once and may pile up; centre-screen and top-right prompts
// show one at a time each, in the order asked, the two kinds independently.
// Nothing more is shown once the run is over.
class GUIPrompt : public engine::Component {
 public:
  // The banks of prompt objects, one per type, each on the rectangle where
  // its prompts appear.
  struct Definition {
    engine::Ref<PoolObjectBank> PromptSimpleBank;
    engine::Ref<PoolObjectBank> PromptCenterScreenBank;
    engine::Ref<PoolObjectBank> PromptTopRightBank;
  };

  GUIPrompt() = default;
  explicit GUIPrompt(Definition definition);

  // The service of the world's current scene; none before it is created and after
  // it is destroyed.
  static GUIPrompt* Instance(const engine::World& world) { return world.service<GUIPrompt>(); }

  // Shows msg (rich text, unchanged) in color as a prompt of the given type.
  void PrintMessage(const std::string& msg, EGUIPromptPriotity priority, engine::Color color,
                    EGUIPromptType eGuiPromptType);

  std::size_t NbPromptsCenterScreenWaiting() const { return m_PromptsCenterScreenWaiting.size(); }
  std::size_t NbPromptsTopRightWaiting() const { return m_PromptsTopRightWaiting.size(); }
  // Prompts between their Play() and OnShown(), per queued type.
  int NbPromptsCenterScreenShowing() const { return m_NbPromptCenterScreenShowing; }
  int NbPromptsTopRightShowing() const { return m_NbPromptTopRightShowing; }
  // The count a prompt of the type keeps while it shows; none for simple
  // prompts, which pile up uncounted.
  int* ShowingCounterOf(EGUIPromptType type);

 protected:
  void onCreate() override;
  // Runs only while prompts wait: starts the next of each queue whose
  // previous prompt has gone, at most one of each per frame.
  void onUpdate() override;
  void onDestroy() override;

 private:
  bool IsRunOver() const;
  PoolObjectBank* BankFor(EGUIPromptType eGuiPromptType) const;
  static void PlayFirst(std::deque<engine::Ref<PromptShow>>& waiting);

  // The scene's banks, kept whole.
  Definition m_Definition;
  std::deque<engine::Ref<PromptShow>> m_PromptsCenterScreenWaiting;
  std::deque<engine::Ref<PromptShow>> m_PromptsTopRightWaiting;
  int m_NbPromptCenterScreenShowing = 0;
  int m_NbPromptTopRightShowing = 0;
};

}  // namespace game
