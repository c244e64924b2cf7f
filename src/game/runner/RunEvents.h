#pragma once

namespace game {

class ShuttlePawn;
class ShuttlePlayerController;

// The moments of a run, as a pawn announces them to every component of its
// wolf (engine::sendEvent on the wolf's root). A component hears a moment by
// implementing its receiver; the others are skipped.

// The wolf touches the ground.
struct OnGroundStartReceiver {
  virtual void OnGroundStart() = 0;

 protected:
  ~OnGroundStartReceiver() = default;
};

// The wolf leaves the ground.
struct OnGroundStopReceiver {
  virtual void OnGroundStop() = 0;

 protected:
  ~OnGroundStopReceiver() = default;
};

// On the ground, at the bottom of a valley, while a jump strike runs: the
// next take-off may be a sweep.
struct OnAboutToSweepReceiver {
  virtual void OnAboutToSweep(ShuttlePawn& pawn) = 0;

 protected:
  ~OnAboutToSweepReceiver() = default;
};

// A take-off that carries a jump strike on (the one that starts fever aside).
struct OnSweepReceiver {
  virtual void OnSweep(ShuttlePawn& pawn) = 0;

 protected:
  ~OnSweepReceiver() = default;
};

// The take-off that brings the jump strike to the fever threshold.
struct OnFeverStartReceiver {
  virtual void OnFeverStart(ShuttlePawn& pawn) = 0;

 protected:
  ~OnFeverStartReceiver() = default;
};

// A fever ends: the strike was broken.
struct OnFeverStopReceiver {
  virtual void OnFeverStop() = 0;

 protected:
  ~OnFeverStopReceiver() = default;
};

// A landing on the rising face of a hill.
struct OnCrashReceiver {
  virtual void OnCrash(ShuttlePawn& pawn) = 0;

 protected:
  ~OnCrashReceiver() = default;
};

// Sent by the player's wolf to whatever it touches that is there to be
// picked up (stars, boosts), with the player's controller.
struct OnPickedUpReceiver {
  virtual void OnPickedUp(ShuttlePlayerController& controller) = 0;

 protected:
  ~OnPickedUpReceiver() = default;
};

}  // namespace game
