#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A game controller's buttons and axes, by where they sit on an Xbox-style
// pad (the bottom face button is A whatever the pad prints on it), in the
// order the platform numbers them.
enum class PadButton {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

// How a controller's face buttons are labelled, so that a hint can name the
// button the player sees.
enum class PadStyle { Xbox, PlayStation, Nintendo, Other };

// The names written in input scripts and shown in logs: "A", "DpadUp",
// "LeftX", "PlayStation".
std::optional<PadButton> padButtonNamed(std::string_view name);
std::optional<PadAxis> padAxisNamed(std::string_view name);
std::optional<PadStyle> padStyleNamed(std::string_view name);
std::string_view nameOf(PadButton button);
std::string_view nameOf(PadStyle style);

}  // namespace engine
