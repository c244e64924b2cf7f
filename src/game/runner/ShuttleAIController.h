#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenSystem.h"
#include "game/runner/ShuttleController.h"

namespace game {

class ShuttleAIController;

// Told to every component of the world that keeps the pack (the scene's
// background): a computer-driven wolf starts running, or is gone.
struct OnAIWolfReceiver {
  virtual void OnAIWolfStart(ShuttleAIController& wolf) = 0;
  virtual void OnAIWolfDestroyed(ShuttleAIController& wolf) = 0;

 protected:
  ~OnAIWolfReceiver() = default;
};

// The controller of a computer-driven wolf running on a background slope: no
// physics and no decisions. It moves its wolf on at a steady pace, glued to
// the slope by the height its pawn measures, turns it along the slope while
// it is on screen (and tells the scene's controller one is), rests the pawn
// off screen, and lets the wolf go once it is far behind the view. While the
// background changes territory it sinks its wolf into the hill and raises it
// again.
class ShuttleAIController : public ShuttleController {
 public:
  struct Definition {
    float Speed = 7;  // units per second
  };

  // Farther than this behind the screen's left edge, the wolf goes.
  static constexpr float kDistanceBehindToDestroy = 150;
  // The wolf counts as on screen this far past either edge.
  static constexpr float kOnScreenMargin = 3;
  // How deep the wolf sinks, and how long sinking and rising take.
  static constexpr float kHiddenDepth = 2;
  static constexpr float kHideSeconds = 0.75f;
  static constexpr float kShowSeconds = 1.5f;
  // Seen just above the main hills' surface, a pack wolf would seem to run
  // on them beside the player's: it fades out from kRimClearanceShown
  // units above their surface and is gone at kRimClearanceHidden.
  static constexpr float kRimClearanceShown = 4;
  static constexpr float kRimClearanceHidden = 2;

  ShuttleAIController() = default;
  explicit ShuttleAIController(Definition definition) : m_Definition(definition) {}

  // Sinks the wolf and hides it; the seconds it takes (none when immediate).
  float HideWolf(bool isImmediate);
  // Raises and shows the wolf, after delay; the seconds until it is fully up
  // (none when immediate). The wolf takes its hills' colour again as it rises.
  float ShowWolf(bool isImmediate, float delay);

  float Speed() const { return m_Definition.Speed; }
  float PawnInitialLocalY() const { return m_PawnInitialLocalY; }
  float PawnLocalY() const { return m_PawnLocalY; }

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void OnSetOrientation();
  void OnHideShowUpdate();
  void OnHidden();
  void OnShowStart();
  void ShowBody(bool bShow);
  // The body's opacity by how far above the main hills' surface the paws are.
  void FadeNearTheMainHills();
  // Ends any sinking or rising under way where the pawn is put.
  void PlacePawnAtOnce(float localY);
  void TweenPawnTo(float target, float seconds, engine::Ease ease, float delay, bool bShowing);

  Definition m_Definition;
  float m_PawnInitialLocalY = 0;
  float m_PawnLocalY = 0;
  engine::TweenId m_HideShowTween;
  int m_MainSlopeKeypoint = 0;  // where the main hills' query goes on from
};

}  // namespace game
