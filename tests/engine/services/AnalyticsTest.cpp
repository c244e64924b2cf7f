/*
 * Checks how the analytics service stores the events it is sent. Built without a data folder, it
 * keeps them in memory, where a test reads them back; built with one, it appends JSON lines to
 * analytics.jsonl and the memory list stays empty. The event count goes up in both cases, even
 * when the write fails. The last test looks the service up through an engine's world, the way game
 * code reaches it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/services/Analytics.h"

namespace engine {
namespace {

TEST(Analytics, kept_in_memory_events_carry_their_name_and_values_in_order) {
  Analytics analytics;
  analytics.customEvent("On_Classic_NewTerritory", {{"iLev", 3}, {"Time", 61.5f}});
  analytics.customEvent("StartTutorial");

  // A wrong size ends the test here, before the indexing below could read past the end of the
  // list.
  ASSERT_EQ(analytics.keptEvents().size(), 2u);
  const AnalyticsEvent& territory = analytics.keptEvents()[0];
  EXPECT_EQ(territory.name, "On_Classic_NewTerritory");
  ASSERT_EQ(territory.values.size(), 2u);
  EXPECT_EQ(territory.values[0], (std::pair<std::string, AnalyticsValue>{"iLev", 3}));
  // 61.5 has an exact binary form, so the float can be compared without a tolerance.
  EXPECT_EQ(territory.values[1], (std::pair<std::string, AnalyticsValue>{"Time", 61.5f}));
  EXPECT_TRUE(analytics.keptEvents()[1].values.empty());
  EXPECT_EQ(analytics.eventCount(), 2u);
}

TEST(Analytics, standard_events_name_their_action_or_tutorial_only_when_given_one) {
  struct Case {
    const char* name;
    void (*send)(Analytics&);
    const char* event;
    AnalyticsValues values;
  };
  // The expected values also fix the order: an action id goes in front of the caller's own values,
  // and an empty one adds no entry at all.
  const Case cases[] = {
      {"first interaction without an action", [](Analytics& a) { a.firstInteraction("", {{"v", "1.2"}}); },
       "first_interaction", {{"v", "1.2"}}},
      {"first interaction with an action", [](Analytics& a) { a.firstInteraction("launch", {{"v", "1.2"}}); },
       "first_interaction", {{"action_id", "launch"}, {"v", "1.2"}}},
      {"tutorial start", [](Analytics& a) { a.tutorialStart(); }, "tutorial_start", {}},
      {"tutorial complete", [](Analytics& a) { a.tutorialComplete("in game"); }, "tutorial_complete",
       {{"tutorial_id", "in game"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, so one kept event is the right number every time.
    Analytics analytics;
    c.send(analytics);
    ASSERT_EQ(analytics.keptEvents().size(), 1u);
    EXPECT_EQ(analytics.keptEvents()[0].name, c.event);
    EXPECT_EQ(analytics.keptEvents()[0].values, c.values);
  }
}

TEST(Analytics, with_a_data_folder_each_event_is_one_json_line_of_analytics_jsonl) {
  platform_test::TempFolder folder;
  Analytics analytics{DataFolder(folder.path())};
  analytics.customEvent("On_Classic_Start", {{"n", 4}});
  analytics.customEvent("UIMenuTab", {{"Name", "Tabs"}, {"Tab", "Goals"}});

  EXPECT_TRUE(analytics.keptEvents().empty());
  EXPECT_EQ(analytics.eventCount(), 2u);
  std::istringstream lines(platform_test::bytesOf(folder / "analytics.jsonl"));
  std::vector<nlohmann::json> events;
  // With exceptions turned off, a line that is not JSON becomes a discarded value instead of
  // throwing out of the loop.
  for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line, nullptr, false));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "On_Classic_Start");
  EXPECT_EQ(events[0]["values"], nlohmann::json::parse(R"({"n":4})"));
  // The time differs on each run, so only its type is checked.
  EXPECT_TRUE(events[0]["utc"].is_string());
  EXPECT_EQ(events[1]["values"], nlohmann::json::parse(R"({"Name":"Tabs","Tab":"Goals"})"));
}

TEST(Analytics, an_event_that_cannot_be_written_is_an_error_and_still_counts) {
  platform_test::TempFolder folder;
  // This subfolder is never created, so the file cannot be opened for writing.
  Analytics analytics{DataFolder(folder / "missing")};
  analytics.customEvent("BtnMoreGames");
  EXPECT_EQ(Log::errorCount(), 1u);
  EXPECT_EQ(analytics.eventCount(), 1u);
}

// A named pipe would hold the game until something read it; a folder can take no line.
TEST(Analytics, a_file_that_is_no_regular_file_is_never_waited_on_and_said_once) {
  for (const char* standIn : {"a named pipe", "a folder"}) {
    SCOPED_TRACE(standIn);
    platform_test::TempFolder folder;
    const std::filesystem::path file = folder / "analytics.jsonl";
    if (std::string_view(standIn) == "a folder") {
      std::filesystem::create_directory(file);
    } else {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    }
    // Both passes share one process and one error counter, so the second pass must measure from
    // what the first left behind.
    const auto errorsBefore = Log::errorCount();
    Analytics analytics{DataFolder(folder.path())};
    // Five events give one error but a count of five: the failure is reported once, while counting
    // goes on.
    for (int event = 0; event < 5; ++event) analytics.customEvent("On_Classic_Start", {{"n", event}});
    EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
    EXPECT_EQ(analytics.eventCount(), 5u);
  }
}

TEST(Analytics, a_world_reaches_the_analytics_its_engine_was_given) {
  Engine engine;
  EXPECT_EQ(engine.world().service<Analytics>(), nullptr);
  Analytics analytics;
  engine.services().provide(analytics);
  // Comparing addresses shows that the world hands out the very object provided, not a copy.
  EXPECT_EQ(engine.world().service<Analytics>(), &analytics);
  engine.services().withdraw(analytics);
  EXPECT_EQ(engine.world().service<Analytics>(), nullptr);
}

}  // namespace
}  // namespace engine
