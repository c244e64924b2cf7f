#include "game/runner/RunRewards.h"

#include "game/common/Rounding.h"
#include "game/flow/ScoreManager.h"
#include "game/online/GameAchievementManager.h"
#include "game/ui/GUIPrompt.h"

namespace game {

float AddRunScore(float points) {
  ScoreManager* score = ScoreManager::Singleton();
  return score ? score->AddScoreAndMultiply(points) : 0;
}

void AddToRunScoreMultiplier(float delta) {
  if (ScoreManager* score = ScoreManager::Singleton()) score->AddToScoreMultiplier(delta);
}

void ReportAchievement(EGameAchievement achievement) {
  if (GameAchievementManager* achievements = GameAchievementManager::Instance()) achievements->Unlock(achievement);
}

std::string PointsPromptText(const std::string& spriteName, std::optional<float> points) {
  std::string text = "<sprite name=\"" + spriteName + "\">";
  if (points) text += "\n<size=60%>" + std::to_string(static_cast<long long>(RoundHalfToEven(*points)));
  return text;
}

void ShowPointsPrompt(const std::string& spriteName, std::optional<float> points) {
  if (GUIPrompt* prompt = GUIPrompt::Instance()) {
    prompt->PrintMessage(PointsPromptText(spriteName, points), EGUIPromptPriotity::Medium, engine::Color::white(),
                         EGUIPromptType::Simple);
  }
}

void ShowCenterPrompt(const std::string& text) {
  if (GUIPrompt* prompt = GUIPrompt::Instance()) {
    prompt->PrintMessage(text, EGUIPromptPriotity::High, engine::Color::white(), EGUIPromptType::CenterScreen);
  }
}

}  // namespace game
