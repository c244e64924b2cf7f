/*
 * Tests the launcher's reading of its arguments and its checks on the places it is asked to write
 * to. parseCommandLine returns one of three outcomes: options to run with, a request for help, or
 * a one-line error. A table covers the refusals, and the tests after it cover accepted launches,
 * mostly at the edge of a limit the table crosses. The last two tests work on real files and links
 * in temporary folders and ask about output paths without writing to them.
 */
#include "launcher/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/platform/PlatformTestSupport.h"
#include "game/GameAssembly.h"
#include "support/CaseNames.h"

namespace {

// Makes views of the words without copying their text, so the strings behind them must outlive the
// parse. No pointer may be null, since a view made from one is undefined.
std::vector<std::string_view> Words(const std::vector<const char*>& args) { return {args.begin(), args.end()}; }

struct RefusedArguments {
  const char* name;
  std::vector<const char*> args;
  // The match is on a substring, so a bare option name checks only that the error names the option
  // at fault.
  const char* reason;  // a part of the one line given
};

class RefusedCommandLine : public ::testing::TestWithParam<RefusedArguments> {};

// A refusal leaves options empty and the help flag unset, so a caller can tell it from both other
// outcomes.
TEST_P(RefusedCommandLine, gives_one_line_saying_why) {
  const launcher::CommandLine parsed = launcher::parseCommandLine(Words(GetParam().args));
  EXPECT_FALSE(parsed.options);
  EXPECT_FALSE(parsed.bHelp);
  EXPECT_NE(parsed.error.find(GetParam().reason), std::string::npos) << parsed.error;
  EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
}

// Several values sit just past a limit. 1.6e17 s at 60 frames a second is 9.6e18 frames, above the
// signed 64-bit maximum of about 9.22e18; 9223372036854775808 is 2^63 and 18446744073709551616 is
// 2^64, each one too many. A 4321x4321 window has fewer pixels than 7680x4320 but fits it neither
// way round, so the sides are what counts. The newline in --bo\ngus comes back as a question mark,
// which keeps the error on one line.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusedCommandLine,
    ::testing::Values(
        RefusedArguments{"seconds_whose_frames_no_counter_holds", {"--headless", "--seconds", "1.6e17"}, "--seconds"},
        RefusedArguments{"seconds_far_past_any_counter", {"--headless", "--seconds", "1e300"}, "--seconds"},
        RefusedArguments{"seconds_that_are_no_number", {"--headless", "--seconds", "inf"}, "--seconds"},
        RefusedArguments{"no_seconds", {"--headless", "--seconds", "0"}, "--seconds"},
        RefusedArguments{"negative_seconds", {"--headless", "--seconds", "-1"}, "--seconds"},
        RefusedArguments{"frames_past_the_counter", {"--headless", "--frames", "9223372036854775808"}, "--frames"},
        RefusedArguments{"no_frames", {"--headless", "--frames", "0"}, "--frames"},
        RefusedArguments{"frames_in_words", {"--headless", "--frames", "ten"}, "--frames"},
        RefusedArguments{"both_lengths", {"--headless", "--frames", "10", "--seconds", "1"}, "cannot be given together"},
        RefusedArguments{"an_empty_scene", {"--headless", "--scene", ""}, "--scene needs a value"},
        RefusedArguments{"an_empty_data_folder", {"--data-dir", ""}, "--data-dir needs a value"},
        RefusedArguments{"an_empty_report", {"--headless", "--report", ""}, "--report needs a value"},
        RefusedArguments{"an_empty_input", {"--headless", "--input", ""}, "--input needs a value"},
        RefusedArguments{"a_missing_value", {"--scene"}, "--scene needs a value"},
        RefusedArguments{"a_flag_for_a_value", {"--scene", "--headless"}, "--scene needs a value"},
        RefusedArguments{"full_screen_without_a_window", {"--headless", "--fullscreen"}, "--fullscreen"},
        RefusedArguments{"an_unknown_option", {"--bogus"}, "unknown option --bogus"},
        RefusedArguments{"a_stray_word", {"play"}, "unexpected argument 'play'"},
        RefusedArguments{"a_flag_twice", {"--headless", "--headless"}, "given twice"},
        RefusedArguments{"a_negative_seed", {"--seed", "-4"}, "--seed"},
        RefusedArguments{"a_seed_past_64_bits", {"--seed", "18446744073709551616"}, "--seed"},
        RefusedArguments{"half_a_window", {"--window", "12x"}, "--window"},
        RefusedArguments{"a_tiny_window", {"--window", "12x12"}, "--window"},
        RefusedArguments{"a_window_past_an_8k_screen", {"--headless", "--window", "16384x16384"}, "to 7680x4320"},
        RefusedArguments{"a_window_wider_than_an_8k_screen", {"--window", "7681x64"}, "to 7680x4320"},
        RefusedArguments{"a_window_square_past_an_8k_screen", {"--window", "4321x4321"}, "to 7680x4320"},
        RefusedArguments{"a_number_for_a_language", {"--lang", "123"}, "--lang"},
        RefusedArguments{"a_screenshot_that_is_no_png", {"--headless", "--screenshot", "shot.jpg"}, "--screenshot"},
        RefusedArguments{"a_screenshot_named_only_png", {"--headless", "--screenshot", ".png"}, "--screenshot"},
        RefusedArguments{"a_moment_without_a_screenshot", {"--headless", "--at", "2"}, "--at goes with --screenshot"},
        RefusedArguments{"a_moment_past_the_runs_end",
                         {"--headless", "--seconds", "2", "--screenshot", "shot.png", "--at", "2.5"},
                         "--at 2.5 is past the end of the run (2 s)"},
        RefusedArguments{"a_moment_past_the_default_run", {"--headless", "--screenshot", "shot.png", "--at", "61"},
                         "past the end of the run (60 s)"},
        RefusedArguments{"sound_that_is_no_wav", {"--headless", "--audio-out", "run.mp3"}, "--audio-out"},
        RefusedArguments{"sound_in_a_window", {"--audio-out", "run.wav"}, "--audio-out goes with --headless"},
        RefusedArguments{"input_in_a_window", {"--input", "moves.txt"}, "--input goes with --headless"},
        RefusedArguments{"a_draw_scale_below_half", {"--draw-scale", "0.4"}, "--draw-scale takes auto or a share"},
        RefusedArguments{"a_draw_scale_above_the_window", {"--draw-scale", "1.5"}, "--draw-scale"},
        RefusedArguments{"a_draw_scale_in_words", {"--draw-scale", "half"}, "--draw-scale"},
        RefusedArguments{"a_draw_scale_headless", {"--headless", "--draw-scale", "0.7"}, "--draw-scale needs a window"},
        RefusedArguments{"a_control_character_shown_as_a_question_mark", {"--bo\ngus"}, "--bo?gus"},
        RefusedArguments{"a_pack_server_in_plain_http_far_away", {"--pack-server", "http://pack.example.org"},
                         "plain http is only for this machine"},
        RefusedArguments{"a_pack_server_with_a_path", {"--pack-server", "https://pack.example.org/v1"}, "--pack-server"},
        RefusedArguments{"a_pack_server_that_is_no_address", {"--pack-server", "pack"}, "--pack-server takes"}),
    test_support::ByCaseName{});

