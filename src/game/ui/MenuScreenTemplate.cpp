#include "game/ui/MenuScreenTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSprites.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/app/ComfortSettings.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "engine/ui/OpacityGroup.h"
#include "game/ui/GUIGoalsCardOfRun.h"
#include "game/ui/GUIResetBtn.h"
#include "game/ui/GUIRunButtons.h"
#include "game/ui/GUISettingToggle.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/PackScreensTemplate.h"
#include "game/ui/RunScreensTemplate.h"
#include "game/ui/UIBtnOpenWebPage.h"
#include "game/ui/UIGMMenu.h"
#include "game/ui/UIMenu.h"
#include "game/ui/UIMenuSliderElement.h"
#include "game/ui/UIMenuSwipeDetection.h"
#include "game/ui/UI_StartTuto.h"
#include "game/ui/pages/UIBlur.h"
#include "game/ui/pages/UIFader.h"
#include "game/ui/pages/UIPageElement.h"
#include "game/ui/pages/UIPortraitPlacement.h"
#include "game/ui/pages/UISlide.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Look = InterfaceLook;

constexpr Vector2 kCarouselSize{820, 720};
constexpr Vector2 kCarouselPosition{-250, Look::kSafeMargin};
// A tall window stacks the menu's parts with this much between them.
constexpr float kPortraitGap = 40;
constexpr Vector2 kTabCard{760, 560};
// The cards show through a window a little wider than the step between them,
// its sides fading them out: from the resting card's edges, where they are
// whole, to the window's, short of the goals card.
constexpr Vector2 kCardViewport{kCarouselSize.x, 590};
constexpr float kCardWindowMargin = 56;
constexpr float kCardWindowFade = kCardWindowMargin + (kCardViewport.x - kTabCard.x) / 2;
constexpr Vector2 kSliderBar{820, 110};
constexpr float kSliderLeastFont = 22;
constexpr Vector2 kSettingsCard{1580, 820};
constexpr Vector2 kSettingsCardPosition{0, -60};
// The settings' columns: the switches from the card's left, the rest beside
// them, or under them in a tall window's narrower, taller card.
constexpr float kLeftColumnLeft = 60;
constexpr float kRightColumnLeft = 780;
constexpr Vector2 kRightColumn{740, 820};
constexpr float kSettingsCardTallWidth = 860;
// In a tall window: where the right column starts under the left, and the
// card's height that holds both.
struct TallColumns {
  float RightColumnTop;
  float CardHeight;
};
constexpr TallColumns kSettingsTall{600, 1480};
constexpr TallColumns kComfortTall{390, 1180};
// The right column's pills: two side by side, or one as wide as both.
constexpr Vector2 kHalfPill{360, 110};
// The web pages' pills, at the card's foot.
constexpr Vector2 kLinkPill{360, 90};
constexpr float kPillGap = 20;
// The goals card keeps its size in every window shape, at the bottom right.
constexpr Vector2 kGoalsCard{676, 626};
constexpr Vector2 kGoalsCardPosition{-Look::kSafeMargin, 86};

// The run kinds' colours in the slider bar.
const Color kTimedColour{0.25f, 0.62f, 0.86f, 1};
const Color kInfiniteColour{0.36f, 0.72f, 0.50f, 1};
const Color kTutorialColour{0.96f, 0.66f, 0.30f, 1};

