#pragma once

#include "engine/core/Component.h"

namespace engine {

// Keeps the keyboard's focus inside a branch of the interface (a confirmation
// over a page): while one is active, the arrow keys and the d-pad move only
// between the elements below the topmost scope.
class FocusScope : public Component {};

}  // namespace engine
