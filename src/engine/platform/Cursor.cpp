/*
 * Switches SDL's mouse cursor on or off once video is running.
 */
#include "engine/platform/Cursor.h"

#include <SDL.h>

namespace engine {

void setCursorVisible(bool visible) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