// Top-left: the name, and under it a trophy with the best score on one
// line ("Best score 1234"; the controller writes the number in).
engine::Label& BuildTitle(const InterfaceKit& kit, GameObject& root) {
  GameObject& part = kit.fadingPart(root, "Title", {UIGMMenu::kStateMain});
  const float left = Look::kSafeMargin;
  GameObject& name = kit.box(part, "Name", {0, 1}, {900, 150}, {left, -left + 10});
  kit.worldText(name, "Tundrel", Look::kBigNumber).setAlignment(engine::HorizontalAlignment::Left,
                                                               engine::VerticalAlignment::Middle);
  GameObject& trophy = kit.box(part, "Trophy", {0, 1}, {72, 72}, {left, -left - 140});
  kit.picture(trophy, "IconTrophy").setRaycastTarget(false);
  GameObject& line = kit.box(part, "BestScore", {0, 1}, {900, 80}, {left + 90, -left - 136});
  engine::Label& best = kit.worldText(line, "", Look::kBody);
  best.setAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
  best.setWordWrap(false);
  best.gameObject().addComponent<engine::LocalizedLabel>("Run/BestScore");
  // Today's rank in the pack, under the best score.
  BuildRankLine(kit, part, {0, 1}, {1000, 56}, {left, -left - 214}, true, engine::HorizontalAlignment::Left);
  return best;
}

// Top-right: the gear, which turns into a back arrow on the settings. The
// button comes with the menu, not before it, so that its disc never shows
// without a glyph while the first scene opens.
engine::Button& BuildSettingsButton(const InterfaceKit& kit, GameObject& root) {
  const float inset = Look::kSafeMargin;
  GameObject& corner = kit.fadingPart(root, "SettingCorner",
                                      {UIGMMenu::kStateMain, UIGMMenu::kStateSetting, UIGMMenu::kStateComfort});
  engine::Button& button = kit.roundButton(corner, "BtnSetting", "IconSettings", {1, 1}, {-inset, -inset});
  GameObject& gear = *button.gameObject().findChild("Glyph");
  gear.addComponent<UIFader>(UIFader::Definition{.Transition = {.Transitions = {UIGMMenu::kStateMain}}, .bHideBeforeStart = true});
  GameObject& back = kit.box(button.gameObject(), "GlyphBack", {0.5f, 0.5f}, {76, 76});
  kit.picture(back, "IconBack", Look::kSlate).setRaycastTarget(false);
  back.addComponent<UIFader>(UIFader::Definition{
      .Transition = {.Transitions = {UIGMMenu::kStateSetting, UIGMMenu::kStateComfort}}, .bHideBeforeStart = true});
  return button;
}

struct RunCard {
  EGameMode kind;
  const char* name;
  const char* picture;
  const char* titleTerm;
  const char* infoTerm;
  Color colour;
  bool bCountsGoals;
};

// One card of the carousel: a picture, the run's name, a line about it and
// its big play pill.
GameObject& BuildTab(const InterfaceKit& kit, GameObject& tabs, const RunCard& run, engine::Button*& play) {
  GameObject& tab = kit.fill(tabs, run.name);
  tab.addComponent<UIMenuTab>(UIMenuTab::Definition{.SliderIcon = engine::InterfaceSprites::picture(run.picture),
                                                    .SliderLabel = run.titleTerm,
                                                    .SliderColor = run.colour,
                                                    .bCountsGoals = run.bCountsGoals});
  GameObject& card = kit.card(tab, "Card", {0.5f, 0.5f}, kTabCard);
  GameObject& picture = kit.box(card, "Picture", {0.5f, 1}, {120, 120}, {0, -30});
  kit.picture(picture, run.picture, run.colour);
  // The run's name keeps clear of the card's edges, smaller where it is long.
  GameObject& title = kit.box(card, "Title", {0.5f, 1}, {kTabCard.x - 2 * Look::kCardPadding, 100}, {0, -158});
  engine::Label& name = kit.term(title, run.titleTerm, Look::kTitle, Look::kSlate, engine::FontFace::Display);
  name.setWordWrap(false);
  name.setMinimumFontSize(Look::kButton);
  GameObject& info = kit.box(card, "Info", {0.5f, 1}, {700, 100}, {0, -262});
  kit.term(info, run.infoTerm, Look::kFine, Look::kSlateSoft);
  play = &kit.pill(card, "BtnPlay", "Menu/Play", true, {0.5f, 0}, {0, 48});
  play->setBaseColour(run.colour);
  return tab;
}

