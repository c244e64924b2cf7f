/*
 * Turns the wolf's position, slope and the finger into one state per frame, and lets that state
 * decide the balloon's words, its size and the speed of the game. onUpdate reads the wolf and
 * passes the result of StateFor to SetState, which acts only on a change; onLateUpdate then places
 * the balloon beside the wolf. Success is the last state: it stops the reading and starts a timed
 * sequence of lines that ends by going to the timed run. The time scale is shared by the whole
 * engine, so it is put back on destruction.
 */
#include "game/tutorial/UIWorldTuto.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/services/Analytics.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/app/App.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/tutorial/TutoBalloonLayout.h"

namespace game {
namespace {

using EState = UIWorldTuto::EState;

// What the balloon says in each state, and how large it is then.
struct StateLook {
  const char* term;
  engine::Vector2 size;
};

// Null means that the state brings no words of its own: None is silent, and Success has its lines
// said by StartSuccess. Release and UpDoneWell share one look, so the words stay still as the
// finger lifts. The looks are static because callers get a pointer to them.
const StateLook* LookOf(EState state) {
  static const StateLook kStart{"Tutorial/Welcome", {1500, 500}};
  static const StateLook kGroundDown{"Tutorial/TouchGroundAccelerate2", {1500, 225}};
  static const StateLook kReleaseUp{"Tutorial/ReleaseUp", {1500, 400}};
  static const StateLook kFlyDown{"Tutorial/TouchGroundAccelerate", {1500, 225}};
  switch (state) {
    case EState::Start:
      return &kStart;
    case EState::GroundDown:
      return &kGroundDown;
    case EState::Release:
    case EState::UpDoneWell:
      return &kReleaseUp;
    case EState::FlyDown:
      return &kFlyDown;
    case EState::None:
    case EState::Success:
      break;
  }
  return nullptr;
}

// The success sequence: what the balloon says, how large it is, and how long
// it stays, in seconds of real time.
struct SuccessLine {
  const char* term;
  engine::Vector2 size;
  float seconds;
};
// With these times the lines begin at 0, 1, 5, 10 and 14 seconds, and the sequence ends at 17.
constexpr SuccessLine kSuccessLines[] = {
    {"Tutorial/WellDone", UIWorldTuto::kDefaultSize, 1},
    {"Tutorial/GoodLanding", {1500, 300}, 4},
    {"Tutorial/Fever", {1500, 400}, 5},
    {"Tutorial/TimeOut", {1500, 300}, 4},
    {"Tutorial/Congrats", {1500, 300}, 3},
};

// The balloon shows in every state but the silent one.
bool IsSpeaking(EState state) { return state != EState::None; }

// Without an input service the finger counts as up.
bool IsFingerDown(const engine::World& world) {
  const engine::InputSystem* input = world.service<engine::InputSystem>();
  return input && input->isPressed();
}

}  // namespace

UIWorldTuto::UIWorldTuto(Definition definition) : m_Definition(std::move(definition)) {}

// --- Lifecycle ---

void UIWorldTuto::onStart() {
  if (engine::Analytics* analytics = world().service<engine::Analytics>()) analytics->customEvent(kStartEvent);
  if (engine::GameObject* balloon = m_Definition.NextToTargetCanvas.get()) {
    m_NextToTargetTransform = balloon->getComponent<engine::RectTransform>();
  }
  SetState(EState::None);
}

// The last state may have left the game at a fraction of its speed, which would carry on into
// whatever runs next.
void UIWorldTuto::onDestroy() { engine().time().setTimeScale(1); }

// --- The states ---

EState UIWorldTuto::StateFor(const WolfReading& wolf) {
  if (wolf.X < kStartedX) return EState::Start;
  // A slope direction with a y of exactly 0 is neither rise nor descent, and falls through to the
  // tests on X.
  if (wolf.bOnGround && wolf.SlopeDirectionY != 0) {
    // The end of a descent counts as a rise already, so that the finger is up before the climb
    // begins.
    if (wolf.SlopeDirectionY > 0 || wolf.PercentSlope > kBottomOfDescent) {
      return wolf.bFingerDown ? EState::Release : EState::UpDoneWell;
    }
    // With the finger down there is nothing to teach here, so a well-held descent falls through to
    // None, or to Success past kSuccessX.
    if (wolf.PercentSlope < kHoldBefore && !wolf.bFingerDown) return EState::GroundDown;
  }
  if (!wolf.bOnGround && wolf.X > kFlyDownMinX && wolf.X < kFlyDownMaxX) return EState::FlyDown;
  if (wolf.X > kSuccessX) return EState::Success;
  return EState::None;
}

float UIWorldTuto::DesiredTimeScaleOf(EState state) const {
  switch (state) {
    case EState::None:
    case EState::Start:
      return m_Definition.TimeScale;
    case EState::GroundDown:
    case EState::UpDoneWell:
    case EState::FlyDown:
      // A second of the game takes five real seconds, time enough to read and react.
      return 0.2f;
    case EState::Release:
      // All but frozen, until the finger lets go.
      return 0.01f;
    case EState::Success:
      return 1;
  }
  return 1;
}

// Called every frame with the current state; the early return keeps the words, the log line and
// the success routine to one go per change.
void UIWorldTuto::SetState(EState state) {
  if (state == m_State) return;
  m_State = state;
  // The default stands for states without a look; Say replaces it for the others.
  m_BalloonSize = kDefaultSize;
  m_DesiredTimeScale = DesiredTimeScaleOf(state);
  if (const StateLook* look = LookOf(state)) Say(look->term, look->size);
  ShowBalloon(IsSpeaking(state));
  // Its first words: the player has seen the tutorial.
  if (state == EState::Start) App::TutoCompleted(world());
  if (state == EState::Success) {
    engine::Log::info(kSuccessLogLine);
    startRoutine(StartSuccess());
  }
}

// The waits count real seconds, so the time scale cannot stretch or shorten a line's stay. Without
// a manager at the end, the last line simply stays up.
engine::Routine UIWorldTuto::StartSuccess() {
  for (const SuccessLine& line : kSuccessLines) {
    Say(line.term, line.size);
    co_await engine::WaitForUnscaledSeconds{line.seconds};
  }
  if (GameModeManager* manager = GameModeManager::Singleton(world())) manager->GoToTimeRun();
}

// The size is only remembered here; FollowWolf applies it when it next places the balloon. The
// term is translated once, at this moment.
void UIWorldTuto::Say(const std::string& term, engine::Vector2 size) {
  m_BalloonSize = size;
  if (engine::Label* label = m_Definition.NextToTargetText.get()) label->setText(engine::translate(world(), term));
}

void UIWorldTuto::ShowBalloon(bool bShown) {
  if (engine::GameObject* balloon = m_Definition.NextToTargetCanvas.get()) balloon->setActive(bShown);
}

// Asks about the whole hierarchy, so a balloon under an inactive canvas does not count as shown.
bool UIWorldTuto::IsShown() const {
  const engine::GameObject* balloon = m_Definition.NextToTargetCanvas.get();
  return balloon && balloon->activeInHierarchy();
}

// Success advises letting go too, so a finger still held from the last dive is released while the
// closing lines play.
ECoachingAdvice UIWorldTuto::Advice() const {
  switch (m_State) {
    case EState::GroundDown:
    case EState::FlyDown:
      return ECoachingAdvice::Hold;
    case EState::Release:
    case EState::UpDoneWell:
    case EState::Success:
      return ECoachingAdvice::LetGo;
    case EState::None:
    case EState::Start:
      break;
  }
  return ECoachingAdvice::Keep;
}

// --- Every frame ---

void UIWorldTuto::onUpdate() {
  const Game* game = Game::Instance(world());
  // The pause's card covers the game; the balloon waits behind it unseen.
  const bool bPaused = game && game->bGamePaused();
  ShowBalloon(!bPaused && IsSpeaking(m_State));
  if (bPaused) return;
  // Set after the pause check, so a paused game's time scale is left alone. A state chosen further
  // down sets its scale on the next frame's pass through here.
  engine().time().setTimeScale(m_DesiredTimeScale);
  // The success sequence, once begun, plays to its end wherever the wolf runs.
  if (m_State == EState::Success) return;
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  // With no wolf to read, the balloon falls silent and the game runs at the definition's
  // TimeScale.
  if (!pawn) {
    SetState(EState::None);
    return;
  }
  SetState(StateFor({.X = player->transform().position().x,
                     .bOnGround = pawn->bOnGround(),
                     .SlopeDirectionY = pawn->Reading().SlopeDirection.y,
                     .PercentSlope = pawn->Reading().PercentSlope,
                     .bFingerDown = IsFingerDown(world())}));
}

void UIWorldTuto::onLateUpdate() {
  // FollowWolf uses the controller without testing it, so this check must come before the call.
  if (ShuttlePlayerController::Instance(world()) && IsShown()) FollowWolf();
}

void UIWorldTuto::FollowWolf() {
  engine::RectTransform* balloon = m_NextToTargetTransform.get();
  const engine::Camera* camera = engine::Camera::main(world());
  const engine::Canvas* canvas = balloon ? balloon->canvas() : nullptr;
  // A missing balloon gives a null canvas, so this test covers it as well.
  if (!camera || !canvas) return;
  const engine::Vector3 viewport =
      camera->worldToViewportPoint(ShuttlePlayerController::Instance(world())->transform().position());
  const engine::Vector2 size = canvas->size();
  // The viewport's shares become canvas units: (0.25, 0.5) on a 1920 x 1080 canvas is (480, 540).
  const TutoBalloonPlacement placement =
      TutoBalloonLayout::Place(size, {viewport.x * size.x, viewport.y * size.y}, m_BalloonSize);
  // With anchors and pivot at the zero corner, the offsets below are the card's edges in canvas
  // units, just as the layout gives them.
  balloon->setAnchors({0, 0}, {0, 0});
  balloon->setPivot({0, 0});
  balloon->setOffsets({placement.Card.x, placement.Card.y}, {placement.Card.xMax(), placement.Card.yMax()});
  if (engine::RectTransform* pointer = m_Definition.Pointer.get()) {
    // The pointer is placed within the balloon, so the card's corner is taken off: a base at (500,
    // 300) with the card at (400, 250) gives (100, 50).
    pointer->setAnchoredPosition(placement.PointerBase - engine::Vector2{placement.Card.x, placement.Card.y});
    pointer->transform().setRotation(placement.PointerRotation);
  }
}

}  // namespace game
