#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/FieldRange.h"
#include "engine/platform/JsonReader.h"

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
// null. A number may name the range it is valid in, which reading holds it to:
//
//       v("BestScore", BestScore, engine::atLeast(0));

// Compact JSON text (no spaces, no line breaks) of a value. Bytes that are
// not UTF-8 cannot be written as JSON; they become U+FFFD rather than stop
// the write.
std::string compactJsonText(const nlohmann::ordered_json& value);

// What reading a stored record found beside the values it took as they were
// stored. Every line names the field by its path ("Score.BestScore",
// "Achievement.ActiveAchievements[2].Achievement").
struct RecordReading {
  // The text was a JSON object; when false nothing else was looked at.
  bool bReadable = false;
  // Values not taken (the field kept its value) or taken changed (put in
  // the field's range): each is stored data the record does not hold as it
  // was written.
  std::vector<std::string> problems;
  // The paths of the values not taken.
  std::vector<std::string> leftOut;
  // Keys the record has no field for, left out.
  std::vector<std::string> unknownKeys;

  // Everything stored is in the record as it was written.
  bool tookEverything() const { return bReadable && problems.empty() && unknownKeys.empty(); }
};

namespace json_record_detail {

// Accepts any field: lets the concept below ask whether a type describes its fields.
struct AnyFieldVisitor {
  template <class Field, class... Range>
  void operator()(std::string_view, Field&, const Range&...) {}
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
// False when the text is not a JSON object; what it holds that is read only
// in part is in damage (see readJson).
bool parseObject(std::string_view text, nlohmann::json& object, std::vector<std::string>& damage);
// The record's fields written over the stored object, recursively: keys the
// record does not know keep their stored values (and lists of records of the
// same length keep them in each element).
void writeOver(nlohmann::ordered_json& stored, const nlohmann::ordered_json& record);

// ---- Writing

template <class T>
nlohmann::ordered_json toValue(const T& value);

class FieldWriter {
 public:
  template <class Field, class... Range>
  void operator()(std::string_view name, const Field& field, const Range&...) {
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

// A read either takes the stored value (Taken), takes it changed to fit the
// field (PutInRange), or leaves the field as it was: the value is of the
// wrong kind (NotTaken), or it is a list with an element that does not fit
// (ListLeftOut).
enum class ReadOutcome { Taken, PutInRange, NotTaken, ListLeftOut };

// Notes in reading what a read did with the stored value at path; taken is
// the value the field holds afterwards.
void noteOutcome(RecordReading& reading, ReadOutcome outcome, const std::string& path, const nlohmann::json& stored,
                 const nlohmann::ordered_json& taken);

template <class T>
void noteOutcomeOf(RecordReading& reading, ReadOutcome outcome, const std::string& path,
                   const nlohmann::json& stored, const T& taken) {
  if (outcome != ReadOutcome::Taken) noteOutcome(reading, outcome, path, stored, toValue(taken));
}

// Reads json into value when it has the right kind for it; else leaves
// value as it was. Notes what it did not take as stored in reading, under
// fieldPath.
template <class T>
ReadOutcome readValue(const nlohmann::json& json, T& value, const std::string& fieldPath, RecordReading& reading);

template <class T>
ReadOutcome clampInto(T number, T& value, const FieldRange<T>& range) {
  value = std::clamp(number, range.min, range.max);
  return value == number ? ReadOutcome::Taken : ReadOutcome::PutInRange;
}

// A stored number with a fraction point or an exponent (12345.0, 1.2345e4)
// that is a whole number is that number; one with a fraction does not fit.
template <std::integral T>
ReadOutcome readWholeFloating(double number, T& value, const FieldRange<T>& range) {
  if (std::isnan(number) || std::trunc(number) != number) return ReadOutcome::NotTaken;
  // Past what the field's type holds (an infinity included) is past its range.
  if (number < static_cast<double>(std::numeric_limits<T>::lowest())) {
    value = range.min;
    return ReadOutcome::PutInRange;
  }
  if (number >= std::ldexp(1.0, std::numeric_limits<T>::digits)) {
    value = range.max;
    return ReadOutcome::PutInRange;
  }
  return clampInto(static_cast<T>(number), value, range);
}

template <std::integral T>
ReadOutcome readInteger(const nlohmann::json& json, T& value, const FieldRange<T>& range) {
  if (json.is_number_float()) return readWholeFloating(json.get<double>(), value, range);
  // Beyond what the field's type holds is beyond its range as well.
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (!std::in_range<T>(number)) {
      value = range.max;
      return ReadOutcome::PutInRange;
    }
    return clampInto(static_cast<T>(number), value, range);
  }
  if (json.is_number_integer()) {
    const auto number = json.get<std::int64_t>();
    if (!std::in_range<T>(number)) {
      value = number < 0 ? range.min : range.max;
      return ReadOutcome::PutInRange;
    }
    return clampInto(static_cast<T>(number), value, range);
  }
  return ReadOutcome::NotTaken;
}

// Whether a stored double rounds to a finite T: past T's largest value by
// less than half a step still does.
template <std::floating_point T>
bool roundsToFinite(double stored) {
  if constexpr (sizeof(T) >= sizeof(double)) {
    return std::isfinite(stored);
  } else {
    using Limits = std::numeric_limits<T>;
    const double halfStepPastLargest = std::ldexp(1.0, Limits::max_exponent - Limits::digits - 1);
    return std::abs(stored) < static_cast<double>(Limits::max()) + halfStepPastLargest;
  }
}

template <std::floating_point T>
ReadOutcome readFloating(const nlohmann::json& json, T& value, const FieldRange<T>& range) {
  if (!json.is_number()) return ReadOutcome::NotTaken;
  const double stored = json.get<double>();
  // Not a number, or one past any double's range (1e400): no value to keep.
  if (!std::isfinite(stored)) return ReadOutcome::NotTaken;
  if (!roundsToFinite<T>(stored)) {
    // Too large for the field's type: the nearest end of its range.
    value = stored < 0 ? range.min : range.max;
    return ReadOutcome::PutInRange;
  }
  return clampInto(static_cast<T>(stored), value, range);
}

class FieldReader {
 public:
  FieldReader(const nlohmann::json& object, const std::string& path, RecordReading& reading)
      : m_Object(object), m_Path(path), m_Reading(reading) {}