// An entry of the slider bar: a tinted pill with the run's icon, and its
// name beside the icon while its card is in view.
GameObject& BuildSliderElement(engine::World& world, GameObject& bar) {
  const InterfaceKit kit(world);
  GameObject& element = kit.box(bar, "SliderElement", {0, 0.5f}, {kSliderBar.x / 3, kSliderBar.y});
  GameObject& pill = kit.box(element, "Background", {0.5f, 0.5f}, {0, 0});
  pill.getComponent<engine::RectTransform>()->setAnchors({0, 0}, {1, 1});
  pill.getComponent<engine::RectTransform>()->setOffsets({6, 6}, {-6, -6});
  engine::Image& background = kit.picture(pill, "PillWhite", Color::white(), Look::kPillSlice);
  element.addComponent<engine::Button>(&background).setCornerRadius(50);
  GameObject& solo = kit.box(element, "IconSolo", {0.5f, 0.5f}, {64, 64});
  engine::Image& iconSolo = kit.picture(solo, "IconPlay", Color::white());
  GameObject& detail = kit.box(element, "Icon", {0, 0.5f}, {56, 56}, {30, 0});
  engine::Image& icon = kit.picture(detail, "IconPlay", Color::white());
  // The name runs from beside the icon to the pill's round end, smaller
  // where a language's name is long.
  GameObject& name = kit.fill(element, "Label");
  name.getComponent<engine::RectTransform>()->setOffsets({96, 15}, {-kSliderBar.y * 0.3f, -15});
  engine::Label& label = kit.text(name, "", Look::kFine, Color::white(), engine::FontFace::Display,
                                  engine::HorizontalAlignment::Left);
  label.setWordWrap(false);
  label.setMinimumFontSize(kSliderLeastFont);
  label.setRaycastTarget(false);
  iconSolo.setRaycastTarget(false);
  icon.setRaycastTarget(false);
  element.addComponent<UIMenuSliderElement>(UIMenuSliderElement::Definition{
      .IconSolo = &iconSolo,
      .Icon = &icon,
      .Label = &label,
      .ArrowLeft = {},
      .ArrowRight = {},
      .Background = &background,
      .BackgroundSpriteSelected = engine::InterfaceSprites::picture("PillColoured"),
      .BackgroundSpriteNotSelected = engine::InterfaceSprites::picture("PillColoured")});
  return element;
}

