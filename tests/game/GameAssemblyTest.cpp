/*
 * Builds the whole game as a launch would and checks what the assembly connects: language,
 * analytics, input, the menu's run kind and the saving of preferences. A test passes settings, may
 * call launch, runs frames if it needs them and reads the results back. Each game gets a temporary
 * data folder, and the run kind is kept per world, so two games can live side by side.
 */
#include "game/GameAssembly.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"

namespace game {
namespace {

// The game as a launch assembles it, in a folder of its own.
struct Assembled {
  explicit Assembled(GameAssembly::Settings settings) : assembly(WithFolder(std::move(settings), folder)) {}

  static GameAssembly::Settings WithFolder(GameAssembly::Settings settings, const platform_test::TempFolder& in) {
    settings.DataFolder = in.path();
    return settings;
  }
  void frame() { assembly.engine().runFrame(1.0 / 60.0); }

  // Stands before assembly because members are built in order and destroyed in reverse: the path
  // must exist when the settings are filled in, and the folder must outlast the game that writes
  // to it.
  platform_test::TempFolder folder;
  GameAssembly assembly;
};

TEST(GameAssembly, speaks_the_language_asked_for) {
  Assembled game({.Language = "fr"});
  EXPECT_EQ(engine::translate(game.assembly.engine().world(), "Run/Enjoy"), "Ni chrono ni limite\u00a0: profite de la glisse\u00a0!");
}

TEST(GameAssembly, writes_analytics_to_the_data_folder_unless_they_are_kept_in_memory) {
  for (const bool bInMemory : {false, true}) {
    SCOPED_TRACE(bInMemory ? "in memory" : "in the data folder");
    Assembled game({.bAnalyticsInMemory = bInMemory});
    game.assembly.launch("");
    game.frame();
    ASSERT_GE(game.assembly.analytics().eventCount(), 1u) << "the first interaction of the launch";
    // The game is still running, so the file has to be there after the first frame and not only at
    // exit. A new folder for each turn keeps the two modes apart.
    EXPECT_EQ(std::filesystem::exists(game.folder / engine::Analytics::kFileName), !bInMemory);
    EXPECT_EQ(game.assembly.analytics().keptEvents().empty(), !bInMemory);
  }
}

TEST(GameAssembly, a_press_on_a_button_is_for_the_interface_and_elsewhere_for_the_wolf) {
  Assembled game({.Screen = {1920, 1080, 1}});
  engine::World& world = game.assembly.engine().world();
  engine::GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  engine::GameObject& pause = world.createObject("Pause", &canvas);
  auto& rect = pause.addComponent<engine::RectTransform>();
  rect.setAnchors({0, 0}, {0, 0});
  rect.setOffsets({100, 100}, {300, 200});
  pause.addComponent<engine::Button>(&pause.addComponent<engine::Image>());
  game.frame();

  engine::InputSystem& input = game.assembly.input();
  input.press({150, 1080 - 150});
  game.frame();
  EXPECT_TRUE(input.isPointerOverInterface());
  input.release();
  game.frame();
  input.press({900, 1080 - 900});
  game.frame();
  EXPECT_FALSE(input.isPointerOverInterface());
}

TEST(GameAssembly, a_launch_starts_with_the_timed_run_as_the_menus_run_kind_whatever_another_game_chose) {
  Assembled first({});
  first.assembly.launch("");
  // Set before the second game is built, while both stay alive, so a choice shared between worlds
  // would show up in the second.
  Game::SetInfiniteModeActive(first.assembly.engine().world(), true);
  Assembled second({});
  second.assembly.launch("");
  const auto chosen = [](Assembled& game) {
    return GameModeManager::Singleton(game.assembly.engine().world())->eGameMode();
  };
  EXPECT_EQ(chosen(second), EGameMode::Classic);
  EXPECT_EQ(chosen(first), EGameMode::Infinite);
}

TEST(GameAssembly, leaving_the_game_saves_the_players_record) {
  platform_test::TempFolder folder;
  {
    // The inner block ends the game, which is what saves, while the folder outside it stays for
    // reading. Assembled would not do, as its folder goes when the game goes.
    GameAssembly game({.DataFolder = folder.path()});
    game.launch("");
    game.engine().runFrame(1.0 / 60.0);
  }
  engine::PreferenceStore stored(folder / "prefs.json");
  ASSERT_TRUE(stored.load());
  EXPECT_TRUE(stored.hasKey("AppData"));
}

}  // namespace
}  // namespace game
