#pragma once

#include "engine/audio/AudioSource.h"

namespace game {

// Plays an effect on its own source, only while sound effects are on, a
// little detuned and a little louder or softer each time (GameMix's spreads),
// so that a sound heard over and over never repeats itself exactly. `pitch`
// is the play's own pitch (a star's place in its streak) before the spread.
// True when it plays.
bool PlayEffectSound(engine::AudioSource& source, float pitch = 1);

}  // namespace game