// Centre-bottom: the cards of the three runs, dragged sideways or chosen in
// the slider bar under them.
UIMenu& BuildCarousel(const InterfaceKit& kit, GameObject& root) {
  GameObject& carousel = kit.box(root, "Carousel", {0.5f, 0}, kCarouselSize, kCarouselPosition);
  UIPortraitPlacement::AddTo(carousel, {{0.5f, 0}, kCarouselSize, {0, kCarouselPosition.y}});
  carousel.addComponent<UIFader>(UIFader::Definition{.Transition = {.Transitions = {UIGMMenu::kStateMain}}, .bHideBeforeStart = true});
  // The neighbouring cards slide in through the window only, never over the
  // goals card beside it (both are see-through), and fade in and out at its
  // sides rather than being cut off.
  GameObject& window = kit.box(carousel, "CardWindow", {0.5f, 1}, {kCardViewport.x + 2 * kCardWindowMargin, kCardViewport.y});
  window.addComponent<engine::RectClip>(kCardWindowFade);
  GameObject& viewport = kit.box(window, "Viewport", {0.5f, 0.5f}, kCardViewport);
  GameObject& tabs = kit.fill(viewport, "Tabs");
  const RunCard runs[] = {
      {EGameMode::Classic, "TabTimedRun", "Timer", "Menu/TimedRun", "Menu/TimedRunInfo", kTimedColour, true},
      {EGameMode::Infinite, "TabInfiniteRun", "IconWolfHead", "Menu/InfiniteRun", "Menu/InfiniteRunInfo",
       kInfiniteColour, false},
      {EGameMode::Tutorial, "TabTutorial", "IconHelp", "Menu/Tutorial", "Menu/TutorialInfo", kTutorialColour, false},
  };
  // The menu comes back on the kind of run last played, its pill in focus.
  const GameModeManager* manager = GameModeManager::Singleton(root.world());
  const EGameMode last = manager ? manager->eGameMode() : EGameMode::Classic;
  UIMenuTab* startingTab = nullptr;
  for (const RunCard& run : runs) {
    engine::Button* play = nullptr;
    GameObject& tab = BuildTab(kit, tabs, run, play);
    if (run.kind == EGameMode::Tutorial) {
      play->gameObject().addComponent<UI_StartTuto>();
    } else {
      play->gameObject().addComponent<GUIPlayBtn>(run.kind);
    }
    play->setDefaultFocus(run.kind == last);
    if (run.kind == last) startingTab = tab.getComponent<UIMenuTab>();
  }

  GameObject& bar = kit.box(carousel, "SliderBar", {0.5f, 0}, kSliderBar, {0, 0});
  auto& menu = carousel.addComponent<UIMenu>(UIMenu::Definition{.TabContainer = tabs.getComponent<engine::RectTransform>(),
                                                   .SliderContainer = bar.getComponent<engine::RectTransform>(),
                                                   .SliderElement = &BuildSliderElement,
                                                   .StartingTab = startingTab});
  carousel.addComponent<UIMenuSwipeDetection>();
  return menu;
}

// On the right: the goals, in full, while the carousel shows a run that
// counts them.
engine::Label& BuildGoalsCard(const InterfaceKit& kit, GameObject& root, UIMenu& carousel) {
  GameObject& card = kit.card(root, "GoalsCard", {1, 0}, kGoalsCard, kGoalsCardPosition);
  card.addComponent<UISliderHorizontal>(UISliderHorizontal::Definition{
      .Transition = {.Transitions = {UIGMMenu::kStateMain}}, .eSLideType = UISliderHorizontal::ESlideType::RightToLeft});
  card.addComponent<engine::OpacityGroup>();
  card.addComponent<GUIGoalsCardOfRun>(&carousel);
  // A tall window has it above the carousel, in the middle.
  UIPortraitPlacement::AddTo(card, {{0.5f, 0}, kGoalsCard, {0, kCarouselPosition.y + kCarouselSize.y + kPortraitGap}});
  GameObject& title = kit.box(card, "Title", {0.5f, 1}, {560, 80}, {0, -36});
  kit.term(title, "objective", Look::kButton, Look::kSlate, engine::FontFace::Display);
  GameObject& text = kit.fill(card, "Goals");
  text.getComponent<engine::RectTransform>()->setOffsets({40, 40}, {-40, -140});
  engine::Label& goals = kit.term(text, "objective", 36, Look::kSlate);
  return goals;
}

// The card of the settings or the comfort page, under its title: two
// columns side by side in a wide window, the right one under the left in a
// tall one, whose narrower card takes a long title smaller.
GameObject& SettingsCard(const InterfaceKit& kit, GameObject& page, const char* name, const char* titleTerm,
                         TallColumns tall) {
  GameObject& card = kit.card(page, name, {0.5f, 0.5f}, kSettingsCard, kSettingsCardPosition);
  UIPortraitPlacement::AddTo(card, {{0.5f, 0.5f}, {kSettingsCardTallWidth, tall.CardHeight}, kSettingsCardPosition});
  GameObject& title = kit.box(card, "Title", {0.5f, 1}, {0, 110}, {0, -40});
  auto& box = *title.getComponent<engine::RectTransform>();
  box.setAnchors({0, 1}, {1, 1});
  box.setOffsets({Look::kCardPadding, box.offsetMin().y}, {-Look::kCardPadding, box.offsetMax().y});
  engine::Label& words = kit.term(title, titleTerm, Look::kTitle, Look::kSlate, engine::FontFace::Display);
  words.setWordWrap(false);
  words.setMinimumFontSize(Look::kButton);
  return card;
}

