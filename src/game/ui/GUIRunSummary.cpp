/*
 * Gathers the figures of the finished run and lays them out on the summary card. Each time the
 * component is enabled, FiguresOfTheRun takes a snapshot from the score manager and the player's
 * pawn, and Show writes it to the labels, then settles the trophy and the layout around it.
 * onCreate must have measured the layout first, since MakeRoomForTrophy works from those
 * measurements. The id of the trophy's tween is kept so that a later Show, or the component's end,
 * can stop it.
 */
#include "game/ui/GUIRunSummary.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* shown = label.get()) shown->setText(std::move(text));
}

}  // namespace

// Whatever can't be found leaves its figures at 0. Without a pawn the score and best score are
// still returned, as they don't come from it.
GUIRunSummary::Figures GUIRunSummary::FiguresOfTheRun(const engine::World& world) {
  Figures figures;
  if (const ScoreManager* score = ScoreManager::Singleton(world)) figures.Score = score->LastScore();
  figures.BestScore = ScoreManager::GetPlayerBestScore(world);
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world);
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  if (!pawn) return figures;
  const RunCounts& counts = pawn->Counts();
  figures.Territory = counts.NbLevels;
  // The cast drops the fraction: 812.9 metres show as 812.
  figures.DistanceMetres = static_cast<int>(counts.DistanceMetres);
  figures.Stars = counts.NbCoinPicked;
  figures.Jumps = counts.NbJumps;
  figures.Fevers = counts.NbTimesInFever;
  return figures;
}

std::string GUIRunSummary::BestLine(const engine::World& world, const Figures& figures) {
  if (bNewBest(figures)) return engine::translate(world, "Run/NewBestScore");
  return engine::translate(world, "Run/BestScore") + ": " + std::to_string(figures.BestScore);
}

void GUIRunSummary::Show(const Figures& figures) {
  SetText(m_Definition.TextTerritory, engine::translate(world(), "Run/Territory") + " " + std::to_string(figures.Territory));
  SetText(m_Definition.TextPoints, "<sprite name=\"UI_Star\"> " + std::to_string(figures.Score) + "<size=40%> " +
                                       engine::translate(world(), "Run/Points"));
  SetText(m_Definition.TextBest, BestLine(world(), figures));
  SetText(m_Definition.TextDistance, std::to_string(figures.DistanceMetres));
  SetText(m_Definition.TextStars, std::to_string(figures.Stars));
  SetText(m_Definition.TextJumps, std::to_string(figures.Jumps));
  SetText(m_Definition.TextFevers, std::to_string(figures.Fevers));

  engine::GameObject* trophy = m_Definition.Trophy.get();
  // The labels are already filled here, so a summary without a trophy loses only the trophy's
  // layout and pop.
  if (!trophy) return;
  trophy->setActive(bNewBest(figures));
  MakeRoomForTrophy(bNewBest(figures));
  engine::TweenSystem* tweens = world().service<engine::TweenSystem>();
  if (!tweens || !bNewBest(figures)) return;
  // A summary shown again may still have the last punch running; it is stopped so that two don't
  // scale the trophy at once.
  tweens->stop(m_TrophyPunch);
  const float punch = kTrophyPunch;
  m_TrophyPunch = engine::punchScale(*tweens, *trophy, {punch, punch, punch},
                                     {.duration = kTrophyPunchSeconds,
                                      .delay = kTrophyPunchDelay,
                                      .clock = engine::TweenClock::Unscaled,
                                      .target = trophy});
}

void GUIRunSummary::onCreate() {
  const auto* card = getComponent<engine::RectTransform>();
  const engine::GameObject* lines = m_Definition.LinesUnderTrophy.get();
  const auto* linesRect = lines ? lines->getComponent<engine::RectTransform>() : nullptr;
  if (!card || !linesRect) return;
  // Measured once, with the trophy's room included. Later layouts start from these values and not
  // from the current ones, so repeated calls don't add up.
  m_WithTrophy = {card->sizeDelta(), card->anchoredPosition(), linesRect->anchoredPosition()};
}

void GUIRunSummary::MakeRoomForTrophy(bool bTrophy) {
  auto* card = getComponent<engine::RectTransform>();
  engine::GameObject* lines = m_Definition.LinesUnderTrophy.get();
  auto* linesRect = lines ? lines->getComponent<engine::RectTransform>() : nullptr;
  const engine::GameObject* trophy = m_Definition.Trophy.get();
  const auto* trophyRect = trophy ? trophy->getComponent<engine::RectTransform>() : nullptr;
  if (!card || !linesRect || !trophyRect) return;
  // With a trophy 120 high and no new best, the lines rise by 120, the card loses 120 of height
  // and moves up by 60. Half the room is what holds the top edge still for a card whose pivot is
  // at mid-height.
  const float room = bTrophy ? 0 : trophyRect->sizeDelta().y;
  linesRect->setAnchoredPosition(m_WithTrophy.LinesPosition + engine::Vector2{0, room});
  card->setSizeDelta(m_WithTrophy.CardSize - engine::Vector2{0, room});
  card->setAnchoredPosition(m_WithTrophy.CardPosition + engine::Vector2{0, room / 2});
}

void GUIRunSummary::onDestroy() {
  // The tween's target is the trophy, and the tween system is a service of the world, so the punch
  // is ended along with the summary.
  if (engine::TweenSystem* tweens = world().service<engine::TweenSystem>()) tweens->stop(m_TrophyPunch);
}

}  // namespace game
