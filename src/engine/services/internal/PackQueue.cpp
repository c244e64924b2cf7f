/*
 * Translates the waiting reports to and from a JSON file of the form {"reports": [...]}. Load
 * judges each entry by itself through ReportOf, and Save writes the whole list anew through
 * JsonOf. These two must agree on field names and types, or reports saved in one run cannot be
 * read in the next. The list itself belongs to the caller.
 */
#include "engine/services/internal/PackQueue.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/services/internal/PackIdentity.h"

namespace engine {
namespace {

// A queue of a long time offline stays far below this.
constexpr std::size_t kMostFileBytes = std::size_t{4} << 20;
constexpr std::size_t kReportIdHex = 32;

// The score field decides which kind an entry is, so it is looked for first; without it, all four
// fields of an achievement must be there with the right types.
std::optional<PackReport> ReportOf(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto report = entry.find("report");
  if (report == entry.end() || !report->is_string() || !PackIdentity::IsHex(report->get<std::string>(), kReportIdHex)) {
    return std::nullopt;
  }
  PackReport read;
  read.Report = report->get<std::string>();
  if (const auto score = entry.find("score"); score != entry.end()) {
    // The size must be 2, for report and score: an entry that also has achievement fields is
    // neither kind and is refused.
    if (!score->is_number_integer() || entry.size() != 2) return std::nullopt;
    read.Score = score->get<long long>();
    return read;
  }
  const auto achievement = entry.find("achievement");
  const auto revealed = entry.find("revealed");
  const auto unlocked = entry.find("unlocked");
  const auto steps = entry.find("steps");
  if (achievement == entry.end() || !achievement->is_string() || revealed == entry.end() || !revealed->is_boolean() ||
      unlocked == entry.end() || !unlocked->is_boolean() || steps == entry.end() || !steps->is_number_integer()) {
    return std::nullopt;
  }
  // Read in the wider type first, so that a count such as 2147483648, one more than a 32-bit int
  // holds, is refused below instead of turning into another number.
  const long long stepCount = steps->get<long long>();
  read.Achievement = achievement->get<std::string>();
  // The name later becomes part of a request's path, so one with a slash or a space is refused
  // here.
  if (!PackQueue::IsServerName(read.Achievement) || stepCount < 0 || stepCount > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  read.bRevealed = revealed->get<bool>();
  read.bUnlocked = unlocked->get<bool>();
  read.Steps = static_cast<int>(stepCount);
  return read;
}

nlohmann::ordered_json JsonOf(const PackReport& report) {
  // These are exactly the two fields ReportOf allows for a score; a third would make the entry
  // unreadable.
  if (report.IsScore()) return {{"report", report.Report}, {"score", *report.Score}};
  return {{"report", report.Report},
          {"achievement", report.Achievement},
          {"revealed", report.bRevealed},
          {"unlocked", report.bUnlocked},
          {"steps", report.Steps}};
}

}  // namespace

std::vector<PackReport> PackQueue::Load(const std::filesystem::path& file) {
  std::string content;
  if (readRegularFile(file, content, kMostFileBytes) != FileRead::Read) return {};
  const nlohmann::json json = nlohmann::json::parse(content, nullptr, false);
  // Broken JSON is parsed as a discarded value, which is no object, so it ends up on the same path
  // as a missing list.
  const auto entries = json.is_object() ? json.find("reports") : json.end();
  std::vector<PackReport> reports;
  std::size_t unread = 0;
  if (entries == json.end() || !entries->is_array()) {
    // With no list to count entries in, the whole file counts as one unread part.
    unread = 1;
  } else {
    for (const nlohmann::json& entry : *entries) {
      if (std::optional<PackReport> report = ReportOf(entry)) {
        reports.push_back(std::move(*report));
      } else {
        ++unread;
      }
    }
  }
  if (unread > 0) {
    // The copy is made now because the next Save replaces the file with the readable reports
    // alone.
    const std::filesystem::path copy = keepCopyBeside(file, "unreadable", content);
    Log::error("[Pack] " + std::to_string(unread) + " part(s) of the reports waiting in " + file.string() +
               " cannot be read; " + std::to_string(reports.size()) + " report(s) are kept" +
               (copy.empty() ? std::string() : ", and the file's bytes in " + copy.string()));
  }
  return reports;
}

// The order given is the order written, so the oldest report is still first after a restart. An
// empty list is written as an empty array, which Load takes without an error.
bool PackQueue::Save(const std::filesystem::path& file, const std::vector<PackReport>& reports, std::string& failure) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const PackReport& report : reports) entries.push_back(JsonOf(report));
  const nlohmann::ordered_json json = {{"reports", entries}};
  std::string warning;
  return writeFileAtomically(file, json.dump(2) + "\n", failure, warning);
}

// The cast matters: isalnum is undefined for the negative values a plain char can have, as in
// UTF-8 text.
bool PackQueue::IsServerName(const std::string& name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
  });
}

}  // namespace engine