GameObject& RightColumn(const InterfaceKit& kit, GameObject& card, TallColumns tall) {
  GameObject& column = kit.box(card, "RightColumn", {0, 1}, kRightColumn, {kRightColumnLeft, 0});
  UIPortraitPlacement::AddTo(column, {{0, 1}, kRightColumn, {kLeftColumnLeft, -tall.RightColumnTop}});
  return column;
}

// One switch of the settings: its icon, its name and the toggle.
engine::Toggle& SettingRow(const InterfaceKit& kit, GameObject& card, const char* icon, const char* term,
                           GUISettingToggle::Definition setting, float y) {
  GameObject& picture = kit.box(card, icon, {0, 1}, {80, 80}, {60, y});
  kit.picture(picture, icon, Look::kSlate);
  GameObject& name = kit.box(card, term, {0, 1}, {360, 90}, {170, y + 5});
  kit.term(name, term, Look::kBody, Look::kSlate, engine::FontFace::Body, engine::HorizontalAlignment::Left);
  GameObject& toggle = kit.box(card, "Toggle", {0, 1}, {160, 94}, {540, y + 3});
  engine::Image& track = kit.picture(toggle, "ToggleOff");
  auto& flip = toggle.addComponent<engine::Toggle>(
      &track, engine::Toggle::Pictures{engine::InterfaceSprites::picture("ToggleOn"),
                                       engine::InterfaceSprites::picture("ToggleOff")});
  flip.setCornerRadius(47);
  toggle.addComponent<GUISettingToggle>(std::move(setting));
  return flip;
}