TEST(CommandLine, help_is_asked_for_by_name_whatever_comes_with_it) {
  // The last case holds an option that would be refused by itself. Help still wins, and no options
  // are returned, so nothing can be launched from such a line.
  for (const auto& args : {std::vector<const char*>{"--help"}, {"-h"}, {"--headless", "--bogus", "--help"}}) {
    const launcher::CommandLine parsed = launcher::parseCommandLine(Words(args));
    EXPECT_TRUE(parsed.bHelp);
    EXPECT_FALSE(parsed.options);
  }
  EXPECT_NE(std::string(launcher::kUsage).find("--headless"), std::string::npos);
}

TEST(CommandLine, a_whole_headless_launch_is_read_as_asked) {
  const launcher::CommandLine parsed = launcher::parseCommandLine(
      Words({"--headless", "--scene", "InfiniteRun", "--seconds", "7200", "--autopilot", "--seed", "18446744073709551615",
             "--report", "-", "--window", "640x360", "--data-dir", "saves", "--lang", "pt-BR"}));
  ASSERT_TRUE(parsed.options) << parsed.error;
  const launcher::LaunchOptions& o = *parsed.options;
  EXPECT_TRUE(o.headless && o.autopilot && !o.fullscreen);
  EXPECT_EQ(o.scene, "InfiniteRun");
  // 2^64 - 1 is the largest seed an unsigned 64-bit number holds; the refusal table has the next
  // one up.
  EXPECT_EQ(*o.seed, 18446744073709551615u);
  // The dash is kept as given, not turned into a path; reportOverwritesKeptFile is later expected
  // to accept it as it stands.
  EXPECT_EQ(*o.report, "-");
  EXPECT_EQ(o.windowWidth, 640);
  EXPECT_EQ(o.dataDir, "saves");
  EXPECT_EQ(o.language, "pt-BR");
  // 7200 s * 60 frames a second.
  EXPECT_EQ(launcher::headlessFrameCount(o), 432000);
}

