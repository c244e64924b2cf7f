/*
 * Frames the wolf with an orthographic camera. Each follow step works out the intro offset and the
 * zoom, then places the rig from the zoom just set. What must last between steps travels in a
 * CameraFollowMemory, copied from the player controller and written back afterwards. Separately, a
 * routine records the camera's movement and the screen's bounds at the end of each frame.
 */
#include "game/scenery/GameCamera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/flow/CameraFade.h"
#include "game/flow/GMMenuRun.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/scenery/Background.h"

namespace game {
namespace {

const engine::GameObject& RootOf(const engine::GameObject& object) {
  const engine::GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return *root;
}

}  // namespace

void GameCamera::onCreate() {
  s_Instance = this;
  m_Camera = gameObject().getComponentInChildren<engine::Camera>();
  MoveTo(kStartPosition);
  startRoutine(MeasureAtEndOfEveryFrame());
}

void GameCamera::onStart() {
  if (CameraFade* fade = CameraFade::Singleton()) fade->StartFade(engine::Color::black(), 0);
}

void GameCamera::onDestroy() {
  // A camera that has since taken over as the instance is left in place.
  if (s_Instance == this) s_Instance = nullptr;
}

engine::Camera* GameCamera::Camera() const { return m_Camera.get(); }

void GameCamera::MoveTo(engine::Vector3 position) {
  transform().setPosition(position);
  // Moving the last position too keeps a jump from being measured as movement.
  m_LastPosition = position;
  m_DeltaPosition = {};
}

void GameCamera::Reset() {
  if (engine::Camera* camera = Camera()) camera->setOrthographicSize(kStartOrthographicSize);
  MoveTo(kStartPosition);
  // Measured last, since the bounds depend on both the size and the position, and at once rather
  // than at the frame's end.
  ComputeBoundScreen();
}

void GameCamera::ChangeBackground(bool bImmediate) {
  if (Background* background = Background::Instance()) background->ChangeBackground(bImmediate);
}

engine::Routine GameCamera::MeasureAtEndOfEveryFrame() {
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    const engine::Vector3 position = transform().position();
    m_DeltaPosition = position - m_LastPosition;
    m_LastPosition = position;
    ComputeBoundScreen();
  }
}

void GameCamera::ComputeBoundScreen() {
  const engine::Camera* camera = Camera();
  if (!camera) return;
  const engine::Vector3 lowerLeft = camera->viewportToWorldPoint({0, 0, 0});
  const engine::Vector3 upperRight = camera->viewportToWorldPoint({1, 1, 0});
  // In each pair x is the lower edge and y the upper one.
  m_BoundScreenX = {lowerLeft.x, upperRight.x};
  m_BoundScreenY = {lowerLeft.y, upperRight.y};
}

// --- the follow step -----------------------------------------------------------

void GameCamera::FollowWolf(ShuttlePlayerController& player, bool bTeleport) {
  const ShuttlePawn* pawn = player.Pawn();
  if (!pawn) return;
  const WolfFraming wolf{RootOf(player.gameObject()).transform().position(), pawn->BaseGroundHeight()};
  CameraFollowMemory memory{player.StartingSize(), player.bPlayingIntro(), player.StartTimeIntro()};
  FollowWolf(wolf, memory, bTeleport);
  // TargetSize and IntroOffset changed only the copy; without this the zoom and the intro would
  // start over at the next step.
  player.StartingSize(memory.StartingSize);
  player.bPlayingIntro(memory.bPlayingIntro);
  player.StartTimeIntro(memory.StartTimeIntro);
}

void GameCamera::FollowWolf(const WolfFraming& wolf, CameraFollowMemory& memory, bool bTeleport) {
  engine::Camera* camera = Camera();
  if (!camera) return;
  const float introOffset = IntroOffset(memory);
  // TargetSize can return the -1 that marks a settled zoom while input is not being listened to;
  // the floor keeps the size usable.
  camera->setOrthographicSize(std::max(TargetSize(wolf, memory), kSmallestOrthographicSize));

  // With a half height of 5 and an aspect of 2, the wolf stands 2.5 from the left edge and the
  // centre 10 from it, so the centre lies 7.5 right of the wolf.
  const float halfHeight = camera->orthographicSize();
  const float aspect = camera->aspect();
  // The wolf stands halfHeight / aspect from the left edge, the view's centre
  // half a width (aspect × halfHeight) right of that edge.
  const float targetX = wolf.RootPosition.x - halfHeight / aspect + aspect * halfHeight - introOffset;
  engine::Transform& rig = Rig().transform();
  // Only x is eased, by a fixed share of the remaining distance per call; height follows the
  // ground at once, which keeps the view's bottom edge kGroundBelowView under it.
  const float x = engine::lerp(rig.position().x, targetX, bTeleport ? 1.0f : kFollowShare);
  const float y = wolf.BaseGroundHeight - kGroundBelowView + halfHeight;
  const float z = RootOf(camera->gameObject()).transform().position().z;
  rig.setPosition({x, y, z});
}

float GameCamera::IntroOffset(CameraFollowMemory& memory) {
  if (!memory.bPlayingIntro) return 0;
  GameMode* mode = GameModeManager::Current();
  if (!dynamic_cast<GMMenuRun*>(mode)) {
    memory.bPlayingIntro = false;
    return 0;
  }
  if (!bGameLoaded()) return kMenuIntroOffset;
  const auto now = static_cast<float>(engine().time().time());
  // A negative start time means the clock has not started. It starts at the first step after
  // loading, so a long load does not use up the intro.
  if (memory.StartTimeIntro < 0) memory.StartTimeIntro = now;
  const float progress = engine::clamp01((now - memory.StartTimeIntro) / kMenuIntroSeconds);
  const float offset = engine::lerp(kMenuIntroOffset, 0, engine::smoothStep01(progress));
  // Arrived: the menu's wolf sets off.
  if (offset <= 0) {
    // Cleared as the offset reaches 0, so the mode is told once per intro.
    memory.bPlayingIntro = false;
    mode->ReadyToStart();
  }
  return offset;
}

// Half of the visible height: a wolf 4 units higher above its ground adds 2 to the size. While
// StartingSize is positive the result eases from it towards that live size.
float GameCamera::TargetSize(const WolfFraming& wolf, CameraFollowMemory& memory) const {
  if (!Game::IsListeningToPlayerInput()) return memory.StartingSize;
  // Half the height from the view's bottom edge (below the ground) to the
  // sky above the wolf.
  const float live = (wolf.RootPosition.y + kSkyAboveWolf + kGroundBelowView - wolf.BaseGroundHeight) * 0.5f;
  if (memory.StartingSize <= 0) return live;
  const float eased = engine::lerp(memory.StartingSize, live,
                                   engine::smoothStep01(engine::clamp01(engine().time().deltaTime() * kStartingZoomRate)));
  // The eased size is the next step's starting point; once close enough, -1 makes later steps use
  // the live size directly.
  memory.StartingSize = std::fabs(eased - live) < kStartingZoomSettled ? -1 : eased;
  return eased;
}

// The object that is moved: the camera's parent if it has one, else the camera itself. It needs a
// camera, which FollowWolf checks for first.
engine::GameObject& GameCamera::Rig() const {
  engine::GameObject& cameraObject = Camera()->gameObject();
  return cameraObject.parent() ? *cameraObject.parent() : cameraObject;
}

}  // namespace game
