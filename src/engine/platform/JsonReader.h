#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The deepest nesting readJson keeps: far beyond anything the game stores
// (its record nests four deep), and shallow enough that whatever walks a
// value afterwards, recursively, never runs out of stack.
constexpr int kMaxJsonDepth = 64;

// Reads JSON text that outside hands may have written or damaged: a stored
// record, the preference file. Nothing is read when the text breaks
// JSON's grammar. Otherwise the text is read whole, without recursion, and
// what it should not hold is read as safely as it can be, each noted in
// damage as one line naming the value by its path ("Score.BestScore",
// "Achievement.ActiveAchievements[2]"):
//  - a value nested deeper than kMaxJsonDepth is left out;
//  - a key given more than once in one object keeps its first value;
//  - bytes of a string or a key that are not UTF-8 become U+FFFD.
// A number beyond any double is read as an infinity of its sign, unnoted:
// the field it is read into decides what to make of it. Json is
// nlohmann::json or nlohmann::ordered_json.
template <class Json>
std::optional<Json> readJson(std::string_view text, std::vector<std::string>& damage);

}  // namespace engine
