/*
 * Checks the layout of the menu's leaderboard card through the canvas rectangles of its parts,
 * which are found by name beneath the card. Heights grow upwards, so one part stands under another
 * when its yMax is no greater than the other's y.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SceneNames.h"
#include "game/support/GameFixture.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/UILeaderboardPage.h"

namespace game {
namespace {

engine::Rect RectOf(const engine::GameObject& object) { return object.getComponent<engine::RectTransform>()->canvasRect(); }

class PackPages : public ::testing::Test {
 protected:
  PackPages() { game.launch(SceneNames::Menu); }
  const engine::GameObject& leaderboardCard() { return *game.world().findObject("LeaderboardCard"); }
  // Searches beneath the card only, so an object of the same name elsewhere in the menu is not
  // taken by mistake.
  const engine::GameObject& onCard(const std::string& name) { return *leaderboardCard().findChild(name); }

  game_test::GameFixture game;
};

TEST_F(PackPages, todays_pack_keeps_its_lines_the_days_count_and_the_back_pill_apart_from_top_to_bottom) {
  // Lines are numbered from 0, so with ten top lines the tenth is "Line9" and the player's own is
  // "Line10".
  const std::string ownLine = "Line" + std::to_string(UILeaderboardPage::kTopLines);
  const engine::Rect tenth = RectOf(onCard("Line" + std::to_string(UILeaderboardPage::kTopLines - 1)));
  const engine::Rect own = RectOf(onCard(ownLine));
  const engine::Rect total = RectOf(onCard("Total"));
  const engine::Rect back = RectOf(onCard("BtnBack"));
  EXPECT_LE(own.yMax(), tenth.y) << "the player's own line stands under the ten";
  EXPECT_LE(total.yMax(), own.y) << "the day's count stands under the player's own line";
  // The focused pill's ring reaches this far beyond it.
  constexpr float kFocusRing = 16;
  // A pill whose top is at 100 needs the day's count to start at 116 or higher.
  EXPECT_LE(back.yMax() + kFocusRing, total.y) << "the back pill's ring keeps off the day's count";
}

TEST_F(PackPages, the_players_mark_is_a_pill_with_round_ends_however_thin) {
  const std::string ownLine = "Line" + std::to_string(UILeaderboardPage::kTopLines);
  const auto* mark = onCard(ownLine).findChild("Mark")->getComponent<engine::Image>();
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->sliceBorder(), InterfaceLook::kPillSlice);
}

}  // namespace
}  // namespace game