TEST(CommandLine, a_window_may_be_as_large_as_an_8k_screen_either_way_round) {
  // The limit applies to the longer and the shorter side, whichever is the width, so the portrait
  // size passes. The 64x64 case is accepted where the table's 12x12 is not.
  for (const auto& [size, width, height] :
       {std::tuple{"7680x4320", 7680, 4320}, std::tuple{"4320x7680", 4320, 7680}, std::tuple{"64x64", 64, 64}}) {
    SCOPED_TRACE(size);
    const launcher::CommandLine parsed = launcher::parseCommandLine(Words({"--headless", "--window", size}));
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->windowWidth, width);
    EXPECT_EQ(parsed.options->windowHeight, height);
  }
}

TEST(CommandLine, the_window_draws_at_the_scale_set_or_chooses_it) {
  const launcher::CommandLine fixed = launcher::parseCommandLine(Words({"--draw-scale", "0.75", "--window", "1920x1080"}));
  ASSERT_TRUE(fixed.options) << fixed.error;
  EXPECT_FLOAT_EQ(*fixed.options->drawScale, 0.75f);
  const launcher::CommandLine chosen = launcher::parseCommandLine(Words({"--draw-scale", "auto"}));
  ASSERT_TRUE(chosen.options) << chosen.error;
  // An empty drawScale means that the window chooses. The word auto and leaving the option out
  // give the same result, so code that uses the options cannot tell them apart.
  EXPECT_FALSE(chosen.options->drawScale);
  EXPECT_FALSE(launcher::parseCommandLine({}).options->drawScale) << "chosen unless set";
}

TEST(CommandLine, the_pack_server_is_taken_over_https_or_on_this_machine) {
  for (const char* server : {"https://pack.example.org", "http://127.0.0.1:8787", "http://localhost:9000/"}) {
    const launcher::CommandLine parsed = launcher::parseCommandLine(Words({"--headless", "--pack-server", server}));
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->packServer, server);
  }
  EXPECT_FALSE(launcher::parseCommandLine(Words({"--headless"})).options->packServer);
}

TEST(CommandLine, a_screenshot_at_the_runs_last_moment_is_taken_then) {
  const launcher::CommandLine parsed =
      launcher::parseCommandLine(Words({"--headless", "--frames", "120", "--screenshot", "shot.png", "--at", "2"}));
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(*parsed.options->screenshotAt, 2);
}

TEST(CommandLine, the_longest_run_asked_for_still_counts_its_frames) {
  const launcher::CommandLine parsed = launcher::parseCommandLine(Words({"--headless", "--seconds", "1.5e17"}));
  ASSERT_TRUE(parsed.options) << parsed.error;
  // 1.5e17 * 60 = 9e18, which still fits a signed 64-bit count; the table's 1.6e17 does not.
  EXPECT_EQ(launcher::headlessFrameCount(*parsed.options), 9000000000000000000);
  const launcher::CommandLine tiny = launcher::parseCommandLine(Words({"--headless", "--seconds", "0.001"}));
  // 0.001 s is 0.06 of a frame, which would otherwise come to none.
  EXPECT_EQ(launcher::headlessFrameCount(*tiny.options), 1) << "a run plays at least one frame";
}

