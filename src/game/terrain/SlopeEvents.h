#pragma once

#include "engine/core/Math.h"

namespace game {

class Slope;
struct SlopeKeypoint;

// What a slope tells the rest of the game, which it does not know: the wolves
// that run on it, the spawn managers below it, the player's wolf waiting for
// ground.

// The slope scrolled by delta: what stands on it scrolls with it. Told to the
// components of the slope's own object.
struct OnSlopeMovedReceiver {
  virtual void OnSlopeMoved(engine::Vector3 delta) = 0;

 protected:
  ~OnSlopeMovedReceiver() = default;
};

// Everything in the slope's own frame moved by dx along it (the slope keeps
// its numbers small when the world's origin moves): what keeps positions in
// that frame moves them too. Told to the slope's object and every object
// below it.
struct OnSlopeFrameShiftedReceiver {
  virtual void OnSlopeFrameShifted(float dx) = 0;

 protected:
  ~OnSlopeFrameShiftedReceiver() = default;
};

// The slope took a new look, whose hills are drawn in bodyColor: what stands
// on it takes the colour. Told to the components of the slope's own object.
struct OnSlopeTintReceiver {
  virtual void OnSlopeTint(engine::Color bodyColor) = 0;

 protected:
  ~OnSlopeTintReceiver() = default;
};

// The slope set up its first territory, which begins at first. Told once, to
// its object and every object below it.
struct OnFirstTerritoryReceiver {
  virtual void OnFirstTerritory(const SlopeKeypoint& first) = 0;

 protected:
  ~OnFirstTerritoryReceiver() = default;
};

// The scene's main slope has its first keypoints: there is ground to stand
// on. Told to every component of the world that implements it.
struct OnMainSlopeReadyReceiver {
  virtual void OnMainSlopeReady(Slope& slope) = 0;

 protected:
  ~OnMainSlopeReadyReceiver() = default;
};

}  // namespace game
