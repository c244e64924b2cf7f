/*
 * Does the record work that needs no knowledge of the record's type, for the templates of the
 * header. On writing, floats pass through shortestDecimalOf, writeOver may lay the result over a
 * stored object, and compactJsonText makes the text. On reading, parseObject comes first, then
 * noteOutcome gathers what was not taken as stored.
 */
#include "engine/platform/JsonRecord.h"

#include <charconv>


namespace engine {

std::string compactJsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace json_record_detail {

double shortestDecimalOf(float value) {
  const double exact = value;
  if (!std::isfinite(value)) return exact;
  // The digits come from the float, not from exact: 0.1f gives "0.1", which reads back as the
  // double 0.1.
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  double shortest = exact;
  std::from_chars(digits, written.ptr, shortest);
  // Rounding the digits to a double and then to a float can, for a rare
  // float, land on its neighbour; that one keeps its exact, longer form.
  return static_cast<float>(shortest) == value ? shortest : exact;
}

bool parseObject(std::string_view text, nlohmann::json& object, std::vector<std::string>& damage) {
  // Damage is gathered apart, so text that is no object leaves both object and damage untouched.
  std::vector<std::string> found;
  std::optional<nlohmann::json> read = readJson<nlohmann::json>(text, found);
  if (!read || !read->is_object()) return false;
  object = std::move(*read);
  damage.insert(damage.end(), found.begin(), found.end());
  return true;
}

// A stored value as the log shows it; a number past any double's range has
// no JSON form of its own.
std::string shownStored(const nlohmann::json& stored) {
  if (stored.is_number_float() && !std::isfinite(stored.get<double>())) return "a number past any double's range";
  return stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void noteOutcome(RecordReading& reading, ReadOutcome outcome, const std::string& path, const nlohmann::json& stored,
                 const nlohmann::ordered_json& taken) {
  const std::string field = "\"" + path + "\"";
  switch (outcome) {
    case ReadOutcome::Taken:
      return;
    case ReadOutcome::PutInRange:
      reading.problems.push_back(field + " held " + shownStored(stored) +
                                 ", outside its range: read as " + compactJsonText(taken));
      return;
    case ReadOutcome::NotTaken:
      reading.problems.push_back(field + " held a JSON " + std::string(stored.type_name()) +
                                 " that does not fit it: it keeps its value");
      break;
    case ReadOutcome::ListLeftOut:
      reading.problems.push_back(field + " keeps its value: a stored list is read whole or not at all");
      break;
  }
  // Reached only when the field kept its value. readValue compares the size of leftOut before and
  // after a list's elements, so one entry rejects the list, while an element put in range does
  // not.
  reading.leftOut.push_back(path);
}

void writeOver(nlohmann::ordered_json& stored, const nlohmann::ordered_json& record) {
  const bool bSameListLength = stored.is_array() && record.is_array() && stored.size() == record.size();
  if (stored.is_object() && record.is_object()) {
    // For a key not yet stored, stored[key] adds a null, which the last branch then replaces.
    for (const auto& [key, value] : record.items()) writeOver(stored[key], value);
  } else if (bSameListLength) {
    for (std::size_t index = 0; index < record.size(); ++index) writeOver(stored[index], record[index]);
  } else {
    stored = record;
  }
}

}  // namespace json_record_detail
}  // namespace engine
