#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Label.h"

namespace game {

// The score screen's summary of the timed run that just ended: the
// territory reached, the points, the best score or the new best (its trophy
// pops), and what the wolf did: how far it ran, the stars it took, its jumps
// and its fevers. It fills itself in each time it comes into view. Without
// a new best the trophy's room goes: the lines under it move up and the
// card, which holds the summary, shrinks to keep its top where it was.
class GUIRunSummary : public engine::Component {
 public:
  struct Definition {
    engine::Ref<engine::Label> TextTerritory;
    engine::Ref<engine::Label> TextPoints;
    engine::Ref<engine::Label> TextBest;
    engine::Ref<engine::GameObject> Trophy;  // pops on a new best
    engine::Ref<engine::GameObject> LinesUnderTrophy;
    engine::Ref<engine::Label> TextDistance;
    engine::Ref<engine::Label> TextStars;
    engine::Ref<engine::Label> TextJumps;
    engine::Ref<engine::Label> TextFevers;
  };

  // What the summary tells of a run.
  struct Figures {
    int Territory = 0;
    int Score = 0;
    int BestScore = 0;
    int DistanceMetres = 0;
    int Stars = 0;
    int Jumps = 0;
    int Fevers = 0;
  };

  // The trophy pops once the summary has faded in.
  static constexpr float kTrophyPunch = 0.35f;
  static constexpr float kTrophyPunchDelay = 0.5f;
  static constexpr float kTrophyPunchSeconds = 0.6f;

  explicit GUIRunSummary(Definition definition) : m_Definition(std::move(definition)) {}

  // The run of the player's wolf as it ended, with the best score as it now stands.
  static Figures FiguresOfTheRun(const engine::World& world);
  // The best score's line: "Best score: N", or the new best's when the run
  // reached it (a score equal to the best is a new best).
  static std::string BestLine(const engine::World& world, const Figures& figures);
  static bool bNewBest(const Figures& figures) { return figures.Score >= figures.BestScore; }

  void Show(const Figures& figures);

 protected:
  void onEnable() override { Show(FiguresOfTheRun(world())); }
  void onCreate() override;
  void onDestroy() override;

 private:
  // Where the card and the lines under the trophy stand with the trophy.
  struct RoomForTrophy {
    engine::Vector2 CardSize;
    engine::Vector2 CardPosition;
    engine::Vector2 LinesPosition;
  };

  void MakeRoomForTrophy(bool bTrophy);

  Definition m_Definition;
  RoomForTrophy m_WithTrophy{};
  engine::TweenId m_TrophyPunch;
};

}  // namespace game
