/*
 * Records game events, either in memory or as one JSON line each at the end of a file, depending
 * on whether the file path is empty. The public calls all end in send, the standard ones by way of
 * standardEvent, which puts their id ahead of the other values. send counts the event and then
 * keeps it or passes it to append, which opens and closes the file for each event, so no
 * descriptor stays open between two of them.
 */
#include "engine/services/Analytics.h"

#include <unistd.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRecord.h"

namespace engine {
namespace {

// Values stay in the order given. A name given twice keeps its first place but takes the later
// value.
nlohmann::ordered_json jsonOf(const AnalyticsValues& values) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [name, value] : values) {
    std::visit([&object, &name](const auto& v) { object[name] = v; }, value);
  }
  return object;
}

}  // namespace

Analytics::Analytics(const DataFolder& folder) : m_File(folder.pathOf(kFileName)) {}

void Analytics::customEvent(std::string_view name, AnalyticsValues values) { send(name, std::move(values)); }

void Analytics::firstInteraction(std::string_view actionId, AnalyticsValues data) {
  standardEvent(kFirstInteraction, kActionId, actionId, std::move(data));
}

void Analytics::tutorialStart(std::string_view tutorialId) {
  standardEvent(kTutorialStart, kTutorialId, tutorialId, {});
}

void Analytics::tutorialComplete(std::string_view tutorialId) {
  standardEvent(kTutorialComplete, kTutorialId, tutorialId, {});
}

void Analytics::standardEvent(std::string_view name, std::string_view idKey, std::string_view id,
                              AnalyticsValues values) {
  // An empty id adds no value. Otherwise firstInteraction("jump", {{"n", 3}}) gives
  // {"action_id":"jump","n":3}.
  if (!id.empty()) values.insert(values.begin(), {std::string(idKey), std::string(id)});
  send(name, std::move(values));
}

void Analytics::send(std::string_view name, AnalyticsValues values) {
  // Counted before the write, so eventCount includes events the file did not take.
  ++m_EventCount;
  AnalyticsEvent event{std::string(name), std::move(values)};
  if (m_File.empty()) {
    m_KeptEvents.push_back(std::move(event));
  } else {
    append(event);
  }
}

void Analytics::append(const AnalyticsEvent& event) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["event"] = event.name;
  line["utc"] = compactUtcTime(std::chrono::system_clock::now());
  line["values"] = jsonOf(event.values);
  if (m_bFileRefused) return;
  std::string why;
  const int descriptor = openRegularFileToAppend(m_File, why);
  if (descriptor < 0) {
    // Said once: whatever stands in the file's place would be refused at every event.
    Log::error("[Analytics] cannot write to " + m_File.string() + ": " + why + "; no more events are written");
    m_bFileRefused = true;
    return;
  }
  const std::string text = compactJsonText(line) + "\n";
  const bool bWritten = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // close comes first in the test so that it also runs after a failed or short write. Such a
  // failure leaves m_bFileRefused alone, so the next event tries the file again.
  if (::close(descriptor) != 0 || !bWritten) {
    Log::error("[Analytics] cannot write the event " + event.name + " to " + m_File.string());
  }
}

}  // namespace engine
