/*
 * Translates between controller buttons, axes and label styles and the names that scripts and logs
 * use. Each name table is indexed by its enum's value, so one search serves all three kinds, and
 * the checks at compile time tie the button and axis numbers to SDL's.
 */
#include "engine/input/Gamepad.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// Our numbering is the platform's, so a button crosses over as it is.
static_assert(static_cast<int>(PadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
// The list ends just before SDL's MISC1, so the buttons from there on have no value here.
static_assert(static_cast<int>(PadButton::Count) == SDL_CONTROLLER_BUTTON_MISC1);
static_assert(static_cast<int>(PadAxis::LeftX) == SDL_CONTROLLER_AXIS_LEFTX);
static_assert(static_cast<int>(PadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);

// The order must follow the enum, since a name's index becomes its value: "Start" at index 6 is
// PadButton::Start.
constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> kButtonNames = {
    "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
    "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
constexpr std::array<std::string_view, static_cast<std::size_t>(PadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight"};
constexpr std::array<std::string_view, 4> kStyleNames = {"Xbox", "PlayStation", "Nintendo", "Other"};

// Matches the exact spelling, case included; a name not in the table gives nullopt.
template <class Enum, std::size_t N>
std::optional<Enum> named(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PadButton> padButtonNamed(std::string_view name) { return named<PadButton>(kButtonNames, name); }
std::optional<PadAxis> padAxisNamed(std::string_view name) { return named<PadAxis>(kAxisNames, name); }
std::optional<PadStyle> padStyleNamed(std::string_view name) { return named<PadStyle>(kStyleNames, name); }
// at() throws std::out_of_range for a value past the table, such as PadButton::Count.
std::string_view nameOf(PadButton button) { return kButtonNames.at(static_cast<std::size_t>(button)); }
std::string_view nameOf(PadStyle style) { return kStyleNames.at(static_cast<std::size_t>(style)); }

}  // namespace engine
