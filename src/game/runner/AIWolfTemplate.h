#pragma once

#include "game/common/ObjectTemplate.h"
#include "game/runner/ShuttleAIController.h"
#include "game/runner/ShuttlePawn.h"

namespace game {

// A computer-driven wolf: its controller on the root, and on a child the
// pawn drawn as the player's wolf is (its art, gallop and howl), which the
// background slope it is sent to scales down and tints in its hills' colour.
// The pawn stands one unit up in the root's frame, so that the paws rest on
// the hill the root is glued to.
struct AIWolfDefinition {
  ShuttleAIController::Definition Controller;
  // Computer-driven wolves run from the start: nothing else sets them going.
  ShuttlePawn::Definition Pawn = [] {
    ShuttlePawn::Definition running;
    running.bImmobilized = false;
    return running;
  }();
};

ObjectTemplate MakeAIWolfTemplate(AIWolfDefinition definition = {});

}  // namespace game
