#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/services/OnlineGameService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// Today's pack, our own leaderboard page: the ten best runners of the day,
// the player's line marked (and shown under the ten when they rank lower),
// and how many ran today. It reads the pack each time it opens.
class UILeaderboardPage : public engine::Component {
 public:
  // One line of the board: its rank, name and points, and the mark behind
  // the player's own.
  struct Line {
    engine::Ref<engine::GameObject> Row;
    engine::Ref<engine::Label> Rank;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Score;
    engine::Ref<engine::Image> Mark;
  };
  struct Definition {
    // Ten lines for the best, then one for the player below them.
    std::vector<Line> Lines;
    engine::Ref<engine::Label> TextStatus;
    engine::Ref<engine::Label> TextTotal;
    engine::Ref<engine::Button> BtnBack;
    std::function<void()> Close;
  };

  static constexpr int kTopLines = 10;

  explicit UILeaderboardPage(Definition definition) : m_Definition(std::move(definition)) {}

  void Open();
  void Show(const engine::LeaderboardScores& scores);
  void ShowStatus(const std::string& text);

  // "12 wolves ran today", "1 wolf ran today", or the first-runner line.
  static std::string TotalText(const engine::World& world, long long total);

 protected:
  void onStart() override;
  void onDestroy() override { m_BackClick.unbind(); }

 private:
  void ShowLine(std::size_t index, const engine::LeaderboardEntry* entry);

  Definition m_Definition;
  engine::ClickBinding m_BackClick;
  // Answers to an earlier opening are not shown.
  int m_Opening = 0;
};

}  // namespace game
