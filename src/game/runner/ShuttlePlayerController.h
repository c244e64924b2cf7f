#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/OriginShift.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/common/ObjectTemplate.h"
#include "game/runner/ShuttleController.h"
#include "game/runner/WolfTouch.h"
#include "game/terrain/SlopeEvents.h"
#include "game/view/FollowedWolf.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class Slope;

// The controller of the player's wolf: it turns the one touch into physics.
// While a finger is held a downward force presses the wolf's body onto the
// slope, so it gains speed on every descent; released, the body flies off the
// next crest by itself. It keeps a minimum forward speed, brakes the climb
// above a ceiling, scores distance and the cloud and space lines, starts the
// run at the first touch, turns the wolf along its motion, reacts to the
// pawn's fevers, and counts each new territory (adding time to a timed run).
// One per scene, reached through Instance().
class ShuttlePlayerController : public ShuttleController,
                                public FollowedWolf,
                                public OnMainSlopeReadyReceiver,
                                public engine::OriginShiftReceiver {
 public:
  // The scene's tuning.
  struct Definition {
    float ScoreOnTouchClouds = 15;  // points for reaching the clouds
    float ScoreOnTouchSpace = 25;   // points for reaching space
    float StartingSize = 25;        // camera half-height before the run
    float ForceOnPress = -50;       // vertical force while the finger is held
    float AltitudeMax = 60;         // upward motion is braked above this height
    float SpeedMin = 10;            // horizontal speed floor while input counts
    float SpeedMinSlow = 6;         // horizontal speed floor otherwise
    float DeltaScoreMultiplierOnFever = 1;  // added to the score multiplier while a fever lasts
    // The breath of the howl, made at the wolf's muzzle as it howls; none without.
    ObjectTemplate HowlBreathPrefab;
  };

  // The downward force that brakes a climb above AltitudeMax.
  static constexpr float kAltitudeBrakeForce = -20;
  // A cloud touch needs the wolf this far above the cloud line.
  static constexpr float kCloudTouchMargin = 2;
  static constexpr float kPointsPerMetre = 0.01f;
  // The push of the first touch, which starts the run.
  static constexpr engine::Vector2 kStartImpulse{10, 10};
  static constexpr float kFeverBoost = 7.5f;
  // Seconds added to a timed run at the first new territory; each later one
  // adds this much less, down to nothing.
  static constexpr float kFirstTimeOnLevelChange = 40;
  static constexpr float kTimeOnLevelChangeDecrease = 3;

  ShuttlePlayerController();
  explicit ShuttlePlayerController(Definition definition);

  // The world's player controller, or nullptr.
  static ShuttlePlayerController* Instance(const engine::World& world) { return world.service<ShuttlePlayerController>(); }

  bool Pause(EControllerPauseReason reason) override;
  bool Unpause(EControllerPauseReason reason) override;
  void OnLevelChange() override;
  void OnFeverStart(ShuttlePawn& pawn) override;
  void OnFeverStop() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

  // The main slope has started: the wolf is placed on its first crest.
  void OnMainSlopeReady(Slope& slope) override;
  // The distance scored so far stays scored.
  void onOriginShift(engine::Vector2 shift) override { m_LastScoredX -= shift.x; }
  // The run is over: the wolf howls, half a second later, with the sound
  // source of its own object and a breath of frost.
  void GameOver();
  static constexpr float kHowlDelay = 0.5f;
  // Where the muzzle is as the wolf howls, in the pawn's frame.
  static constexpr engine::Vector3 kHowlMuzzle{0.95f, 0.75f, 0};
  // Turns the wolf half-way towards its direction of travel.
  void OnSetOrientation();
  // The camera follows the wolf (or jumps to it).
  void OnSetCameraPosition(bool bTeleport);
  // The pawn's move over its last frame, which the scrolling layers copy.
  std::optional<engine::Vector2> MoveSinceLastFrame() const override;

  engine::Rigidbody2D* Rigidbody() const;
  float AltitudeMax() const { return m_Definition.AltitudeMax; }
  float ForceOnPress() const { return m_Definition.ForceOnPress; }
  // The player's touch, as the wolf reads it.
  const WolfTouch& Touch() const { return m_Touch; }
  WolfTouch& Touch() { return m_Touch; }
  bool bOnFlatChangingLevel() const override { return m_bOnFlatChangingLevel; }
  void bOnFlatChangingLevel(bool bOnFlat) { m_bOnFlatChangingLevel = bOnFlat; }
  float TimeOnLevelChange() const { return m_TimeOnLevelChange; }

  // The camera's start-up zoom and the menu's intro move.
  float StartingSize() const { return m_StartingSize; }
  void StartingSize(float size) { m_StartingSize = size; }
  bool bPlayingIntro() const { return m_bPlayingIntro; }
  void bPlayingIntro(bool bPlaying) { m_bPlayingIntro = bPlaying; }
  float StartTimeIntro() const { return m_StartTimeIntro; }
  void StartTimeIntro(float seconds) { m_StartTimeIntro = seconds; }

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onFixedUpdate() override;
  void onDestroy() override;

 private:
  void ReadTouch();
  void StartRunOnFirstTouch();
  engine::Vector2 DirectionOfTravel() const;
  void PlaceOnFirstCrest(Slope& slope);

  // The physics step's parts.
  void CrossCloudLine(float y);
  void TouchClouds();
  void CrossSpaceLine(float y);
  void ScoreDistance();
  void BrakeAboveAltitudeMax(engine::Rigidbody2D& body, float y);
  bool PressDown(engine::Rigidbody2D& body);
  void KeepMinimumSpeed(engine::Rigidbody2D& body);

  engine::Routine Howl(float delay);
  void BreatheOut();
  void AddTimeForNewTerritory();
  void AnnounceTerritory(int territory) const;


  // The scene's tuning, kept whole; the camera's starting size shrinks to
  // nothing once the start-up zoom is over.
  Definition m_Definition;
  float m_StartingSize;

  engine::Ref<engine::Rigidbody2D> m_Rigidbody;
  bool m_bAboveClouds = false;
  bool m_bAboveSpace = false;
  bool m_bOnFlatChangingLevel = false;
  WolfTouch m_Touch;
  engine::Vector2 m_VelocityBeforePause;
  bool m_bPlayingIntro = true;
  float m_StartTimeIntro = -1;
  float m_TimeOnLevelChange = kFirstTimeOnLevelChange;
  // Where the body stood at the last physics step: the distance scored is
  // the body's own movement, whatever the frame rate.
  float m_LastScoredX = 0;
};

}  // namespace game
