#pragma once

#include <functional>
#include <string>

#include "game/ui/UIGameMode.h"

namespace engine {
class Button;
class GameObject;
class Label;
class World;
}  // namespace engine

namespace game {

class InterfaceKit;

// What a run's screens are built of, as the coaching (a folder above) finds
// them to add its own parts: the whole of them, the help button over the
// world and the panel of the pause's "Help" tab.
struct RunScreens {
  engine::GameObject& root;
  engine::Button& help;
  engine::GameObject& helpPanel;
};

// Parts a scene adds to its run's screens, made with them before any of
// them comes alive (so that the pages fade them in and out with the rest).
using RunScreensAdditions = std::function<void(const RunScreens&)>;

// The screens of the play scenes, over the HUD and the prompts: the pause
// and help buttons, the pause page with its tabs and, for the timed run, the
// goals card at the start and the end-of-run sequence.
RunScreens BuildUIGame(engine::World& world, const RunScreensAdditions& additions = {});
RunScreens BuildUIInfiniteRun(engine::World& world, const RunScreensAdditions& additions = {});

// The screens of a run without an end screen, for its own controller to
// drive: the pause and help buttons, and the pause page whose first tab, of
// the name given, holds the three sound switches (its panel is the settings
// panel), its second how to play.
struct SettingsScreens {
  RunScreens parts;
  UIGameMode::Definition screens;
  engine::GameObject& settingsPanel;
};
SettingsScreens BuildSettingsScreens(const InterfaceKit& kit, const char* name, const std::string& firstTab);
// A title over the top of a pause panel ("Territory N"), its words to set.
engine::Label& PanelTitle(const InterfaceKit& kit, engine::GameObject& panel);

// Above the HUD (0) and the prompts (20): a page covers what flashes over the game.
constexpr int kScreensCanvasOrder = 30;

}  // namespace game
