/*
 * Presses F12, or raises the score screen's button, in a timed run and checks what follows: the
 * file in the data folder, the copy in the pictures folder, the toast and the print beside the
 * score card. A shot takes two steps: a frame that captures it, then finishSavingShownFrames(),
 * after which the file and the toast can be checked. The back end decides the rest: one that shows
 * on screen gets a copy for the player, the default NullRenderBackend none. The last test stands
 * apart and asks only which addresses TextureRequest refuses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/TextureRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/support/RunScene.h"
#include "game/ui/GameScreenshot.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIScreenshot.h"

namespace {

using game::GameScreenshot;

// Frames drawn in memory as though they reached a window: what the player
// would have seen is known to the pixel.
class ScreenBackend : public engine::SoftwareRenderBackend {
 public:
  // The pixels still go to memory, where pixel(x, y) reads them back, while the game is told that
  // a window shows them. The copy in the pictures folder depends on that answer.
  bool showsOnScreen() const override { return true; }
};

// A timed run drawn by the given back end, with a pictures folder of its own
// (XDG_PICTURES_DIR), so that nothing reaches the real one.
struct ScreenshotRun : game_test::RunScene {
  // An empty picturesFolder means the run's own temporary folder. The reference to the back end is
  // bound before the pointer is moved into render; the other way round it would dereference an
  // empty pointer.
  explicit ScreenshotRun(std::unique_ptr<engine::RenderBackend> drawing = std::make_unique<engine::NullRenderBackend>(),
                         std::filesystem::path picturesFolder = {})
      : RunScene(game::SceneNames::TimeRun),
        picturesDir("XDG_PICTURES_DIR", (picturesFolder.empty() ? pictures.path() : picturesFolder).string()),
        backend(*drawing),
        render(game.engine(), std::move(drawing)) {}

  // Ends the run and goes on from its level-up card to the score screen,
  // as a player who presses Next.
  void endOnTheScoreScreen() {
    mode()->GameOver();
    // The level-up card gets its time to come in before Next is pressed, and the score screen its
    // time after; callers check the screen at once.
    game.runSeconds(2.1);
    game::UIGame::Instance(game.world())->OnClickLevelUpNext();
    game.runSeconds(1.7);
  }
  // The frame with F12 down; the shot is still being written after it.
  void pressF12WithoutWaiting() {
    // The key is down for exactly one frame and released before the next, so a second call counts
    // as a new press.
    input.setKeyDown(engine::Key::F12, true);
    game.runFrames(1);
    input.setKeyDown(engine::Key::F12, false);
  }
  // The same, and the shot written and told.
  void pressF12() {
    pressF12WithoutWaiting();
    render.finishSavingShownFrames();
  }
  std::filesystem::path shot() const { return game.dataFolder() / GameScreenshot::kFileName; }
  std::vector<std::filesystem::path> copies() const {
    std::vector<std::filesystem::path> found;
    // Looks in the run's own temporary folder, even when the constructor was given another one.
    const std::filesystem::path folder = pictures.path() / GameScreenshot::kPicturesSubfolder;
    // directory_iterator throws on a missing folder, so no subfolder yet counts as no copies.
    // Those found come in no set order.
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path());
    return found;
  }
  std::string toast() { return GameScreenshot::Instance(game.world())->ToastText(); }
  bool toastShown() { return GameScreenshot::Instance(game.world())->IsToastShown(); }
  std::size_t warningsSaying(const std::string& words) const {
    return game.log().countContaining(engine::LogLevel::Warning, words);
  }

  // The order of these four matters. The folder must exist before the variable names it, and
  // backend must be bound before render takes the pointer. They are destroyed in reverse, so
  // render goes while the folder and the variable are still there.
  platform_test::TempFolder pictures;
  platform_test::EnvironmentVariable picturesDir;
  engine::RenderBackend& backend;
  engine::RenderSystem render;
};

TEST(Screenshots, f12_without_a_window_keeps_the_drawn_frame_in_the_data_folder_only_and_says_where) {
  ScreenshotRun run;
  run.pressF12();
  ASSERT_TRUE(std::filesystem::is_regular_file(run.shot()));
  const auto read = engine::TextureRequest::get("file://" + run.shot().string());
  ASSERT_TRUE(read->error().empty()) << read->error();
  EXPECT_EQ(read->texture()->width(), run.game.engine().screen().width);
  EXPECT_EQ(read->texture()->height(), run.game.engine().screen().height);
  EXPECT_TRUE(run.copies().empty()) << "a frame no one saw is no picture of the player's";
  EXPECT_TRUE(run.toastShown());
  EXPECT_EQ(run.toast(), "Screenshot saved in " + run.game.dataFolder().string());
  for (const std::string& name : run.game.dataFolderEntries()) {
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "no temporary left: " << name;
  }
  // Toast time is game time: a tenth of a second past its length is enough to see it gone.
  run.game.runSeconds(GameScreenshot::kToastSeconds + 0.1);
  EXPECT_FALSE(run.toastShown());
}

TEST(Screenshots, the_frame_with_f12_is_not_held_for_the_file_and_the_toast_comes_once_it_is_written) {
  ScreenshotRun run;
  run.pressF12WithoutWaiting();
  EXPECT_FALSE(run.toastShown()) << "the file is written beside the game, and told at a later frame";
  // No game frame runs between the two checks, so it is the finished save that brings up the
  // toast.
  run.render.finishSavingShownFrames();
  EXPECT_TRUE(run.toastShown());
  EXPECT_TRUE(std::filesystem::is_regular_file(run.shot()));
}

TEST(Screenshots, f12_in_a_window_keeps_the_frame_shown_and_a_dated_copy_under_tundrel_in_the_pictures_folder) {
  ScreenshotRun run(std::make_unique<ScreenBackend>());
  run.pressF12();
  // The frame just shown is the one kept, to the pixel.
  const auto read = engine::TextureRequest::get("file://" + run.shot().string());
  ASSERT_TRUE(read->error().empty()) << read->error();
  const auto& shown = dynamic_cast<const engine::SoftwareRenderBackend&>(run.backend);
  ASSERT_EQ(read->texture()->width(), shown.width());
  ASSERT_EQ(read->texture()->height(), shown.height());
  // One count is checked at the end, so a wrong picture fails once with a number and not once a
  // pixel. Pixels lie row after row: in a picture 160 wide, x 3 and y 2 is index 2 * 160 + 3 =
  // 323.
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (read->texture()->pixels()[static_cast<std::size_t>(y) * shown.width() + x] != shown.pixel(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);

  const std::vector<std::filesystem::path> copies = run.copies();
  ASSERT_EQ(copies.size(), 1u);
  // regex_match takes the whole name, so nothing may follow the seconds but the ending. Only the
  // first copy is held to this.
  EXPECT_TRUE(std::regex_match(copies[0].filename().string(),
                               std::regex(R"(Tundrel-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
      << copies[0];
  EXPECT_EQ(platform_test::bytesOf(copies[0]), platform_test::bytesOf(run.shot()));
  EXPECT_EQ(run.toast(), "Screenshot saved in " + copies[0].parent_path().string());

  // A second one in the same second takes a name of its own.
  run.game.runFrames(1);
  run.pressF12();
  // If the clock moves on to the next second between the presses there are still two files, so the
  // count holds either way.
  EXPECT_EQ(run.copies().size(), 2u);
}

TEST(Screenshots, a_pictures_folder_that_cannot_be_written_leaves_the_data_folder_copy_and_says_so_once) {
  platform_test::TempFolder elsewhere;
  // A file where the folder should be: even root cannot make a folder in it.
  platform_test::writeBytes(elsewhere / "Pictures", "not a folder");
  ScreenshotRun run(std::make_unique<ScreenBackend>(), elsewhere / "Pictures");
  run.mode()->ReadyToStart();
  run.pressF12();
  EXPECT_TRUE(std::filesystem::is_regular_file(run.shot()));
  EXPECT_EQ(run.toast(), "Screenshot saved in " + run.game.dataFolder().string());
  // One press gives one warning and no error: losing the copy does not fail the shot.
  EXPECT_EQ(run.warningsSaying("No copy in the pictures folder"), 1u);
  EXPECT_EQ(run.game.log().count(engine::LogLevel::Error), 0u);
  run.game.runFrames(10);
  EXPECT_EQ(run.state(), game::EGameModeState::Running) << "the run goes on";
}

// The print beside the score card, for what the data folder holds when the
// score screen first shows.
TEST(Screenshots, the_score_screen_shows_the_last_one_only_when_it_is_a_picture) {
  enum class Shot { None, Taken, Garbled, Truncated };
  const struct {
    const char* name;
    Shot shot;
    bool bPrintShown;
  } cases[] = {
      {"none_yet", Shot::None, false},
      {"taken_during_the_run", Shot::Taken, true},
      {"garbled", Shot::Garbled, false},
      {"truncated", Shot::Truncated, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenshotRun run;
    run.mode()->ReadyToStart();
    run.game.runSeconds(1);
    // The garbled and truncated cases also take a real shot first, which is then overwritten in
    // place.
    if (c.shot != Shot::None) run.pressF12();
    const std::string whole = platform_test::bytesOf(run.shot());
    // Begins with the same four bytes as a real PNG, so a look at those alone would let it
    // through.
    if (c.shot == Shot::Garbled) platform_test::writeBytes(run.shot(), "\x89PNG this is no picture");
    // Keeps a true beginning and loses the rest: of 1001 bytes, the first 500 stay.
    if (c.shot == Shot::Truncated) platform_test::writeBytes(run.shot(), whole.substr(0, whole.size() / 2));
    run.endOnTheScoreScreen();
    ASSERT_TRUE(game::UIGame::Instance(run.game.world())->IsShowingScore());
    const engine::GameObject* print = run.game.world().findObject("LastScreenshot")->findChild("Print");
    EXPECT_EQ(print->activeSelf(), c.bPrintShown);
    const engine::Sprite& sprite = print->findChild("Picture")->getComponent<engine::Image>()->sprite();
    EXPECT_EQ(sprite.valid(), c.bPrintShown);
    if (c.bPrintShown) {
      EXPECT_EQ(sprite.texture()->width(), run.game.engine().screen().width);
    }
    // A broken file hides the print without an error in the log.
    EXPECT_EQ(run.game.log().count(engine::LogLevel::Error), 0u);
  }
}

TEST(Screenshots, a_shot_taken_during_the_run_is_read_for_the_print_only_when_the_score_screen_shows) {
  ScreenshotRun run;
  run.mode()->ReadyToStart();
  run.game.runSeconds(1);
  // Counts the log lines that tell of a screenshot read from an absolute path. The count at the
  // start is kept, so only later reads matter.
  const auto reads = [&] { return run.game.log().countContaining(engine::LogLevel::Info, "[Screenshot] /"); };
  const std::size_t readsAtStart = reads();
  run.pressF12();
  // Two more frames after the save, in which a read made too early would show in the log.
  run.game.runFrames(2);
  EXPECT_EQ(reads(), readsAtStart) << "a hidden print is not decoded in the middle of the run";
  run.endOnTheScoreScreen();
  EXPECT_EQ(reads(), readsAtStart + 1);
  const engine::GameObject* print = run.game.world().findObject("LastScreenshot")->findChild("Print");
  EXPECT_TRUE(print->findChild("Picture")->getComponent<engine::Image>()->sprite().valid());
}

TEST(Screenshots, the_score_screens_camera_shows_its_own_picture_beside_the_card) {
  ScreenshotRun run;
  run.mode()->ReadyToStart();
  run.game.runSeconds(1);
  run.endOnTheScoreScreen();
  const engine::GameObject* print = run.game.world().findObject("LastScreenshot")->findChild("Print");
  ASSERT_FALSE(print->activeSelf()) << "no screenshot yet: no empty frame";
  // Raises the click directly, with no pointer; the frame after it is the one captured.
  run.game.world().findObject("ScorePage")->findChild("BtnScreenshot")->getComponent<engine::Button>()->onClick().raise();
  run.game.runFrames(1);
  EXPECT_FALSE(print->activeSelf()) << "the print waits for the file";
  run.render.finishSavingShownFrames();
  EXPECT_TRUE(std::filesystem::is_regular_file(run.shot()));
  // The score screen is already open here, so the print must appear when the save finishes, with
  // no further frame.
  EXPECT_TRUE(print->activeSelf());
  EXPECT_TRUE(print->findChild("Picture")->getComponent<engine::Image>()->sprite().valid());
}

TEST(Screenshots, only_a_local_files_address_is_fetched) {
  // In turn: a web address, a file address with a relative path, a bare path without a scheme, and
  // a well-formed address of a file that is not there. Each must be done at once, with an error
  // and no texture.
  for (const char* address : {"https://example.org/a.png", "file://relative.png", "/tmp/x.png", "file:///no/such.png"}) {
    const auto request = engine::TextureRequest::get(address);
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->error().empty()) << address;
    EXPECT_FALSE(request->texture()) << address;
  }
}

}  // namespace
