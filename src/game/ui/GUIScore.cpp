/*
 * Refreshes the run's read-outs at every update, reading the time left from the current game mode
 * and the points from the score manager. Nothing is cached, and a read-out whose source or label
 * is absent keeps its last text.
 */
#include "game/ui/GUIScore.h"

#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "game/common/Rounding.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ScoreManager.h"

namespace game {

GUIScore::GUIScore(Definition definition) : m_Definition(std::move(definition)) {}

void GUIScore::onUpdate() {
  // Without a Game in the world neither read-out is touched.
  if (!Game::Instance(world())) return;
  const GameMode* mode = GameModeManager::Current(world());
  // Outside a timed mode the time label isn't written.
  if (mode && mode->IsTimed()) ShowTimeLeft(mode->GameTimeLeft());
  ShowScore();
}

void GUIScore::ShowTimeLeft(float seconds) const {
  // The clock runs below 0 while the wolf lands; the player sees 0.
  engine::Label* time = m_Definition.GUITextTime.get();
  if (time) time->setText(std::to_string(std::max(0, RoundHalfToEven(seconds))));
}

void GUIScore::ShowScore() const {
  const ScoreManager* score = ScoreManager::Singleton(world());
  engine::Label* label = m_Definition.GUITextScore.get();
  if (score && label) label->setText(std::to_string(score->Score()));
}

}  // namespace game
