/*
 * Shows messages through prompt objects taken from a bank per type, and queues those that must
 * wait their turn. PrintMessage() fills a prompt at once, then plays it or puts it in its type's
 * queue; onUpdate() plays the next one when the showing count of that type is back to zero. The
 * component enables itself only while something waits.
 */
#include "game/prompts/GUIPrompt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/PoolObjectBank.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "game/prompts/PromptShow.h"

namespace game {

GUIPrompt::GUIPrompt(Definition definition) : m_Definition(std::move(definition)) {}

void GUIPrompt::onCreate() {
  world().services().provide(*this);
  setEnabled(false);
}

void GUIPrompt::onDestroy() {
  world().services().withdraw(*this);
}

// With no current game mode the run does not count as over, and prompts are shown.
bool GUIPrompt::IsRunOver() const {
  const GameMode* mode = GameModeManager::Current(world());
  return mode && mode->eGameModeState() == EGameModeState::Over;
}

// The pointer leads into this component, so it must not be used after the component is gone.
int* GUIPrompt::ShowingCounterOf(EGUIPromptType type) {
  switch (type) {
    case EGUIPromptType::CenterScreen: return &m_NbPromptCenterScreenShowing;
    case EGUIPromptType::TopRight: return &m_NbPromptTopRightShowing;
    default: return nullptr;
  }
}

PoolObjectBank* GUIPrompt::BankFor(EGUIPromptType eGuiPromptType) const {
  switch (eGuiPromptType) {
    case EGUIPromptType::CenterScreen: return m_Definition.PromptCenterScreenBank.get();
    case EGUIPromptType::TopRight: return m_Definition.PromptTopRightBank.get();
    case EGUIPromptType::Simple: return m_Definition.PromptSimpleBank.get();
    case EGUIPromptType::Invalid: break;
  }
  // An invalid type is logged, and the message still shows as a simple prompt.
  engine::Log::error("Prompt type invalid");
  return m_Definition.PromptSimpleBank.get();
}

void GUIPrompt::PrintMessage(const std::string& msg, EGUIPromptPriotity /*priority*/, engine::Color color,
                             EGUIPromptType eGuiPromptType) {
  if (IsRunOver()) return;
  PoolObjectBank* bank = BankFor(eGuiPromptType);
  auto* prompt = bank ? dynamic_cast<PromptShow*>(bank->GetPoolObject()) : nullptr;
  if (!prompt) {
    engine::Log::error("[Prompt] no prompt to show \"" + msg + "\": the scene gives no bank of prompts for its type");
    return;
  }
  prompt->SetPrompt(msg, color, eGuiPromptType);

  // A prompt asked after one show ends but before the next waiting one
  // starts still waits its turn behind it.
  if (eGuiPromptType == EGUIPromptType::TopRight &&
      (m_NbPromptTopRightShowing > 0 || !m_PromptsTopRightWaiting.empty())) {
    // Of three top-right prompts asked in a row, the first plays and the other two wait, which
    // needs onUpdate() running.
    setEnabled(true);
    m_PromptsTopRightWaiting.emplace_back(prompt);
  } else if (eGuiPromptType == EGUIPromptType::CenterScreen &&
             (m_NbPromptCenterScreenShowing > 0 || !m_PromptsCenterScreenWaiting.empty())) {
    setEnabled(true);
    m_PromptsCenterScreenWaiting.emplace_back(prompt);
  } else {
    prompt->Play();
  }
}

void GUIPrompt::PlayFirst(std::deque<engine::Ref<PromptShow>>& waiting) {
  // The entry is removed even when its prompt no longer exists, so a dead one cannot block the
  // queue.
  PromptShow* prompt = waiting.front().get();
  waiting.pop_front();
  if (prompt) prompt->Play();
}

void GUIPrompt::onUpdate() {
  if (!IsRunOver()) {
    if (!m_PromptsCenterScreenWaiting.empty() && m_NbPromptCenterScreenShowing == 0) {
      PlayFirst(m_PromptsCenterScreenWaiting);
    }
    if (!m_PromptsTopRightWaiting.empty() && m_NbPromptTopRightShowing == 0) {
      PlayFirst(m_PromptsTopRightWaiting);
    }
    if (!m_PromptsCenterScreenWaiting.empty() || !m_PromptsTopRightWaiting.empty()) return;
  }
  // Reached when both queues are empty or the run is over; in the second case waiting prompts stay
  // queued, unplayed.
  setEnabled(false);
}

}  // namespace game
