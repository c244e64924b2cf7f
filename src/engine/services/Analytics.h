#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class DataFolder;

// A value an analytics event carries: a count, a measure or a label.
using AnalyticsValue = std::variant<int, float, std::string>;
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
  std::string name;
  AnalyticsValues values;
};

// Where the game tells what players do: custom events with named values, and
// the standard events of a player's first interactions and of a tutorial.
// With a data folder each event becomes one JSON object on its own line of
// "analytics.jsonl" there, e.g.
//   {"event":"On_Classic_Start","utc":"20240101T120000Z","values":{"n":3}}
// Without one, events are kept in memory (tests read them back).
//
// The assembly makes the service and provides it to its engine; code that
// sends events asks its world for it, and a tool or a test may run without one.
class Analytics {
 public:
  // The standard events' names, and the names of their standard values.
  static constexpr std::string_view kFirstInteraction = "first_interaction";
  static constexpr std::string_view kTutorialStart = "tutorial_start";
  static constexpr std::string_view kTutorialComplete = "tutorial_complete";
  static constexpr std::string_view kActionId = "action_id";
  static constexpr std::string_view kTutorialId = "tutorial_id";
  static constexpr std::string_view kFileName = "analytics.jsonl";

  // Keeps events in memory.
  Analytics() = default;
  // Appends events to "analytics.jsonl" in the folder.
  explicit Analytics(const DataFolder& folder);

  void customEvent(std::string_view name, AnalyticsValues values = {});
  // actionId names the interaction; an empty one is left out.
  void firstInteraction(std::string_view actionId, AnalyticsValues data = {});
  void tutorialStart(std::string_view tutorialId = {});
  void tutorialComplete(std::string_view tutorialId = {});

  std::size_t eventCount() const { return m_EventCount; }
  // The events sent so far, when they are kept in memory; empty otherwise.
  const std::vector<AnalyticsEvent>& keptEvents() const { return m_KeptEvents; }
  // The file events are written to; empty when they are kept in memory.
  const std::filesystem::path& file() const { return m_File; }

 private:
  void send(std::string_view name, AnalyticsValues values);
  void standardEvent(std::string_view name, std::string_view idKey, std::string_view id, AnalyticsValues values);
  void append(const AnalyticsEvent& event);

  std::filesystem::path m_File;
  // The file is not one events can be appended to (a named pipe, a folder):
  // said once, and no more events are written.
  bool m_bFileRefused = false;
  std::size_t m_EventCount = 0;
  std::vector<AnalyticsEvent> m_KeptEvents;
};

}  // namespace engine
