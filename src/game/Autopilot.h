#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/common/UpdateOrder.h"
#include "game/runner/ICoachingScreen.h"

namespace engine {
class GameObject;
class Selectable;
class World;
}  // namespace engine

namespace game {

class ShuttlePawn;
class ShuttlePlayerController;
class Slope;
class UIGMMenu;

// A bot that plays as a good player does, from what a player sees: where the
// wolf is, how fast it goes, and the hills ahead. It presses on the way down
// so the wolf gathers speed, lets go on the way up so it flies off the crest,
// presses again in the air when the wolf will come down on a descent, and
// taps where the game waits for a touch. While a coaching screen is up (the
// coached first run's hint, the tutorial's balloon) it does what the coaching
// says instead. On the screens it presses the button a player would (play on
// the menu, next and play again at the end of a run), where the button is
// drawn; with a pack to join it signs in once from the menu, with the name
// offered. It acts only through the pointer, one frame behind what it sees, as
// a hand would.
class Autopilot : public engine::Component {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::Commands); }

  // A bot that lives across scene loads, for the whole run of the launcher.
  static Autopilot& Attach(engine::World& world);

  // How far ahead the bot reads the hills, in seconds of the wolf's travel.
  static constexpr float kLookAheadSeconds = 0.12f;
  // The slope (vertical part of its direction) below which the ground counts
  // as going down.
  static constexpr float kDescent = -0.06f;
  // How long the bot waits after pressing a screen's button before it presses one again.
  static constexpr double kSecondsBetweenTaps = 1.5;

 protected:
  void onUpdate() override;

 private:
  bool IsTouchAwaited() const;
  // What the coaching on screen asks for, if any is shown.
  ECoachingAdvice CoachingAdvice();
  // The button the screen shown offers to go on with, if it is there to press.
  engine::Selectable* ButtonToPress() const;
  // With a pack to join: the menu's sign-in, once, then the name page's.
  engine::Selectable* SignInButtonToPress(const UIGMMenu& menu) const;
  // There is a pack to join, this launch has not tried yet, and the game
  // does not sign the player in by itself.
  bool WouldJoinPack() const;
  // Down on the button's middle this frame, up the next.
  void Tap(const engine::Selectable& button);
  bool ShouldHold(const ShuttlePlayerController& player, Slope& slope);
  bool ShouldHoldInFlight(const ShuttlePlayerController& player, Slope& slope, int cursor);
  // Whether a dive from here comes down where the ground falls away, landing
  // smoothly instead of crashing: the flight played forward at the physics
  // step, with gravity, drag and the press's push.
  bool WouldDiveLandOnDescent(const ShuttlePlayerController& player, Slope& slope, int cursor) const;
  static bool IsDescent(Slope& slope, float x, int cursor);
  // The slope queries only look forward from a keypoint: start them under the wolf.
  static int FirstKeypointUnder(const ShuttlePawn& pawn);
  void Hold(bool bHold);

  bool m_bHolding = false;
  engine::ComponentsOfKind<ICoachingScreen> m_CoachingScreens;
  bool m_bTapping = false;
  bool m_bTriedSignIn = false;
  double m_NextTapTime = 0;
};

}  // namespace game
