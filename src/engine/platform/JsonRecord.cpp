#include "engine/platform/JsonRecord.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine {

std::string compactJsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace json_record_detail {

double shortestDecimalOf(float value) {
  const double exact = value;
  if (!std::isfinite(value)) return exact;
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  double shortest = exact;
  std::from_chars(digits, written.ptr, shortest);
  // Rounding the digits to a double and then to a float can, for a rare
  // float, land on its neighbour; that one keeps its exact, longer form.
  return static_cast<float>(shortest) == value ? shortest : exact;
}

bool parseObject(std::string_view text, nlohmann::json& object) {
  object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (object.is_discarded() || !object.is_object()) {
    Log::warning("[JsonRecord] the text is not a JSON object; the record keeps its values");
    return false;
  }
  return true;
}

void warnFieldKept(const std::string& fieldPath, const nlohmann::json& value) {
  Log::warning("[JsonRecord] \"" + fieldPath + "\" holds a JSON " + std::string(value.type_name()) +
               " that does not fit the field; it keeps its value");
}

}  // namespace json_record_detail
}  // namespace engine
