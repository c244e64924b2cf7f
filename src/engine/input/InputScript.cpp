/*
 * Turns the text of an input script into a list of timed events. load reads the file and hands its
 * text to parse, which cuts it into lines and words and has each line read by its verb, with pad
 * lines going to a reader of their own. The line readers return an empty string on success and a
 * message otherwise. The first message ends the parse, and the caller gets it with the line number
 * and no script.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Names must match exactly, case included. "Enter" and "Return" give the same key.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"Space", Key::Space}, {"Return", Key::Return}, {"Enter", Key::Return}, {"Escape", Key::Escape},
    {"Up", Key::Up},       {"Down", Key::Down},     {"Left", Key::Left},    {"Right", Key::Right},
    {"Tab", Key::Tab},     {"R", Key::R},           {"P", Key::P},          {"H", Key::H},
    {"F11", Key::F11},     {"F12", Key::F12},
};

// A script is outside text: what a message quotes of it is escaped and cut,
// so that a line of megabytes or of control bytes still makes one short line.
constexpr std::size_t kMostQuotedBytes = 32;
constexpr std::size_t kMostShownLineBytes = 80;

std::string quoted(std::string_view word) { return "'" + printableText(word, kMostQuotedBytes) + "'"; }

// The faulty line itself, when it is short enough to be worth showing.
std::string shownLine(std::string_view line) {
  if (line.size() > kMostShownLineBytes) return " (a line of " + std::to_string(line.size()) + " bytes)";
  return ": '" + printableText(line, kMostShownLineBytes) + "'";
}

// The whole word must be a number: "1.5s" stops at the s and is refused. from_chars also accepts
// "inf" and "nan", which the last test turns away. out may have been written even when the result
// is false, so use it only on true.
bool readNumber(std::string_view word, double& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// The words are views into the line and last only as long as its text. Counting \r as a blank lets
// files with Windows line ends read the same.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = line.find_first_of(" \t\r", start);
    words.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    at = end == std::string_view::npos ? line.size() : end;
  }
  return words;
}

std::string readPadEvent(const std::vector<std::string_view>& words, InputScript::Event& event) {
  using Action = InputScript::Action;
  // The one pad event with three words, so it is tried before the count of four is demanded.
  if (words.size() == 3 && words[2] == "disconnect") {
    event.action = Action::PadDisconnect;
    return {};
  }
  if (words.size() != 4) return "expected pad BUTTON down|up, pad AXIS VALUE, pad connect STYLE or pad disconnect";
  if (words[2] == "connect") {
    const std::optional<PadStyle> style = padStyleNamed(words[3]);
    if (!style) return "unknown controller style " + quoted(words[3]) + " (Xbox, PlayStation, Nintendo)";
    event.action = Action::PadConnect;
    event.padStyle = *style;
    return {};
  }
  if (const std::optional<PadButton> button = padButtonNamed(words[2])) {
    if (words[3] != "down" && words[3] != "up") return "expected pad " + printableText(words[2], kMostQuotedBytes) + " down or up";
    event.action = Action::PadButton;
    event.padButton = *button;
    event.bPadButtonDown = words[3] == "down";
    return {};
  }
  if (const std::optional<PadAxis> axis = padAxisNamed(words[2])) {
    double value = 0;
    if (!readNumber(words[3], value) || value < -1 || value > 1) return "the axis value is not a number in [-1, 1]";
    event.action = Action::PadAxis;
    event.padAxis = *axis;
    event.padAxisValue = static_cast<float>(value);
    return {};
  }
  return "unknown controller button or axis " + quoted(words[2]);
}

// One line as an event; an empty string on success, else what is wrong.
std::string readEvent(const std::vector<std::string_view>& words, InputScript::Event& event) {
  if (words.size() < 2) return "expected a time and an event";
  // Writes straight into the event, which parse throws away if any later part of the line fails.
  if (!readNumber(words[0], event.time) || event.time < 0) return "the time is not a number of seconds";
  const std::string_view verb = words[1];
  if (verb == "pad") return readPadEvent(words, event);
  if (verb == "key") {
    if (words.size() != 3) return "expected key NAME";
    for (const auto& [name, key] : kKeyNames) {
      if (name == words[2]) {
        event.action = InputScript::Action::Key;
        event.key = key;
        return {};
      }
    }
    return "unknown key " + quoted(words[2]);
  }
  // The verb is checked before the word count, so that a misspelt verb is reported as such and not
  // as a missing coordinate.
  if (verb != "down" && verb != "up" && verb != "move") return "unknown event " + quoted(verb);
  if (words.size() != 4) return "expected " + printableText(verb, kMostQuotedBytes) + " X Y";
  double x = 0, y = 0;
  if (!readNumber(words[2], x) || !readNumber(words[3], y)) return "the point is not two numbers";
  event.action = verb == "down" ? InputScript::Action::Down : verb == "up" ? InputScript::Action::Up
                                                                           : InputScript::Action::Move;
  event.point = {static_cast<float>(x), static_cast<float>(y)};
  return {};
}

}  // namespace

// A disconnect does not count: a script with no other controller event gives false.
bool InputScript::drivesController() const {
  return std::any_of(m_Events.begin(), m_Events.end(), [](const Event& event) {
    return event.action == Action::PadButton || event.action == Action::PadAxis || event.action == Action::PadConnect;
  });
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::string& error) {
  InputScript script;
  std::size_t lineNumber = 0;
  std::size_t at = 0;
  // The bound includes text.size() so that a last line without a newline is read. After a final
  // newline this gives one more, empty line, which is skipped; then at is size + 1 and the loop
  // ends.
  while (at <= text.size()) {
    // min turns npos, when no newline is left, into the end of the text.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    const std::vector<std::string_view> words = wordsOf(line);
    // A # makes a comment only at the start of the line's first word. Behind an event it counts as
    // another word, so "1 key R # jump" fails on its word count.
    if (words.empty() || words.front().starts_with('#')) continue;
    Event event;
    std::string problem = readEvent(words, event);
    // Keeps the events in order of time. Equal times are allowed, so several events can share a
    // moment: 1, 1, 2 passes, and 1, 0.5 does not.
    if (problem.empty() && !script.m_Events.empty() && event.time < script.m_Events.back().time) {
      problem = "the time goes back";
    }
    if (!problem.empty()) {
      error = "line " + std::to_string(lineNumber) + ": " + problem + shownLine(line);
      return std::nullopt;
    }
    script.m_Events.push_back(event);
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& file, std::string& error) {
  std::string text;
  // The reason shown if the reader gives none of its own through why.
  std::string why = "there is no such file";
  const std::string shownFile = printableText(file, kMostShownLineBytes);
  if (readRegularFile(file, text, kMaxFileBytes, why) != FileRead::Read) {
    error = "cannot read " + shownFile + ": " + why;
    return std::nullopt;
  }
  std::optional<InputScript> script = parse(text, error);
  if (!script) error = shownFile + " " + error;
  return script;
}

}  // namespace engine
