// Scripted input: what an --input file may say, what it may not, and that a
// scripted controller reaches the game through the platform as a real one does.

#include "engine/input/InputScript.h"
#include "support/CaseNames.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

using engine::InputScript;
using Action = engine::InputScript::Action;

struct AcceptedLine {
  const char* name;
  const char* line;
  Action action;
};

class AcceptedScriptLine : public ::testing::TestWithParam<AcceptedLine> {};

TEST_P(AcceptedScriptLine, reads_as_its_event) {
  std::string error;
  const auto script = InputScript::parse(GetParam().line, error);
  // Stops here on a refused line, because the checks below read through the optional.
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events().size(), 1u);
  EXPECT_EQ(script->events()[0].action, GetParam().action);
}

// Each line is a time, a kind of event and its details. After "pad" the next word decides: A and
// DpadLeft are buttons and take down or up, LeftX and LeftY are axes and take a number, with -1
// still inside the range.
INSTANTIATE_TEST_SUITE_P(
    Lines, AcceptedScriptLine,
    ::testing::Values(AcceptedLine{"a_press", "1.5 down 960 700", Action::Down},
                      AcceptedLine{"a_key", "3 key Return", Action::Key},
                      AcceptedLine{"a_pad_button_down", "4 pad A down", Action::PadButton},
                      AcceptedLine{"a_pad_dpad_up", "4 pad DpadLeft up", Action::PadButton},
                      AcceptedLine{"a_pad_axis", "5 pad LeftX 0.8", Action::PadAxis},
                      AcceptedLine{"a_pad_axis_full_tilt", "5 pad LeftY -1", Action::PadAxis},
                      AcceptedLine{"a_pad_plugged_in", "0 pad connect PlayStation", Action::PadConnect},
                      AcceptedLine{"a_pad_pulled_out", "9 pad disconnect", Action::PadDisconnect}),
    test_support::ByCaseName());

struct RefusedLine {
  const char* name;
  const char* line;
  // A fragment that must appear somewhere in the message, not the whole message.
  const char* why;
};

class RefusedScriptLine : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(RefusedScriptLine, is_refused_naming_its_line_and_the_fault) {
  std::string error;
  EXPECT_FALSE(InputScript::parse(std::string("# a comment\n") + GetParam().line, error));
  EXPECT_TRUE(error.starts_with("line 2: ")) << error;
  EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedScriptLine,
    ::testing::Values(RefusedLine{"an_unknown_button", "1 pad Z down", "unknown controller button or axis 'Z'"},
                      RefusedLine{"a_button_neither_down_nor_up", "1 pad A held", "expected pad A down or up"},
                      RefusedLine{"an_axis_past_full_tilt", "1 pad LeftX 1.5", "not a number in [-1, 1]"},
                      RefusedLine{"an_axis_not_a_number", "1 pad LeftX far", "not a number in [-1, 1]"},
                      RefusedLine{"an_unknown_style", "1 pad connect Dreamcast", "unknown controller style"},
                      RefusedLine{"a_bare_pad", "1 pad", "expected pad BUTTON"},
                      RefusedLine{"an_unknown_key", "1 key F5", "unknown key 'F5'"}),
    test_support::ByCaseName());