  template <class Field>
  void operator()(std::string_view name, Field& field) {
    read(name, field, [&](const nlohmann::json& json, const std::string& path) {
      return readValue(json, field, path, m_Reading);
    });
  }

  template <class Field>
  void operator()(std::string_view name, Field& field, const FieldRange<Field>& range) {
    read(name, field, [&](const nlohmann::json& json, const std::string&) {
      if constexpr (std::integral<Field>) {
        return readInteger(json, field, range);
      } else {
        return readFloating(json, field, range);
      }
    });
  }

  // Keys of the object that no field named.
  void noteUnknownKeys() {
    for (const auto& [key, value] : m_Object.items()) {
      if (!m_Named.contains(key)) m_Reading.unknownKeys.push_back(pathOf(key));
    }
  }

 private:
  std::string pathOf(std::string_view name) const {
    return m_Path.empty() ? std::string(name) : m_Path + "." + std::string(name);
  }

  template <class Field, class Read>
  void read(std::string_view name, const Field& field, Read readField) {
    m_Named.emplace(name);
    const auto found = m_Object.find(name);
    if (found == m_Object.end()) return;
    const std::string path = pathOf(name);
    // What a nested record or list says of its own parts it notes itself.
    noteOutcomeOf(m_Reading, readField(*found, path), path, *found, field);
  }

  const nlohmann::json& m_Object;
  const std::string& m_Path;
  RecordReading& m_Reading;
  std::set<std::string, std::less<>> m_Named;
};

template <class T>
ReadOutcome readValue(const nlohmann::json& json, T& value, const std::string& fieldPath, RecordReading& reading) {
  if constexpr (JsonRecord<T>) {
    if (!json.is_object()) return ReadOutcome::NotTaken;
    FieldReader reader(json, fieldPath, reading);
    value.visitFields(reader);
    reader.noteUnknownKeys();
    return ReadOutcome::Taken;
  } else if constexpr (kIsVector<T>) {
    // A stored list replaces the whole vector, or nothing of it: an element
    // missing a part would stand for something that was never stored.
    if (!json.is_array()) return ReadOutcome::NotTaken;
    T elements;
    elements.reserve(json.size());
    const std::size_t leftOutBefore = reading.leftOut.size();
    for (std::size_t index = 0; index < json.size(); ++index) {
      typename T::value_type element{};
      const std::string elementPath = fieldPath + "[" + std::to_string(index) + "]";
      noteOutcomeOf(reading, readValue(json[index], element, elementPath, reading), elementPath, json[index], element);
      elements.push_back(std::move(element));
    }
    if (reading.leftOut.size() != leftOutBefore) return ReadOutcome::ListLeftOut;
    value = std::move(elements);
    return ReadOutcome::Taken;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (readInteger(json, number, FieldRange<std::underlying_type_t<T>>{}) != ReadOutcome::Taken) {
      return ReadOutcome::NotTaken;
    }
    value = static_cast<T>(number);
    return ReadOutcome::Taken;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return ReadOutcome::NotTaken;
    value = json.get<bool>();
    return ReadOutcome::Taken;
  } else if constexpr (std::integral<T>) {
    return readInteger(json, value, FieldRange<T>{});
  } else if constexpr (std::floating_point<T>) {
    return readFloating(json, value, FieldRange<T>{});
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return ReadOutcome::NotTaken;
    value = json.get_ref<const std::string&>();
    return ReadOutcome::Taken;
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

// The record's fields written over the stored text's object: what the
// record does not know of (a newer version's fields) stays as it was stored.
// Stored text that is not an object gives the record's own JSON.
// What the stored text holds that reading it left out (see readJson) stays
// out.
template <JsonRecord Record>
std::string toJsonOver(const Record& record, std::string_view stored) {
  std::vector<std::string> damage;
  std::optional<nlohmann::ordered_json> object = readJson<nlohmann::ordered_json>(stored, damage);
  if (!object || !object->is_object()) return toJson(record);
  json_record_detail::writeOver(*object, json_record_detail::toValue(record));
  return compactJsonText(*object);
}

// Reads the text into the record in place: each field present in the text
// takes the stored value, each absent one keeps its current value. What was
// not taken as stored is in the answer: keys the record does not know (left
// out), values of the wrong kind for their field (a string where a number
// belongs: the field keeps its value), numbers outside their field's range
// (put at its nearest end), lists with an element that does not fit (the
// whole list keeps its value), and what the text holds that is read only in
// part (too deep, a key given twice, bytes that are not UTF-8: see readJson).
// Text that is not a JSON object changes nothing and is not readable.
template <JsonRecord Record>
RecordReading fromJson(std::string_view text, Record& record) {
  RecordReading reading;
  nlohmann::json object;
  if (!json_record_detail::parseObject(text, object, reading.problems)) return reading;
  reading.bReadable = true;
  json_record_detail::readValue(object, record, "", reading);
  return reading;
}

}  // namespace engine
