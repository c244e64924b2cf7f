/*
 * Builds the rich text of points prompts and passes messages to the scene's prompt service, points
 * at medium priority and centre-screen news at high.
 */
#include "game/prompts/PromptMessages.h"

#include "game/common/Rounding.h"
#include "game/prompts/GUIPrompt.h"

namespace game {

std::string PointsPromptText(const std::string& spriteName, std::optional<float> points) {
  std::string text = "<sprite name=\"" + spriteName + "\">";
  // The cast to an integer keeps to_string from printing decimals: 12.5 points show as 12, at 60%
  // size on a second line.
  if (points) text += "\n<size=60%>" + std::to_string(static_cast<long long>(RoundHalfToEven(*points)));
  return text;
}

void ShowPointsPrompt(const engine::World& world, const std::string& spriteName, std::optional<float> points) {
  if (GUIPrompt* prompt = GUIPrompt::Instance(world)) {
    prompt->PrintMessage(PointsPromptText(spriteName, points), EGUIPromptPriotity::Medium, engine::Color::white(),
                         EGUIPromptType::Simple);
  }
}

void ShowCenterPrompt(const engine::World& world, const std::string& text) {
  if (GUIPrompt* prompt = GUIPrompt::Instance(world)) {
    prompt->PrintMessage(text, EGUIPromptPriotity::High, engine::Color::white(), EGUIPromptType::CenterScreen);
  }
}

}  // namespace game