// What a message quotes of a script is outside text: one short line however
// long the script's line, with its control bytes escaped.
TEST(RefusedScriptMessage, is_one_short_printable_line) {
  // 10 << 20 is 10,485,760 characters; with the "1 " put in front the line has the 10,485,762
  // bytes that the message reports.
  const std::string huge(10 << 20, 'x');
  // Words are cut after 32 characters and marked with "...". The line itself is quoted whole when
  // short, as with the 46 characters of the last case, and replaced by its size when huge. Control
  // bytes become text such as \x1b and \x07 in both places.
  const struct {
    const char* name;
    std::string line;
    std::string expected;
  } cases[] = {
      {"control bytes", "1 key \x1b[31mF5\a", "line 1: unknown key '\\x1b[31mF5\\x07': '1 key \\x1b[31mF5\\x07'"},
      {"a line of ten megabytes", "1 " + huge,
       "line 1: unknown event '" + std::string(32, 'x') + "...' (a line of 10485762 bytes)"},
      {"a long word in a short line", "1 key " + std::string(40, 'k'),
       "line 1: unknown key '" + std::string(32, 'k') + "...': '1 key " + std::string(40, 'k') + "'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(InputScript::parse(c.line, error));
    EXPECT_EQ(error, c.expected);
  }
}

// Read through the one reader of regular files: nothing else is waited on or read to its end.
TEST(ScriptFile, only_a_regular_file_of_a_scripts_size_is_read) {
  platform_test::TempFolder folder;
  platform_test::writeBytes(folder / "run.txt", "1 down 5 5\n2 up 5 5\n");
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a loader
  // that did not check the kind of file first would hang the test.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  {
    std::ofstream tooLong(folder / "too-long.txt", std::ios::binary);
    // Writing one byte at offset kMaxFileBytes makes the file one byte larger than the limit
    // without having to write out all its contents.
    tooLong.seekp(InputScript::kMaxFileBytes);
    tooLong.put('\n');
  }
  // /dev/zero never ends, so it too has to be refused by its kind, not by reading until a limit is
  // found.
  const struct {
    std::string file;
    std::string error;  // empty when the script is read
  } cases[] = {
      {(folder / "run.txt").string(), ""},
      {"/dev/zero", "cannot read /dev/zero: it is not a regular file"},
      {(folder / "pipe").string(), "cannot read " + (folder / "pipe").string() + ": it is not a regular file"},
      {folder.path().string(), "cannot read " + folder.path().string() + ": it is not a regular file"},
      {(folder / "too-long.txt").string(),
       "cannot read " + (folder / "too-long.txt").string() + ": it is larger than 16777216 bytes"},
      {(folder / "missing.txt").string(), "cannot read " + (folder / "missing.txt").string() + ": there is no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    const std::optional<InputScript> script = InputScript::load(c.file, error);
    EXPECT_EQ(error, c.error);
    // A script comes back exactly when the error is left empty; load must never give both or
    // neither.
    EXPECT_EQ(script.has_value(), c.error.empty());
    if (script) {
      EXPECT_EQ(script->events().size(), 2u);
    }
  }
}

TEST(ScriptedController, only_a_script_with_controller_lines_plays_a_controller) {
  std::string error;
  // Touch and key events alone do not count; a single pad line is enough.
  EXPECT_FALSE(InputScript::parse("1 down 5 5\n2 key Space\n", error)->drivesController());
  EXPECT_TRUE(InputScript::parse("1 down 5 5\n2 pad A down\n", error)->drivesController());
}

class ScriptedControllerPlay : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Built on the engine and declared after it, so it is also destroyed before it.
  engine::InputSystem input{engine};

  // Plays the events due up to the given script time, that time included, then runs one frame so
  // that the checks see the result. Calls must go forward in time.
  void play(InputScript& script, double until) {
    script.playUntil(until, input, {1920, 1080});
    engine.runFrame(1.0 / 60.0);
  }
};

TEST_F(ScriptedControllerPlay, its_buttons_and_stick_come_back_through_the_platform_as_a_real_controllers_do) {
  ASSERT_TRUE(input.openControllers({}));
  std::string error;
  auto script = InputScript::parse("0 pad connect PlayStation\n0.1 pad A down\n0.2 pad A up\n0.3 pad LeftY 1\n", error);
  ASSERT_TRUE(script) << error;
  // The connect event at time 0 is already due, so the controller is there after this frame.
  play(*script, 0);
  EXPECT_EQ(input.controllerCount(), 1);
  play(*script, 0.1);
  // The A button also counts as the general press, which the release at 0.2 ends again.
  EXPECT_TRUE(input.isPressed());
  EXPECT_TRUE(input.wasPadButtonPressed(engine::PadButton::A));
  EXPECT_EQ(input.lastInputDevice(), engine::InputDevice::Controller);
  EXPECT_EQ(input.lastPadStyle(), engine::PadStyle::PlayStation);
  play(*script, 0.2);
  EXPECT_FALSE(input.isPressed());
  play(*script, 0.3);
  // A positive LeftY means down, as SDL has it for controller axes.
  EXPECT_TRUE(input.wasNavigated(engine::Navigation::Down));
}

// The mappings file's lines are the community's format: a device's id, its name, its buttons.
TEST_F(ScriptedControllerPlay, a_mapping_file_in_the_data_folder_is_read_and_one_with_none_is_said_and_skipped) {
  // The id that opens the line in good.txt and is used below to ask SDL for the mapping, so the
  // two must stay the same.
  constexpr const char* kDevice = "03000000d11800000190000000000000";
  platform_test::TempFolder folder;
  std::vector<std::string> warnings;
  // The listener holds a reference to the local warnings list, so it has to be removed before that
  // list goes out of scope. Each line is copied into a string because a string_view does not own
  // its text.
  engine::Log::setListener([&warnings](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  platform_test::writeBytes(folder / "good.txt", std::string(kDevice) +
                                                    ",Tundrel Test Pad,a:b0,b:b1,x:b2,y:b3,start:b7,"
                                                    "leftx:a0,lefty:a1,platform:Linux,\n");
  platform_test::writeBytes(folder / "bad.txt", "this is no mapping\n");
  ASSERT_TRUE(input.openControllers(folder / "good.txt"));
  // SDL returns a string the caller must release with SDL_free; the name is searched in a copy
  // made before that.
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(kDevice));
  ASSERT_NE(mapping, nullptr);
  EXPECT_NE(std::string(mapping).find("Tundrel Test Pad"), std::string::npos);
  SDL_free(mapping);
  EXPECT_TRUE(warnings.empty());

  engine::InputSystem second{engine};
  // A file without mappings is no failure: opening still succeeds, and the one warning is all that
  // tells of it.
  EXPECT_TRUE(second.openControllers(folder / "bad.txt"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("holds no controller mappings"), std::string::npos) << warnings[0];
  engine::Log::setListener({});
}

}  // namespace
