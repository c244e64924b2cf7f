#include "game/Autopilot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/flow/Game.h"
#include "game/flow/GameMode.h"
#include "game/app/App.h"
#include "game/flow/GameModeManager.h"
#include "game/online/SocialSignIn.h"
#include "game/online/SocialSignInBtn.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/runner/WolfPress.h"
#include "game/terrain/Slope.h"
#include "game/ui/GUIRunButtons.h"
#include "game/ui/UIGMMenu.h"
#include "game/ui/UIGame.h"
#include "game/ui/UISignInPage.h"

namespace game {
namespace {

constexpr float kPredictionHorizon = 4.0f;
constexpr float kMinLookAhead = 1.5f;
// The wolf's feet, below the point it is placed by: a flight ends when they
// touch the snow.
constexpr float kFeetBelowRoot = 1.0f;

}  // namespace

Autopilot& Autopilot::Attach(engine::World& world) {
  engine::GameObject& bot = world.createObject("Autopilot");
  world.markPersistent(bot);
  return bot.addComponent<Autopilot>();
}

void Autopilot::onUpdate() {
  if (m_bTapping) {
    m_bTapping = false;
    if (engine::InputSystem* input = world().service<engine::InputSystem>()) input->release();
    return;
  }
  const double now = engine().time().unscaledTime();
  if (const engine::Selectable* button = ButtonToPress(); button && now >= m_NextTapTime) {
    Hold(false);
    Tap(*button);
    if (button->getComponent<SocialSignInBtn>()) m_bTriedSignIn = true;
    // A hand waits to see what the press did before pressing again.
    m_NextTapTime = now + kSecondsBetweenTaps;
    return;
  }
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  Slope* slope = Slope::InstanceMainSlope(world());
  const ECoachingAdvice advice = CoachingAdvice();
  if (IsTouchAwaited() || advice == ECoachingAdvice::Tap) {
    // A tap: down this frame, up the next.
    Hold(!m_bHolding);
    return;
  }
  if (!player || !slope || !Game::IsListeningToPlayerInput(world())) {
    Hold(false);
    return;
  }
  switch (advice) {
    case ECoachingAdvice::Hold:
      Hold(true);
      return;
    case ECoachingAdvice::LetGo:
      Hold(false);
      return;
    case ECoachingAdvice::Keep:
      return;
    case ECoachingAdvice::None:
    case ECoachingAdvice::Tap:
      Hold(ShouldHold(*player, *slope));
      return;
  }
}

ECoachingAdvice Autopilot::CoachingAdvice() {
  // A page waiting for a touch covers whatever else coaches.
  ECoachingAdvice advice = ECoachingAdvice::None;
  for (const ICoachingScreen* screen : m_CoachingScreens.in(world())) {
    const auto* component = dynamic_cast<const engine::Component*>(screen);
    if (component->isPendingDestroy() || !component->isActiveAndEnabled()) continue;
    const ECoachingAdvice shown = screen->Advice();
    // Tap outranks all other advice; otherwise the first screen with any advice decides.
    if (shown == ECoachingAdvice::Tap) return shown;
    if (advice == ECoachingAdvice::None) advice = shown;
  }
  return advice;
}

bool Autopilot::IsTouchAwaited() const {
  const GameMode* mode = GameModeManager::Current(world());
  // The menu starts its run by itself; every other mode waits for a touch.
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  return mode && Game::Instance(world()) && player && mode->eGameModeState() == EGameModeState::Waiting &&
         mode->ListensToPlayerInput() && player->IsPausedOnlyBecause(EControllerPauseReason::WaitForPlayerStart);
}

engine::Selectable* Autopilot::ButtonToPress() const {
  auto available = [](engine::Selectable* button) { return button && button->isAvailable() ? button : nullptr; };
  const UIGMMenu* menu = UIGMMenu::Singleton(world());
  if (engine::Selectable* signIn = menu ? SignInButtonToPress(*menu) : nullptr) return available(signIn);
  if (menu && menu->IsInMain()) {
    for (GUIPlayBtn* play : world().findComponents<GUIPlayBtn>()) {
      if (play->Mode() == EGameMode::Classic) return available(play->getComponent<engine::Button>());
    }
  }
  if (const UIGame* screens = UIGame::Instance(world()); screens && (screens->IsLevelingUp() || screens->IsShowingScore())) {
    for (engine::Button* button : world().findComponents<engine::Button>()) {
      const std::string& name = button->gameObject().name();
      // A player who would join the pack goes to the menu, where they sign in.
      const bool bGoesOn = screens->IsLevelingUp() ? name == "BtnLevelUpNext"
                           : WouldJoinPack()      ? button->getComponent<GUIPauseMenuBtn>() != nullptr
                                                  : button->getComponent<GUIPauseRestartBtn>() != nullptr;
      if (bGoesOn && available(button)) return button;
    }
  }
  return nullptr;
}

bool Autopilot::WouldJoinPack() const {
  const App* app = App::Singleton(world());
  // Once a launch; a returning player is signed in by the game itself.
  return !m_bTriedSignIn && SocialSignIn::IsOnlineAvailable(world()) && !SocialSignIn::IsSignedIn(world()) && app &&
         !app->Data().bShouldSignInSocial;
}

engine::Selectable* Autopilot::SignInButtonToPress(const UIGMMenu& menu) const {
  if (menu.IsInSignIn()) {
    // The name offered is taken as it is.
    for (const UISignInPage* page : world().findComponents<UISignInPage>()) return page->SignInButton();
  }
  if (!menu.IsInMain() || !WouldJoinPack()) return nullptr;
  for (const SocialSignInBtn* button : world().findComponents<SocialSignInBtn>()) {
    if (button->Button() && button->Button()->isAvailable()) return button->Button();
  }
  return nullptr;
}

void Autopilot::Tap(const engine::Selectable& button) {
  engine::InputSystem* input = world().service<engine::InputSystem>();
  const engine::Canvas* canvas = engine::Canvas::of(button.gameObject());
  if (!input || !canvas) return;
  engine::Vector2 middle;
  for (engine::Vector2 corner : button.canvasCorners()) middle += corner * 0.25f;
  input->press(canvas->canvasToScreen(middle));
  m_bTapping = true;
}

bool Autopilot::ShouldHold(const ShuttlePlayerController& player, Slope& slope) {
  const ShuttlePawn* pawn = player.Pawn();
  const engine::Rigidbody2D* body = player.Rigidbody();
  if (player.bOnFlatChangingLevel() || !pawn || !body) return false;
  const int cursor = FirstKeypointUnder(*pawn);
  if (!pawn->bOnGround()) return ShouldHoldInFlight(player, slope, cursor);
  // On the ground: lean into every descent, let go before every rise.
  const float lookAhead = std::max(kMinLookAhead, body->velocity().x * kLookAheadSeconds);
  return IsDescent(slope, player.transform().position().x + lookAhead, cursor);
}

bool Autopilot::ShouldHoldInFlight(const ShuttlePlayerController& player, Slope& slope, int cursor) {
  // Dive as soon as a dive would come down on a descent: it lands the wolf
  // where the ground falls away, with the speed of the fall on top, and cuts
  // short the flights that would end on a rise.
  return WouldDiveLandOnDescent(player, slope, cursor);
}

bool Autopilot::WouldDiveLandOnDescent(const ShuttlePlayerController& player, Slope& slope, int cursor) const {
  const engine::Rigidbody2D& body = *player.Rigidbody();
  const engine::PhysicsSystem* physics = world().service<engine::PhysicsSystem>();
  const float step = engine::Time::kFixedDeltaTime;
  const engine::Vector2 gravity = (physics ? physics->gravity() : engine::Vector2{0, -9.81f}) * body.gravityScale();
  const engine::Vector2 press = PressForce(player.ForceOnPress(), step) / body.mass();
  const float damping = std::max(0.0f, 1 - step * body.linearDrag());
  engine::Vector2 position = player.transform().position().xy();
  engine::Vector2 velocity = body.velocity();
  for (float t = 0; t < kPredictionHorizon; t += step) {
    velocity = (velocity + (gravity + press) * step) * damping;
    position += velocity * step;
    float ground = 0;
    engine::Vector2 direction;
    if (slope.GetSlopeHeightDirection(position.x, cursor, ground, direction) &&
        position.y - kFeetBelowRoot <= ground) {
      return direction.normalized().y < kDescent;
    }
  }
  return false;
}

bool Autopilot::IsDescent(Slope& slope, float x, int cursor) {
  float height = 0;
  engine::Vector2 direction{1, 0};
  // Normalizing makes kDescent a limit on steepness alone, whatever the direction's length. No
  // ground at x counts as no descent.
  return slope.GetSlopeHeightDirection(x, cursor, height, direction) && direction.normalized().y < kDescent;
}

int Autopilot::FirstKeypointUnder(const ShuttlePawn& pawn) { return std::max(0, pawn.Reading().KeypointIndexSlopeMin - 1); }

void Autopilot::Hold(bool bHold) {
  engine::InputSystem* input = world().service<engine::InputSystem>();
  if (!input || bHold == m_bHolding) return;
  m_bHolding = bHold;
  const engine::Screen& screen = engine().screen();
  // Where a thumb rests: the lower middle of the screen, clear of the buttons.
  const engine::Vector2 thumb{screen.width * 0.5f, screen.height * 0.75f};
  if (bHold) {
    input->press(thumb);
  } else {
    input->release();
  }
}

}  // namespace game
