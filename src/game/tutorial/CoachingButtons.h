#pragma once

namespace game {

struct RunScreens;

// What the coaching adds to a run's screens: the help button goes for good
// once the player no longer needs it (TutoHelpBtn), and the help tab offers
// to coach the next timed run again (UIBtnResetTuto).
void AddCoachingButtons(const RunScreens& screens);

}  // namespace game
