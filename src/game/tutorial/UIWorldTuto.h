#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/runner/ICoachingScreen.h"

namespace engine {
class Canvas;
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

// The tutorial's balloon: a card that follows the wolf over the tutorial's
// fixed course and tells the player what to do at each point of it (hold on
// the way down, let go on the way up, touch again to come down from a
// flight), slowing time at the moments that matter, down to an almost frozen
// game while the player holds against a rise. Its first words mark the
// tutorial as seen. Past the course's end it plays a short success sequence
// on the real-time clock and sends the player to the timed run.
class UIWorldTuto : public engine::Component, public ICoachingScreen {
 public:
  enum class EState : std::int32_t {
    None = 0,
    Start = 1,       // on the starting crest: welcome
    GroundDown = 2,  // on a descent, not pressing: hold
    Release = 3,     // pressing at the bottom of a descent or on a rise: let go
    UpDoneWell = 4,  // on a rise, not pressing: keep it so
    FlyDown = 5,     // flying over the middle of the course: touch to come down
    Success = 6,     // past the course's end
  };

  // The scene's objects and tuning.
  struct Definition {
    engine::Ref<engine::Label> NextToTargetText;
    engine::Ref<engine::GameObject> NextToTargetCanvas;  // the balloon, hidden until it speaks
    engine::Ref<engine::RectTransform> Pointer;          // the balloon's pointer, turned towards the wolf
    float TimeScale = 0.85f;                             // the game's pace while the balloon is silent or welcoming
  };

  // What the balloon needs to know of the wolf to choose what to say.
  struct WolfReading {
    float X = 0;
    bool bOnGround = false;
    float SlopeDirectionY = 0;
    float PercentSlope = 0;  // how far along the current keypoint segment
    bool bFingerDown = false;
  };

  // The course, in metres along it (the wolf starts at 150).
  static constexpr float kStartedX = 152;
  static constexpr float kFlyDownMinX = 300;
  static constexpr float kFlyDownMaxX = 390;
  static constexpr float kSuccessX = 420;
  // Along a descent: past this share the bottom is near and it is time to let
  // go; before the other one, a player not holding is told to hold.
  static constexpr float kBottomOfDescent = 0.85f;
  static constexpr float kHoldBefore = 0.8f;
  static constexpr engine::Vector2 kDefaultSize{1500, 225};
  static constexpr const char* kStartEvent = "StartTutorial";
  static constexpr const char* kSuccessLogLine = "[Tutorial] Success: the timed run follows";

  UIWorldTuto() : UIWorldTuto(Definition{}) {}
  explicit UIWorldTuto(Definition definition);

  // What the course asks for where the wolf is, before the success latches.
  static EState StateFor(const WolfReading& wolf);
  // The time scale a state asks for; the silent and welcoming states take
  // the balloon's own pace.
  float DesiredTimeScaleOf(EState state) const;

  EState State() const { return m_State; }
  void SetState(EState state);
  float DesiredTimeScale() const { return m_DesiredTimeScale; }
  // The balloon's size on the canvas, as the state and the success sequence set it.
  engine::Vector2 BalloonSize() const { return m_BalloonSize; }
  bool IsShown() const;

  ECoachingAdvice Advice() const override;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;
  void onDestroy() override;

 private:
  // The success sequence, on the real-time clock.
  engine::Routine StartSuccess();
  void Say(const std::string& term, engine::Vector2 size);
  void ShowBalloon(bool bShown);
  void FollowWolf();

  Definition m_Definition;
  engine::Ref<engine::RectTransform> m_NextToTargetTransform;
  float m_DesiredTimeScale = 1;
  engine::Vector2 m_BalloonSize = kDefaultSize;
  EState m_State = EState::None;
};

}  // namespace game
