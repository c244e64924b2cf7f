#include "game/tutorial/UITutoTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TabStrip.h"
#include "game/audio/GUIAudioToggle.h"
#include "game/tutorial/TutoHelpBtn.h"
#include "game/tutorial/TutoLook.h"
#include "game/tutorial/UIBtnResetTuto.h"
#include "game/tutorial/UITuto.h"
#include "game/ui/UIBlur.h"
#include "game/ui/UIFader.h"

namespace game {
namespace {

using engine::Vector2;

// Over the balloon and the help page, below the prompts (20).
constexpr int kUITutoCanvasOrder = 16;

// The buttons over the world: top right, the pause in the corner.
constexpr Vector2 kPausePosition{-TutoLook::kSafeMargin, -TutoLook::kSafeMargin};
constexpr Vector2 kHelpPosition{-TutoLook::kSafeMargin - 128 - 32, -TutoLook::kSafeMargin};

// The pause: a card of tabs a little above the middle, its tabs inside the
// top margin and the resume pill under it, the world dimmed behind.
constexpr Vector2 kPauseCardSize{1100, 680};
constexpr Vector2 kPauseCardPosition{0, 60};
constexpr Vector2 kTabSize{320, 100};
constexpr float kTabRise = 76;  // tabs stand on the card's top edge
constexpr float kTabSliceBorder = 36;
constexpr float kTabTextSize = 44;
constexpr Vector2 kPanelSize{1000, 600};
constexpr Vector2 kHowToPlaySize{1000, 440};
constexpr engine::Color kBackdrop{0.04f, 0.09f, 0.15f, 0.3f};

struct PauseTab {
  const char* name;
  const char* term;
};

// The sound switches: a row each, its icon, its name and its switch.
constexpr Vector2 kSwitchIconSize{80, 80};
constexpr Vector2 kSwitchNameSize{420, 90};
constexpr Vector2 kSwitchSize{160, 94};
constexpr float kFirstSwitchY = -90;
constexpr float kSwitchRowHeight = 150;

UIFader& AddScreenFader(engine::GameObject& screen, const char* state, bool bHideBeforeStart) {
  return screen.addComponent<UIFader>(
      UIFader::Definition{.Transition = {.Transitions = {state}}, .bHideBeforeStart = bHideBeforeStart});
}

engine::GameObject& BuildScreen(engine::World& world, engine::GameObject& canvas, const char* state,
                                bool bHideBeforeStart) {
  engine::GameObject& screen = world.createObject(state, &canvas);
  screen.addComponent<engine::RectTransform>().stretchOverParent();
  AddScreenFader(screen, state, bHideBeforeStart);
  return screen;
}

engine::GameObject& AddTab(engine::World& world, engine::GameObject& card, engine::TabStrip& strip,
                           const PauseTab& tab, float x) {
  engine::GameObject& object = TutoLook::BuildBox(world, card, tab.name, {0.5f, 1}, kTabSize, {x, kTabRise});
  auto& image = object.addComponent<engine::Image>(engine::InterfaceSprites::picture("TabIdle"));
  image.setSliceBorder(kTabSliceBorder);
  engine::GameObject& text = world.createObject("Text", &object);
  text.addComponent<engine::RectTransform>().stretchOverParent();
  TutoLook::AddCardText(text, tab.term, kTabTextSize).setFontFace(engine::FontFace::Display);
  auto& button = object.addComponent<engine::Button>(&image);
  engine::GameObject& panel = TutoLook::BuildBox(world, card, "Panel", {0.5f, 0.5f}, kPanelSize);
  strip.addTab(tab.name, button, panel);
  return panel;
}

// A sound switch of the given kind on its row of the panel: a press turns
// the switch the other way through the music keeper.
template <class AudioToggle>
void AddSoundSwitch(engine::World& world, engine::GameObject& panel, const char* icon, const char* term, int row) {
  const float y = kFirstSwitchY - kSwitchRowHeight * static_cast<float>(row);
  engine::GameObject& iconObject = TutoLook::BuildBox(world, panel, icon, {0.5f, 1}, kSwitchIconSize, {-330, y});
  iconObject.addComponent<engine::Image>(engine::InterfaceSprites::picture(icon)).setColor(TutoLook::kSlate);
  engine::GameObject& name = TutoLook::BuildBox(world, panel, "Name", {0.5f, 1}, kSwitchNameSize, {-40, y + 5});
  TutoLook::AddCardText(name, term, TutoLook::kBodySize)
      .setAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
  engine::GameObject& switchObject = TutoLook::BuildBox(world, panel, "Switch", {0.5f, 1}, kSwitchSize, {300, y});
  auto& picture = switchObject.addComponent<engine::Image>(engine::InterfaceSprites::picture("ToggleOn"));
  picture.setPreserveAspect(true);
  auto& toggle = switchObject.addComponent<AudioToggle>(GUIAudioToggle::Definition{
      .SpriteAudioOn = engine::InterfaceSprites::picture("ToggleOn"),
      .SpriteAudioOff = engine::InterfaceSprites::picture("ToggleOff")});
  auto& button = switchObject.addComponent<engine::Button>(&picture);
  button.setCornerRadius(kSwitchSize.y / 2);
  engine::Ref<GUIAudioToggle> pressed = &toggle;
  button.onClick().add([pressed] {
    if (GUIAudioToggle* audioToggle = pressed.get()) audioToggle->OnPress();
  });
}

// The three sound switches: music, effects, ambient.
void FillSoundPanel(engine::World& world, engine::GameObject& panel) {
  AddSoundSwitch<GUIMusic>(world, panel, "IconMusic", "Menu/Music", 0);
  AddSoundSwitch<GUIAudioEffect>(world, panel, "IconSpeaker", "Menu/Effects", 1);
  AddSoundSwitch<GUIAmbientSound>(world, panel, "IconWind", "Menu/Ambient", 2);
}

// How to play, and a pill that coaches the next timed run again.
void FillHelpPanel(engine::World& world, engine::GameObject& panel) {
  engine::GameObject& howToPlay = TutoLook::BuildBox(world, panel, "HowToPlay", {0.5f, 1}, kHowToPlaySize);
  TutoLook::BuildHowToPlay(world, howToPlay, kHowToPlaySize);
  engine::Button& replay =
      TutoLook::BuildPill(world, panel, "Tutorial/ReplayCoachedRun", false, {0.5f, 0}, {0, 20});
  replay.gameObject().addComponent<UIBtnResetTuto>();
}

struct PausedScreen {
  engine::TabStrip* tabs;
  engine::Button* resume;
};

PausedScreen BuildPausedScreen(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject& screen = BuildScreen(world, canvas, UITuto::kPausedState, true);
  screen.addComponent<UIBlur>();
  // Over the whole screen: a touch beside the card is not for the wolf.
  engine::GameObject& backdrop = world.createObject("Backdrop", &screen);
  backdrop.addComponent<engine::RectTransform>().stretchOverParent();
  backdrop.addComponent<engine::Image>().setColor(kBackdrop);

  engine::GameObject& card =
      TutoLook::BuildBox(world, screen, "PauseCard", {0.5f, 0.5f}, kPauseCardSize, kPauseCardPosition);
  TutoLook::BuildCard(world, card);
  auto& strip = card.addComponent<engine::TabStrip>(engine::TabStrip::Looks{
      .selected = engine::InterfaceSprites::picture("TabSelected"),
      .idle = engine::InterfaceSprites::picture("TabIdle")});
  // The first tab, named as the timed run's (where it holds the score),
  // holds the sound switches here.
  FillSoundPanel(world, AddTab(world, card, strip, {UITuto::kScoreTab, "Menu/Settings"}, -kTabSize.x / 2 - 10));
  FillHelpPanel(world, AddTab(world, card, strip, {UITuto::kHelpTab, "Menu/Help"}, kTabSize.x / 2 + 10));

  engine::Button& resume =
      TutoLook::BuildPill(world, screen, "Menu/Resume", true, {0.5f, 0}, {0, TutoLook::kSafeMargin});
  resume.setDefaultFocus(true);
  return {&strip, &resume};
}

}  // namespace

UITuto& BuildUITuto(engine::World& world) {
  engine::World::CreationBatch batch(world);
  engine::GameObject& canvas = world.createObject("UITuto");
  canvas.addComponent<engine::Canvas>().setSortingOrder(kUITutoCanvasOrder);

  engine::GameObject& playing = BuildScreen(world, canvas, UITuto::kPlayingState, false);
  engine::Button& pause = TutoLook::BuildRoundButton(world, playing, "IconPause", {1, 1}, kPausePosition);
  engine::Button& help = TutoLook::BuildRoundButton(world, playing, "IconHelp", {1, 1}, kHelpPosition);
  help.gameObject().addComponent<TutoHelpBtn>();

  const PausedScreen paused = BuildPausedScreen(world, canvas);
  return canvas.addComponent<UITuto>(
      UITuto::Definition{.BtnPause = &pause, .BtnHelp = &help, .PauseTab = paused.tabs, .BtnResume = paused.resume});
}

}  // namespace game
