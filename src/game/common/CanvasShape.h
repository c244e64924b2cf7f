#pragma once

#include "engine/ui/Canvas.h"

namespace game {

// Every canvas of the game is laid out for 1920 x 1080 in a wide window and
// for 1280 x 1920 in a tall one (the canvas then says it is portrait), and
// expands from whichever the window shows larger: the interface scales from
// the window's short side, and a tall window's text stays as large as its
// width allows rather than as a wide window's layout would leave it.
inline constexpr engine::Vector2 kPortraitCanvas{1280, 1920};

inline void ExpandOverAnyWindow(engine::Canvas& canvas) {
  canvas.setExpand(true);
  canvas.setPortraitReference(kPortraitCanvas);
}

}  // namespace game
