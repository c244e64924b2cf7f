#include "game/runner/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/flow/Game.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/view/GameCamera.h"

namespace game {
namespace {

const engine::GameObject& RootOf(const engine::GameObject& object) {
  const engine::GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return *root;
}

}  // namespace

void CameraFollow::FollowWolf(ShuttlePlayerController& player, bool bTeleport) {
  const ShuttlePawn* pawn = player.Pawn();
  if (!pawn) return;
  const WolfFraming wolf{RootOf(player.gameObject()).transform().position(), pawn->Reading().BaseGroundHeight};
  CameraFollowMemory memory{player.StartingSize(), player.bPlayingIntro(), player.StartTimeIntro()};
  FollowWolf(wolf, memory, bTeleport);
  player.StartingSize(memory.StartingSize);
  player.bPlayingIntro(memory.bPlayingIntro);
  player.StartTimeIntro(memory.StartTimeIntro);
}

void CameraFollow::FollowWolf(const WolfFraming& wolf, CameraFollowMemory& memory, bool bTeleport) {
  engine::Camera* camera = m_Camera.Camera();
  if (!camera) return;
  const float introOffset = IntroOffset(memory);
  camera->setOrthographicSize(std::max(TargetSize(wolf, memory), kSmallestOrthographicSize));

  const float halfHeight = camera->orthographicSize();
  const float aspect = camera->aspect();
  // The wolf stands halfHeight / aspect from the left edge, the view's centre
  // half a width (aspect × halfHeight) right of that edge. In a tall window
  // that would put the wolf past the right edge: there it stands no further
  // in than a share of the width.
  const float fromLeftEdge = std::min(halfHeight / aspect, kFurthestShareOfWidth * 2 * aspect * halfHeight);
  const float targetX = wolf.RootPosition.x - fromLeftEdge + aspect * halfHeight - introOffset;
  engine::Transform& rig = m_Camera.Rig().transform();
  const float x = engine::lerp(rig.position().x, targetX, bTeleport ? 1.0f : kFollowShare);
  const float y = wolf.BaseGroundHeight - kGroundBelowView + halfHeight;
  const float z = RootOf(camera->gameObject()).transform().position().z;
  rig.setPosition({x, y, z});
}

float CameraFollow::IntroOffset(CameraFollowMemory& memory) {
  if (!memory.bPlayingIntro) return 0;
  GameMode* mode = GameModeManager::Current(m_Camera.world());
  if (!mode || !mode->IsMenuRun()) {
    memory.bPlayingIntro = false;
    return 0;
  }
  if (!m_Camera.bGameLoaded()) return kMenuIntroOffset;
  const auto now = static_cast<float>(m_Camera.engine().time().time());
  if (memory.StartTimeIntro < 0) memory.StartTimeIntro = now;
  const float progress = engine::clamp01((now - memory.StartTimeIntro) / kMenuIntroSeconds);
  const float offset = engine::lerp(kMenuIntroOffset, 0, engine::smoothStep01(progress));
  // Arrived: the menu's wolf sets off.
  if (offset <= 0) {
    memory.bPlayingIntro = false;
    mode->ReadyToStart();
  }
  return offset;
}

float CameraFollow::TargetSize(const WolfFraming& wolf, CameraFollowMemory& memory) const {
  if (!Game::IsListeningToPlayerInput(m_Camera.world())) return memory.StartingSize;
  // Half the height from the view's bottom edge (below the ground) to the
  // sky above the wolf: the larger of a fixed margin and the HUD's band,
  // which grows with the view.
  const float belowWolf = wolf.RootPosition.y + kGroundBelowView - wolf.BaseGroundHeight;
  const float live =
      std::max((belowWolf + kSkyAboveWolf) * 0.5f, belowWolf * 0.5f / (1 - kHudBandShareOfView));
  if (memory.StartingSize <= 0) return live;
  const float deltaTime = m_Camera.engine().time().deltaTime();
  const float eased =
      engine::lerp(memory.StartingSize, live, engine::smoothStep01(engine::clamp01(deltaTime * kStartingZoomRate)));
  memory.StartingSize = std::fabs(eased - live) < kStartingZoomSettled ? -1 : eased;
  return eased;
}

}  // namespace game
