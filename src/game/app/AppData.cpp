/*
 * Restores the two flags directly and each sub-record through its own Reset().
 */
#include "game/app/AppData.h"

namespace game {

void AppData::Reset() {
  bShouldAskRateUs = true;
  bShouldSignInSocial = false;
  Achievement.Reset();
  Score.Reset();
  Tuto.Reset();
  Audio.Reset();
  Game.Reset();
}

}  // namespace game