// The settings card: the sound switches, full screen and the reminders on the left; the
// language, the reset and the game's pages on the right.
void BuildSettings(const InterfaceKit& kit, GameObject& root) {
  GameObject& page = kit.fill(root, "SettingsPage");
  page.addComponent<UIPageElement>(UIPageElement::Definition{
      .StatesToOpen = {UIGMMenu::kPageSettings},
      .PageState = UIGMMenu::kPageSettings,
      .TransitionDurationOpen = UIGMMenu::kSwitchSeconds,
      .TransitionOpen = UIPageElement::ETransitionType::Left,
      .TransitionDurationClose = UIGMMenu::kSwitchSeconds,
      .TransitionClose = UIPageElement::ETransitionType::Right,
  });
  page.addComponent<UIBlur>();
  GameObject& card = SettingsCard(kit, page, "SettingsCard", "Menu/Settings", kSettingsTall);

  // The focus comes to the first switch, as a list's first line.
  SettingRow(kit, card, "IconMusic", "Menu/Music", GUISettingToggle::MusicSwitch(), -190).setDefaultFocus(true);
  SettingRow(kit, card, "IconSpeaker", "Menu/Effects", GUISettingToggle::EffectsSwitch(), -310);
  SettingRow(kit, card, "IconWind", "Menu/Ambient", GUISettingToggle::AmbientSwitch(), -430);
  SettingRow(kit, card, "IconFullscreen", "Menu/Fullscreen", GUISettingToggle::FullscreenSwitch(), -550);
  SettingRow(kit, card, "IconBell", "Menu/Reminders", GUISettingToggle::RemindersSwitch(), -670);

  GameObject& right = RightColumn(kit, card, kSettingsTall);
  GameObject& globe = kit.box(right, "IconGlobe", {0, 1}, {72, 72}, {0, -205});
  kit.picture(globe, "IconGlobe", Look::kSlate);
  GameObject& language = kit.box(right, "Language", {0, 1}, {440, 90}, {100, -195});
  kit.term(language, "Menu/Language", Look::kBody, Look::kSlate, engine::FontFace::Body, engine::HorizontalAlignment::Left);
  const std::pair<const char*, const char*> languages[] = {{"en", "English"}, {"fr", "Fran\xC3\xA7" "ais"}};
  float x = 0;
  for (const auto& [code, name] : languages) {
    GameObject& pill = kit.box(right, std::string("Lang_") + code, {0, 1}, kHalfPill, {x, -315});
    engine::Image& image = kit.picture(pill, "PillColoured", Color::white(), 55);
    kit.text(pill, name, Look::kBody, Look::kSlate, engine::FontFace::Display).setRaycastTarget(false);
    pill.addComponent<engine::Button>(&image).setCornerRadius(55);
    pill.addComponent<GUIChoiceBtn>(GUIChoiceBtn::Language(code));
    x += kHalfPill.x + kPillGap;
  }
  kit.iconPill(right, "BtnReset", "IconReset", GUIResetBtn::kTermReset, 34, {0, 1},
               {2 * kHalfPill.x + kPillGap, 120}, {0, -460})
      .gameObject()
      .addComponent<GUIResetBtn>();
  kit.iconPill(right, "BtnComfort", "IconHoldFree", "Menu/Comfort", Look::kBody, {0, 1},
               {2 * kHalfPill.x + kPillGap, 96}, {0, -600})
      .gameObject()
      .addComponent<GUIComfortBtn>();
  // The game's pages on the web, each a pill that says where it leads.
  kit.iconPill(right, "BtnMoreGames", "IconWolfHead", "Menu/MoreGames", Look::kFine, {0, 1}, kLinkPill, {0, -716})
      .gameObject()
      .addComponent<UIBtnMoreGames>();
  kit.iconPill(right, "BtnNewsletter", "IconMail", "Menu/Newsletter", Look::kFine, {0, 1}, kLinkPill,
               {kHalfPill.x + kPillGap, -716})
      .gameObject()
      .addComponent<UIBtnNewsletterSubscribe>();
}

// A label of the comfort page's right column, with its icon.
void ComfortHeading(const InterfaceKit& kit, GameObject& column, const char* icon, const char* term, float y) {
  GameObject& picture = kit.box(column, icon, {0, 1}, {72, 72}, {0, y - 10});
  kit.picture(picture, icon, Look::kSlate);
  GameObject& name = kit.box(column, term, {0, 1}, {640, 90}, {100, y});
  kit.term(name, term, Look::kBody, Look::kSlate, engine::FontFace::Body, engine::HorizontalAlignment::Left);
}

// A pill that shows a bound key and takes a new one.
void KeyBindingPill(const InterfaceKit& kit, GameObject& column, const char* name, GUIKeyBindingBtn::Definition binding,
                    float x, float y) {
  GameObject& pill = kit.box(column, name, {0, 1}, kHalfPill, {x, y});
  engine::Image& image = kit.picture(pill, "PillColoured", Color::white(), 55);
  kit.text(pill, "", Look::kBody, Look::kSlate, engine::FontFace::Display).setRaycastTarget(false);
  pill.addComponent<engine::Button>(&image).setCornerRadius(55);
  pill.addComponent<GUIKeyBindingBtn>(std::move(binding));
}