TEST(ReportDestination, never_a_file_the_game_keeps_whatever_the_path_says) {
  const platform_test::TempFolder folder;
  const platform_test::TempFolder elsewhere;
  const std::vector<std::string> kept = game::GameAssembly::keptFileNames();
  // Of the kept names used below, only this file and its repaired copy are made. The other names
  // inside the folder must be refused although nothing exists there yet, so the check cannot rest
  // on finding a file.
  platform_test::writeBytes(folder / "prefs.json", "{}");
  platform_test::writeBytes(folder / "prefs.json.AppData.repaired-20270101T000000Z", "{}");
  std::filesystem::create_symlink(folder / "prefs.json", folder / "link.json");
  // Links that lead, one after the other or not, to kept files not made yet.
  std::filesystem::create_symlink(folder / "pack.json", elsewhere / "to-pack.json");
  // This target is relative and is resolved from the link's own folder: to-to-pack.json leads to
  // to-pack.json, which leads to pack.json in the data folder. Since that last file does not
  // exist, the chain has to be followed without a real file at its end.
  std::filesystem::create_symlink("to-pack.json", elsewhere / "to-to-pack.json");
  // Going up one level and down again works only because both temporary folders have the same
  // parent.
  std::filesystem::create_symlink("../" + folder.path().filename().string() + "/analytics.jsonl",
                                  elsewhere / "relative.json");
  std::filesystem::create_directory_symlink(folder.path(), elsewhere / "data");
  // A hard link is a second name for the same file, so no amount of resolving the path shows the
  // connection; the files themselves must be compared. It needs prefs.json to exist already.
  std::filesystem::create_hard_link(folder / "prefs.json", elsewhere / "hard.json");
  const std::string data = folder.path().string();
  const std::string other = elsewhere.path().string();
  for (const std::string& report :
       {data + "/prefs.json", data + "/./prefs.json", data + "/../" + folder.path().filename().string() + "/prefs.json",
        data + "/link.json", data + "/analytics.jsonl", data + "/tundrel.lock", data + "/notifications.bin",
        data + "/pack-queue.json", data + "/prefs.json.AppData.repaired-20270101T000000Z",
        data + "/prefs.json.corrupt-20270202T000000Z", data + "/prefs.json.tmp-123", other + "/to-pack.json",
        other + "/to-to-pack.json", other + "/relative.json", other + "/data/prefs.json", other + "/hard.json"}) {
    SCOPED_TRACE(report);
    // Any non-empty text is a refusal; an empty one means the report may go there.
    EXPECT_NE(launcher::reportOverwritesKeptFile(report, folder.path(), kept), "");
  }
  // These are near misses that must stay allowed: a name that begins like a kept copy but has no
  // repaired part, a kept name in another folder, and an ordinary name reached through the folder
  // link.
  for (const std::string& report : {std::string("-"), data + "/report.json", data + "/prefs.json.AppData",
                                    other + "/prefs.json", other + "/data/report.json"}) {
    SCOPED_TRACE(report);
    EXPECT_EQ(launcher::reportOverwritesKeptFile(report, folder.path(), kept), "");
  }
}

TEST(OutputDestination, what_cannot_be_written_is_said_before_the_run_and_nothing_is_made) {
  const platform_test::TempFolder folder;
  std::filesystem::create_directory(folder / "a folder");
  // The link exists but its target's folder does not. The reason expected below names the target's
  // folder, not the one the link is in, so the link has to be followed first.
  std::filesystem::create_symlink(folder / "missing/shot.png", folder / "dangling.png");
  const std::string base = folder.path().string();
  const struct {
    std::string path;
    std::string why;
  } cases[] = {
      {base + "/report.json", ""},
      {"/dev/null", ""},
      {base + "/a folder", "it is a folder"},
      {base + "/missing/shot.png", "there is no folder " + base + "/missing"},
      {base + "/dangling.png", "there is no folder " + base + "/missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // An empty reason means the path can be written to. /dev/null passes although it is no regular
    // file, so only folders and missing parents are refused here.
    EXPECT_EQ(launcher::whyCannotWrite(c.path), c.why);
  }
  // This path was just reported as writable, so the check must not have tried it out by creating
  // the file.
  EXPECT_FALSE(std::filesystem::exists(folder / "report.json"));
}

}  // namespace
