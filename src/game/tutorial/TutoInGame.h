#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/runner/ICoachingScreen.h"
#include "game/tutorial/TutoHint.h"

namespace engine {
class Image;
class LineRenderer;
class OpacityGroup;
class Rigidbody2D;
}  // namespace engine

namespace game {

class ShuttlePawn;
class ShuttlePlayerController;

// The coaching of a new player's first timed run. A hint beside the play area
// says when to press (on a descent, or in the air when a dive would bring the
// wolf down onto a good descent) and when to let go (when the finger holds
// the wolf against a rise); a welcome card fades out as soon as the wolf
// moves; and the game runs in slow motion, slower the faster the wolf goes
// and slower still while the player presses against a rise, so that there is
// time to react. The coaching ends for good at the first fever or the first
// flat stretch between territories: the stored record says so at once, and
// the game comes back to full speed over ten seconds of real time.
//
// It removes itself (with the hint canvas below it) as the run starts when the
// coached run is not pending.
class TutoInGame : public engine::Component, public ICoachingScreen {
 public:
  // The scene's objects and tuning.
  struct Definition {
    engine::Ref<engine::GameObject> TutoCanvas;           // holds the hint; inactive until the coaching starts
    engine::Ref<engine::Image> TutoImage;                 // the hint's picture
    engine::Ref<engine::GameObject> TutoTextPressGoDown;  // the text under the press picture
    engine::Ref<engine::GameObject> TutoTextRelease;      // the text under the release picture
    engine::Ref<engine::OpacityGroup> WelcomePanelCanvasGroup;
    float MinTimeSinceGroundedToShowPress = 0.5f;  // seconds in the air before the flight is predicted
    TutoHintTimer::Definition HintTimes;
    float TimeScaleSpeedMin = 35;  // speed at or below which the time scale is TimeScaleAtMinSpeed
    float TimeScaleSpeedMax = 60;  // speed at or above which it is TimeScaleAtMaxSpeed
    float TimeScaleAtMinSpeed = 0.85f;
    float TimeScaleAtMaxSpeed = 0.5f;
    engine::Sprite ImageShouldTouch;
    engine::Sprite ImageShouldRelease;
    engine::Color ColorShouldTouch = engine::Color::white();
    engine::Color ColorShouldRelease = engine::Color::white();
    int MaxSegmentCount = 100;  // recorded steps of a predicted flight, at most
    float SegmentLen = 0.5f;    // length of one recorded step
  };

  // What a predicted flight needs of the wolf's body.
  struct FlightBody {
    float Mass = 1;
    float LinearDrag = 0;
    float GravityScale = 1;
  };

  // The slow motion weight falls by this much per second of real time once
  // the coaching is over.
  static constexpr float kSlowMotionFadePerSecond = 0.1f;
  // Pressing against a rise slows the game down this much more.
  static constexpr float kHoldingOnRiseSlowDown = 0.25f;
  // A hint the player is already following is shown this faint.
  static constexpr float kFollowedHintAlpha = 0.25f;
  static constexpr float kWelcomeFadeSeconds = 1;
  // A good landing: the angle from the surface's normal to the down-right
  // diagonal lies between these (degrees, counter-clockwise positive), which
  // holds for descents between 11 and 45 degrees.
  static constexpr float kGoodLandingAngleMin = -34;
  static constexpr float kGoodLandingAngleMax = 0;
  // No flight is followed further than this many physics steps (20 s): one
  // that has not covered its path by then never lands where the screen shows.
  static constexpr int kMaxFlightSteps = 1000;
  static constexpr const char* kDoneLogLine = "Tuto In Game is done";

  TutoInGame();
  explicit TutoInGame(Definition definition);

  // Whether the next timed run is coached, stored at once: false when the
  // coaching is over for good, true again for a replay.
  static void StoreInGameTutoPending(const engine::World& world, bool bPending);

  // The time scale's slow-motion factor at this speed of the wolf, before the
  // slowing while the player presses against a rise.
  float SpeedFactor(float speed) const;

  // Plays the wolf's flight forward from start, step by physics step, with its
  // velocity, an extra force (the press), gravity and drag, recording a point
  // every SegmentLen and casting a ray between recorded points against the
  // "Slope" layer. True when the path meets the slope within MaxSegmentCount
  // steps at the angle of a good descent.
  bool SimulatePath(engine::Vector2 start, engine::Vector2 velocity, engine::Vector2 force, FlightBody body);
  // The last predicted path: numSegments points of segments.
  const std::vector<engine::Vector3>& Segments() const { return m_Segments; }
  int NumSegments() const { return m_NumSegments; }

  // The predicted path drawn in the world, for tuning: hidden in the game.
  bool IsLineRendererEnabled() const;
  void IsLineRendererEnabled(bool bEnabled);

  // What the hint on screen says now.
  ETutoHint ShownHint() const { return m_ShownHint; }
  // Hold while the press hint shows; otherwise there is nothing to press for.
  ECoachingAdvice Advice() const override;
  // The coaching is over and the slow motion fading out.
  bool ShouldHideTuto() const { return m_ShouldHideTuto; }
  float AlphaTutoTimeScale() const { return m_AlphaTutoTimeScale; }
  void OnWelcomePanelHidden();

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void StartWelcomePanelFade(const ShuttlePawn& pawn);
  void EndCoachingAtFeverOrFlatStretch(const ShuttlePlayerController& player, const ShuttlePawn& pawn);
  // True once the slow motion is gone and the coaching has removed itself.
  bool FadeOutSlowMotion();
  TutoHintWish WishFor(const ShuttlePlayerController& player, const ShuttlePawn& pawn, bool bFingerDown);
  bool PredictDive(const ShuttlePlayerController& player);
  void ShowHint(ETutoHint hint, bool bFingerDown, bool bOnGround);
  void ShowImage(const engine::Sprite& sprite, engine::Color color, bool bPressText);
  void HideImage();
  void Draw(engine::Color color);

  // The scene's objects and tuning, kept whole.
  Definition m_Definition;
  engine::Ref<engine::LineRenderer> m_LineRenderer;

  // State.
  TutoHintTimer m_HintTimer;
  ETutoHint m_ShownHint = ETutoHint::None;
  double m_LastTimeGrounded = 0;  // game time
  std::vector<engine::Vector3> m_Segments;
  int m_NumSegments = 0;
  bool m_WelcomePanelHiddenOrHiding = false;
  float m_AlphaTutoTimeScale = 1;
  bool m_ShouldHideTuto = false;
};

}  // namespace game
