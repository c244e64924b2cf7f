// The player's wolf is what the eye looks for: nothing of the world may be
// drawn over it, on any territory, in any moment of a run.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Autopilot.h"
#include "game/common/SceneNames.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/support/RunScene.h"

namespace game {
namespace {

using game_test::RunScene;

auto DrawOrder(const engine::Renderer& renderer) {
  return std::make_tuple(renderer.sortingLayerIndex(), renderer.sortingOrder(), renderer.creationNumber());
}

bool IsPartOf(const engine::GameObject* object, const engine::GameObject& root) {
  for (; object; object = object->parent()) {
    if (object == &root) return true;
  }
  return false;
}

// The names of what is drawn over the wolf's body where it stands now.
std::vector<std::string> DrawnOverTheWolf(engine::World& world) {
  const ShuttlePlayerController& player = *ShuttlePlayerController::Instance(world);
  const engine::SpriteRenderer& body = *player.Pawn()->spriteRenderer();
  std::vector<std::string> over;
  for (const engine::Renderer* renderer : world.findComponents<engine::Renderer>()) {
    if (!renderer->enabled() || !renderer->gameObject().activeInHierarchy()) continue;
    if (IsPartOf(&renderer->gameObject(), player.gameObject())) continue;
    if (!renderer->bounds().overlaps(body.bounds())) continue;
    if (DrawOrder(*renderer) > DrawOrder(body)) over.push_back(renderer->gameObject().name());
  }
  return over;
}

TEST(PlayerWolfInView, nothing_of_the_world_is_drawn_over_the_players_wolf_on_any_territory) {
  struct Case {
    const char* scene;
    std::uint64_t seed;
  };
  // The infinite run draws its territories at random: three seeds see most.
  const Case cases[] = {{SceneNames::InfiniteRun, 1}, {SceneNames::InfiniteRun, 7}, {SceneNames::TimeRun, 3}};
  std::set<int> territoriesSeen;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " seed " + std::to_string(c.seed));
    RunScene run(c.scene, game_test::kReturningPlayer, game_test::Controllers::Ignored, c.seed);
    Autopilot::Attach(run.game.world());
    for (int sample = 1; sample <= 24; ++sample) {  // every 5 s of two minutes
      run.game.runSeconds(5);
      const ShuttlePlayerController* player = ShuttlePlayerController::Instance(run.game.world());
      ASSERT_NE(player, nullptr);
      const engine::SpriteRenderer* body = player->Pawn()->spriteRenderer();
      ASSERT_NE(body, nullptr);
      SCOPED_TRACE("at " + std::to_string(sample * 5) + " s, territory " + std::to_string(player->Pawn()->Counts().NbLevels));
      EXPECT_TRUE(body->enabled() && body->sprite().valid());
      EXPECT_GT(body->drawnColor().a, 0.99f);
      const std::vector<std::string> over = DrawnOverTheWolf(run.game.world());
      EXPECT_TRUE(over.empty()) << "drawn over the wolf: " << over.front();
      territoriesSeen.insert(player->Pawn()->Counts().NbLevels);
    }
  }
  EXPECT_GE(territoriesSeen.size(), 3u);
}

}  // namespace
}  // namespace game
