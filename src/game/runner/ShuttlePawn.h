#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OriginShift.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/common/UpdateOrder.h"
#include "game/flow/Game.h"
#include "game/online/RunMoment.h"
#include "game/runner/JumpStrike.h"
#include "game/runner/RunEvents.h"
#include "game/runner/RunTally.h"
#include "game/runner/SlopeReading.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class ShuttleController;
class Slope;

// The wolf's body as the game sees it, on a child of the wolf's root (the
// root holds the controller and, for the player, the rigid body). Every frame
// the pawn measures the wolf against its slope, decides whether it is on the
// ground, counts jumps, strikes, fevers and crashes, and announces these
// moments to every component of the wolf (RunEvents.h). It keeps the run's
// tally (RunTally) that scoring, objectives and the interface read, and carries the
// player's wolf across the flat stretch between two territories. The same
// class serves the player's wolf and the computer-driven ones; scores,
// prompts and objectives only count for the player's.
class ShuttlePawn : public engine::Component,
                    public OnGroundStartReceiver,
                    public OnGroundStopReceiver,
                    public OnSentOnBackgroundSlopeReceiver,
                    public engine::OriginShiftReceiver {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::World); }

  // The wolf template's values: which wolf it is, how it starts, and the
  // whole of its tuning.
  struct Definition {
    // The wolf's controller, told apart as the player's or not.
    engine::Ref<ShuttleController> Controller;
    // Paused wolves stand still; the player's starts paused, the
    // computer-driven ones start running.
    bool bImmobilized = true;

    // The ground: above this height the wolf has left it; at or below it,
    // it touches it.
    float GroundHeight = 1.5f;
    // Strikes and fevers.
    int NbJumpBeforeFever = 4;      // successive jumps that start a fever
    int ScoreOnSweep = 3;           // points for each sweep and for a fever start
    float FeverPromptDelay = 0.3f;  // seconds from the fever's points to its prompt
    // The flat stretch between two territories.
    float AccelerationOnFlat = 20;  // units/s²
    float SpeedMinOnFlat = 40;      // the flat stretch brings the wolf up to this speed
    float MaxSpeedOnFlat = 70;      // boosts never take it past this
    float BoostSpeedOnFlat = 20;    // what a boost adds there
    float HeightOnFlat = 1.01f;     // how high above the curve the wolf glides
    // The look.
    float SpeedAnimMultiplier = 1;       // scales the "Speed" animator parameter
    float AnimatorRestDampTime = 0.1f;   // seconds the running animation takes to come to rest
    float LandingEffectDepth = 1.3f;     // the landing puff starts this far below the root
  };

  // The scene's named effect started under a landing player's wolf.
  static constexpr const char* kLandingEffectName = "SoftLanding";

  ShuttlePawn();
  explicit ShuttlePawn(Definition definition);

  // The slope the wolf runs on. Setting it puts the wolf among the slope's
  // wolves (WolvesOnSlope), which gives it the slope's look at once.
  game::Slope* Slope() const;
  void Slope(game::Slope* slope);
  // A computer-driven wolf is sent to run on the slope of that object.
  void OnSentOnBackgroundSlope(engine::GameObject& slope) override;
  // Gives the wolf the look of the slope it runs on: its scale, depth,
  // colour and draw layer.
  void UpdatePawnsOnSlopeChange(engine::Color color);
  // After a teleport: the jump is not a displacement.
  void ResetDeltaPosition();
  // A push along the slope, or more speed on the flat stretch.
  void Boost(float fStrength);
  // A new territory is shown (the run's first one included).
  void OnLevelChange();
  bool IsPlayerControlled() const;
  const Definition& GetDefinition() const { return m_Definition; }

  void OnGroundStart() override;
  void OnGroundStop() override;
  // The wolf moved with the world: no step of its own.
  void onOriginShift(engine::Vector2 shift) override { m_LastPosition += engine::Vector3{-shift.x, -shift.y, 0}; }

  engine::Transform& GetTransform() const { return transform(); }
  // The wolf's root: every position the pawn measures is the root's.
  engine::Transform& GetTransformParent() const;
  bool bOnGround() const { return m_bOnGround; }
  bool bFeverActive() const { return m_Strike.bFeverActive(); }
  int NbSuccessiveJump() const { return m_Strike.NbSuccessiveJump(); }
  // Where the wolf stood against its slope at the last measurement.
  const SlopeReading& Reading() const { return m_Reading; }
  engine::Vector3 DeltaPosition() const { return m_DeltaPosition; }
  // The speed the wolf is carried at across the flat stretch.
  float SpeedOnFlatSurfaceX() const { return m_SpeedOnFlatSurfaceX; }
  engine::SpriteRenderer* spriteRenderer() const;
  // The wolf's animator, or nullptr for a wolf drawn without one.
  engine::Animator* WolfAnimator() const;
  // What the wolf has done over its run so far.
  const RunCounts& Counts() const { return m_Tally.Counts(); }
  // Where the run's moments met outside the pawn are counted: the stars, the
  // boosts, the cloud touches.
  RunTally& Tally() { return m_Tally; }

  bool bImmobilized() const { return m_bImmobilized; }
  void bImmobilized(bool bImmobilized) { m_bImmobilized = bImmobilized; }

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  engine::GameObject& Root() const;
  engine::Rigidbody2D* Body() const;
  void LeaveSlope();

  // Measuring and the ground state.
  void ComputeHeight();
  void UpdateGroundState();
  void TakeOff();
  void OnJump();
  void StartFever();
  void Sweep();
  void ResetJumpStrike();
  void Crash();
  void StartLandingEffect();
  void AddJumpPoints();
  engine::Routine DoFeverPrompt(float delay);

  // The flat stretch between territories.
  void HandleFlatStretch();
  void GlideOnFlat(engine::Rigidbody2D& body);
  void LeaveFlat(engine::Rigidbody2D& body);

  // The animator's running pace, and its fall to rest while the wolf waits.
  void AnimateRunning(float deltaTime);
  void AnimateResting(float deltaTime);

  // The frame's share of the run's tally.
  void CountRunningTime(float deltaTime);
  void CountMovement();
  // Only the player's wolf tells the objectives its moments.
  void TellObjectives(ERunMoment moment) const;

  // The template's values, kept whole; whether the wolf stands still starts
  // as they say, and the tuning is read from them.
  Definition m_Definition;
  bool m_bImmobilized;

  engine::Ref<game::Slope> m_Slope;
  engine::Ref<engine::Rigidbody2D> m_Rigidbody;
  engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
  engine::Ref<engine::Animator> m_WolfAnimator;

  // The measurement.
  SlopeReading m_Reading;
  bool m_bSlopeWasDown = false;
  bool m_bOnGround = false;
  engine::Vector3 m_LastPosition;
  engine::Vector3 m_DeltaPosition;
  float m_SpeedOnFlatSurfaceX = 0;

  // The jump strike, and the run's tally.
  JumpStrike m_Strike;
  RunTally m_Tally;
};

}  // namespace game
