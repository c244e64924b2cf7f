#pragma once

namespace engine {

// Shows or hides the mouse cursor over the game's window; nothing happens
// without a window (headless runs, tests).
void setCursorVisible(bool visible);

}  // namespace engine
