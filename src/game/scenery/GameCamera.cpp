#include "game/scenery/GameCamera.h"

namespace game {

void GameCamera::onDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
}

}  // namespace game
