#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/UILeaderboardPage.h"
#include "game/ui/UISignInPage.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The pack's parts of the screens, in the screens' one look.
struct PackPages {
  UISignInPage* SignIn = nullptr;
  UILeaderboardPage* Leaderboard = nullptr;
};

// The rank of the day in a line of its own (a RankFinder's label): white
// over the world, or slate on a card.
engine::Label& BuildRankLine(const InterfaceKit& kit, engine::GameObject& parent, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 position, bool bOverWorld,
                             engine::HorizontalAlignment align);

// The menu's pages of the pack: the name page and today's pack, each a card
// over the blurred menu that opens in its own state of the menu.
PackPages BuildPackPages(const InterfaceKit& kit, engine::GameObject& root);

// The menu's pack buttons, top right beside the gear: sign in (or out) and
// today's pack. Neither shows without a pack to sign in to.
void BuildPackButtons(const InterfaceKit& kit, engine::GameObject& root);

}  // namespace game