// The comfort page, opened from the settings: rumble, less motion and
// hold-free play on the left; the run's interface size and the keys that
// hold and pause on the right.
void BuildComfort(const InterfaceKit& kit, GameObject& root) {
  GameObject& page = kit.fill(root, "ComfortPage");
  page.addComponent<UIPageElement>(UIPageElement::Definition{
      .StatesToOpen = {UIGMMenu::kPageComfort},
      .PageState = UIGMMenu::kPageComfort,
      .TransitionDurationOpen = UIGMMenu::kSwitchSeconds,
      .TransitionOpen = UIPageElement::ETransitionType::Left,
      .TransitionDurationClose = UIGMMenu::kSwitchSeconds,
      .TransitionClose = UIPageElement::ETransitionType::Right,
  });
  page.addComponent<UIBlur>();
  GameObject& card = SettingsCard(kit, page, "ComfortCard", "Menu/Comfort", kComfortTall);

  SettingRow(kit, card, "IconMotion", "Menu/ReduceMotion", GUISettingToggle::ReduceMotionSwitch(), -200)
      .setDefaultFocus(true);
  SettingRow(kit, card, "IconHoldFree", "Menu/HoldFree", GUISettingToggle::HoldFreeSwitch(), -330);
  SettingRow(kit, card, "IconRumble", "Menu/Rumble", GUISettingToggle::RumbleSwitch(), -460);

  GameObject& right = RightColumn(kit, card, kComfortTall);
  ComfortHeading(kit, right, "IconSettings", "Menu/InterfaceSize", -195);
  const float sizePill = (2 * kHalfPill.x - kPillGap) / 3;
  float x = 0;
  for (int percent : ComfortSettings::kInterfaceSizes) {
    GameObject& pill = kit.box(right, "Size_" + std::to_string(percent), {0, 1}, {sizePill, kHalfPill.y}, {x, -300});
    engine::Image& image = kit.picture(pill, "PillColoured", Color::white(), 55);
    kit.text(pill, std::to_string(percent) + " %", Look::kBody, Look::kSlate, engine::FontFace::Display)
        .setRaycastTarget(false);
    pill.addComponent<engine::Button>(&image).setCornerRadius(55);
    pill.addComponent<GUIChoiceBtn>(GUIChoiceBtn::InterfaceSize(percent));
    x += sizePill + kPillGap;
  }
  ComfortHeading(kit, right, "IconKeyboard", "Menu/Keys", -450);
  GameObject& holdName = kit.box(right, "HoldKeyName", {0, 1}, {kHalfPill.x, 60}, {0, -540});
  kit.term(holdName, "Menu/HoldKey", Look::kFine, Look::kSlateSoft);
  GameObject& pauseName = kit.box(right, "PauseKeyName", {0, 1}, {kHalfPill.x, 60}, {kHalfPill.x + kPillGap, -540});
  kit.term(pauseName, "Menu/PauseKey", Look::kFine, Look::kSlateSoft);
  KeyBindingPill(kit, right, "HoldKey", GUIKeyBindingBtn::HoldKey(), 0, -600);
  KeyBindingPill(kit, right, "PauseKey", GUIKeyBindingBtn::PauseKey(), kHalfPill.x + kPillGap, -600);
}

}  // namespace

GameObject& BuildUIGMMenu(engine::World& world) {
  engine::World::CreationBatch batch(world);
  const InterfaceKit kit(world);
  GameObject& root = kit.screensCanvas("UIGMMenu", kScreensCanvasOrder);
  root.addComponent<UIPageElement>(UIPageElement::Definition{.PageState = UIGMMenu::kPageMain,
                                                             .TransitionDurationOpen = 0,
                                                             .TransitionOpen = UIPageElement::ETransitionType::Nothing});
  engine::Label& best = BuildTitle(kit, root);
  UIMenu& carousel = BuildCarousel(kit, root);
  engine::Label& goals = BuildGoalsCard(kit, root, carousel);
  BuildSettings(kit, root);
  BuildComfort(kit, root);
  const PackPages pack = BuildPackPages(kit, root);
  BuildPackButtons(kit, root);
  engine::Button& gear = BuildSettingsButton(kit, root);
  root.addComponent<UIGMMenu>(UIGMMenu::Definition{.BtnSetting = &gear,
                                                   .TextScore = &best,
                                                   .TextGoals = &goals,
                                                   .SignInPage = pack.SignIn,
                                                   .LeaderboardPage = pack.Leaderboard});
  return root;
}

}  // namespace game
