#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Stored data lives in plain records that describe their fields once, in the
// order they are to be written:
//
//   struct ScoreRecord {
//     int BestScore = 0;
//     std::vector<int> LastScores;
//
//     template <class Visitor>
//     void visitFields(Visitor& v) {
//       v("BestScore", BestScore);
//       v("LastScores", LastScores);
//     }
//   };
//
// toJson() and fromJson() below walk that description. A field may be a bool,
// an integer, a float or a double, a std::string, an enumeration (stored as
// its integer value), another record, or a std::vector of any of these.
// Floats and doubles that are not finite have no JSON form and are written as
// null.

// Compact JSON text (no spaces, no line breaks) of a value. Bytes that are
// not UTF-8 cannot be written as JSON; they become U+FFFD rather than stop
// the write.
std::string compactJsonText(const nlohmann::ordered_json& value);

namespace json_record_detail {

// Accepts any field: lets the concept below ask whether a type describes its fields.
struct AnyFieldVisitor {
  template <class Field>
  void operator()(std::string_view, Field&) {}
};

}  // namespace json_record_detail

template <class T>
concept JsonRecord = requires(T& record, json_record_detail::AnyFieldVisitor& visitor) {
  record.visitFields(visitor);
};

namespace json_record_detail {

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class Allocator>
inline constexpr bool kIsVector<std::vector<T, Allocator>> = true;

template <class T>
inline constexpr bool kUnsupportedField = false;

// The double whose shortest decimal form is the float's, so that 0.1f is
// written "0.1" (not "0.10000000149011612") and still reads back as 0.1f.
double shortestDecimalOf(float value);
// False, with a warning logged, when the text is not a JSON object.
bool parseObject(std::string_view text, nlohmann::json& object);
void warnFieldKept(const std::string& fieldPath, const nlohmann::json& value);

// ---- Writing

template <class T>
nlohmann::ordered_json toValue(const T& value);

class FieldWriter {
 public:
  template <class Field>
  void operator()(std::string_view name, const Field& field) {
    m_Object[std::string(name)] = toValue(field);
  }

  nlohmann::ordered_json takeObject() { return std::move(m_Object); }

 private:
  nlohmann::ordered_json m_Object = nlohmann::ordered_json::object();
};

template <class T>
nlohmann::ordered_json toValue(const T& value) {
  if constexpr (JsonRecord<T>) {
    // visitFields is written once, for reading and writing alike. The writer
    // only reads the fields it is handed, so walking a const record with it
    // changes nothing.
    FieldWriter writer;
    const_cast<T&>(value).visitFields(writer);
    return writer.takeObject();
  } else if constexpr (kIsVector<T>) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(toValue<typename T::value_type>(element));
    return array;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return shortestDecimalOf(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else {
    static_assert(kUnsupportedField<T>, "a record field must be bool, a number, std::string, an enumeration, "
                                        "a record or a std::vector of these");
  }
}

// ---- Reading

// Reads json into value when it has the right kind for it and returns true;
// else leaves value as it was and returns false. fieldPath names the value in
// warnings about the fields of a nested record.
template <class T>
bool readValue(const nlohmann::json& json, T& value, const std::string& fieldPath);

class FieldReader {
 public:
  FieldReader(const nlohmann::json& object, const std::string& path) : m_Object(object), m_Path(path) {}

  template <class Field>
  void operator()(std::string_view name, Field& field) {
    const auto found = m_Object.find(name);
    if (found == m_Object.end()) return;
    const std::string fieldPath = m_Path.empty() ? std::string(name) : m_Path + "." + std::string(name);
    if (!readValue(*found, field, fieldPath)) warnFieldKept(fieldPath, *found);
  }

 private:
  const nlohmann::json& m_Object;
  const std::string& m_Path;
};

template <std::integral T>
bool readInteger(const nlohmann::json& json, T& value) {
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (!std::in_range<T>(number)) return false;
    value = static_cast<T>(number);
    return true;
  }
  if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    if (!std::in_range<T>(number)) return false;
    value = static_cast<T>(number);
    return true;
  }
  return false;
}

template <std::floating_point T>
bool readFloating(const nlohmann::json& json, T& value) {
  if (!json.is_number()) return false;
  const T number = static_cast<T>(json.get<double>());
  if (std::isinf(number)) return false;  // too large for the field
  value = number;
  return true;
}

template <class T>
bool readValue(const nlohmann::json& json, T& value, const std::string& fieldPath) {
  if constexpr (JsonRecord<T>) {
    if (!json.is_object()) return false;
    FieldReader reader(json, fieldPath);
    value.visitFields(reader);
    return true;
  } else if constexpr (kIsVector<T>) {
    // A stored list replaces the whole vector, or nothing of it.
    if (!json.is_array()) return false;
    T elements;
    elements.reserve(json.size());
    for (std::size_t index = 0; index < json.size(); ++index) {
      typename T::value_type element{};
      if (!readValue(json[index], element, fieldPath + "[" + std::to_string(index) + "]")) return false;
      elements.push_back(std::move(element));
    }
    value = std::move(elements);
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!readInteger(json, number)) return false;
    value = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
    return true;
  } else if constexpr (std::integral<T>) {
    return readInteger(json, value);
  } else if constexpr (std::floating_point<T>) {
    return readFloating(json, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    value = json.get_ref<const std::string&>();
    return true;
  } else {
    static_assert(kUnsupportedField<T>, "a record field must be bool, a number, std::string, an enumeration, "
                                        "a record or a std::vector of these");
  }
}

}  // namespace json_record_detail

// One compact JSON object holding the record's fields in the order
// visitFields names them, e.g. {"Version":3,"Score":{"BestScore":0}}.
template <JsonRecord Record>
std::string toJson(const Record& record) {
  return compactJsonText(json_record_detail::toValue(record));
}

// Reads the text into the record in place: each field present in the text
// takes the stored value, each absent one keeps its current value, keys the
// record does not know are ignored. A stored value of the wrong kind for its
// field (a string where a number belongs, a number too large for the field)
// leaves that field as it was and logs a warning. Text that is not a JSON
// object changes nothing and gives false.
template <JsonRecord Record>
bool fromJson(std::string_view text, Record& record) {
  nlohmann::json object;
  if (!json_record_detail::parseObject(text, object)) return false;
  json_record_detail::readValue(object, record, "");
  return true;
}

}  // namespace engine
