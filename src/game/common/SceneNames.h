#pragma once

namespace game::SceneNames {

// The start-up scene makes the objects that live for the whole run of the
// application, then opens the first game scene.
inline constexpr const char* Startup = "Startup";
inline constexpr const char* Menu = "Menu";
inline constexpr const char* TimeRun = "TimeRun";
inline constexpr const char* InfiniteRun = "InfiniteRun";
inline constexpr const char* Tutorial = "Tutorial";

}  // namespace game::SceneNames
