#include "game/runner/RunRewards.h"

#include <cmath>

#include "game/online/GameAchievementManager.h"
#include "game/ui/GUIPrompt.h"

namespace game {

float AddRunScore(float points) {
  (void)points;
  return 0;
}

void AddToRunScoreMultiplier(float delta) { (void)delta; }

void ReportAchievement(EGameAchievement achievement) {
  if (GameAchievementManager* achievements = GameAchievementManager::Instance()) achievements->Unlock(achievement);
}

std::string PointsPromptText(const std::string& spriteName, std::optional<float> points) {
  std::string text = "<sprite name=\"" + spriteName + "\">";
  // The default rounding mode sends halves to the even neighbour.
  if (points) text += "\n<size=60%>" + std::to_string(static_cast<long long>(std::nearbyint(*points)));
  return text;
}

void ShowPointsPrompt(const std::string& spriteName, std::optional<float> points) {
  if (GUIPrompt* prompt = GUIPrompt::Instance()) {
    prompt->PrintMessage(PointsPromptText(spriteName, points), EGUIPromptPriotity::Medium, engine::Color::white(),
                         EGUIPromptType::Simple);
  }
}

}  // namespace game
