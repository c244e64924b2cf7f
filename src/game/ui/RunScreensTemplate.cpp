#include "game/ui/RunScreensTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/GUIRunButtons.h"
#include "game/ui/GameScreenshot.h"
#include "game/ui/GUIRunSummary.h"
#include "game/ui/PackScreensTemplate.h"
#include "game/ui/GUISettingToggle.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIInfiniteRun.h"
#include "game/ui/UIRate.h"
#include "game/ui/UIScreenshot.h"
#include "game/ui/UISwipeDetection.h"
#include "game/ui/UITab.h"
#include "game/ui/Twitter.h"
#include "game/ui/pages/UIBlur.h"
#include "game/ui/pages/UIFader.h"
#include "game/ui/pages/UIPortraitPlacement.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Look = InterfaceLook;

constexpr Vector2 kPauseCard{1100, 720};
constexpr Vector2 kPauseCardPosition{0, 80};
constexpr Vector2 kTabSize{340, 104};
constexpr Vector2 kPanelSize{1004, 540};
// The help panel: three rows of a picture and its caption, the signs
// under them, then the shortcuts; the panel's foot is a button's.
constexpr Vector2 kHelpRow{1004, 92};
constexpr Vector2 kHelpPicture{162, 92};
constexpr float kHelpRowTop = 6;
constexpr float kHelpInset = 40;
constexpr Vector2 kHelpSign{330, 84};
constexpr float kHelpSignsTop = 290;
constexpr float kHelpSignFont = 28;
constexpr float kHelpControlsTop = 382;
constexpr float kHelpLeastFont = 24;
constexpr Vector2 kResultCard{1100, 780};
constexpr Vector2 kResultCardPosition{0, 80};
// The result's lines at 150 %, 125 % and 100 % of this; the goals' six lines.
constexpr float kResultFont = 48;
constexpr float kGoalsFont = 36;
// The HUD's goals: their title at this size, the goals at three quarters.
constexpr float kHudGoalsFont = 46;
// The score screen's figures, side by side under the best score.
constexpr Vector2 kFigureTile{240, 230};
// Their captions stand a little lower than the card's padding, which leaves
// today's rank room between the best score and the figures' pictures.
constexpr float kFiguresBottom = 24;
// The last screenshot, beside the score screen's card.
constexpr Vector2 kScreenshotPrint{310, 200};
constexpr Vector2 kScreenshotPrintPosition{740, 180};
// A tall window has it larger, under the buttons, where the room is.
constexpr Vector2 kScreenshotPrintTallPosition{0, -690};
constexpr float kScreenshotPrintTallScale = 1.4f;
// The print's white border, wide enough to show past the card's soft edge.
constexpr float kPrintBorder = 36;
constexpr float kFigureSpacing = 260;
const Color kTrophyGold{0.95f, 0.71f, 0.23f, 1};
// The buttons under the cards: their centre this far under the screen's
// middle, so that they stay with the cards in any window shape.
constexpr Vector2 kUnderTheCards{0.5f, 0.5f};
constexpr float kButtonRowY = -400;

struct Hud {
  engine::Button* pause;
  engine::Button* help;
};

// Top-right: pause, and help beside it. They are the pointer's only: while
// the run is played the space bar, Enter and A are the wolf's, and Escape or
// Start pause, so the arrows never bring the focus up here.
Hud BuildHud(const InterfaceKit& kit, GameObject& root) {
  GameObject& hud = kit.fadingPart(root, "HUD", {UIGameMode::kStatePlaying});
  const float inset = Look::kSafeMargin;
  Hud buttons{&kit.roundButton(hud, "BtnPause", "IconPause", {1, 1}, {-inset, -inset}),
              &kit.roundButton(hud, "BtnHelp", "IconHelp", {1, 1}, {-inset - 160, -inset})};
  buttons.pause->setFocusable(false);
  buttons.help->setFocusable(false);
  return buttons;
}

// A tab of the pause card: its button in the strip along the card's top, and its panel.
GameObject& AddTab(const InterfaceKit& kit, GameObject& card, const std::string& name, const std::string& termKey,
                   float x) {
  GameObject& button = kit.box(card, std::string(UITab::kButtonPrefix) + name, {0.5f, 1}, kTabSize, {x, -40});
  engine::Image& picture = kit.picture(button, "TabIdle", Color::white(), 36);
  kit.term(button, termKey, 44, Look::kSlate, engine::FontFace::Display).setRaycastTarget(false);
  button.addComponent<engine::Button>(&picture).setCornerRadius(30);
  GameObject& panel = kit.box(card, std::string(UITab::kPanelPrefix) + name, {0.5f, 0}, kPanelSize, {0, 40});
  panel.addComponent<UITabPanel>();
  return panel;
}

// How to play, a picture beside each of its three lines (each line of a
// caption whole, smaller rather than broken); what the run's signs mean;
// the run's shortcuts. The panel's foot is left for a button.
void FillHelpPanel(const InterfaceKit& kit, GameObject& panel) {
  const char* pictures[] = {"HelpDive", "HelpFly", "HelpFever"};
  const char* captions[] = {"Help/Dive", "Help/Fly", "Help/Fever"};
  for (int i = 0; i < 3; ++i) {
    const float y = -kHelpRowTop - static_cast<float>(i) * kHelpRow.y;
    GameObject& picture = kit.box(panel, pictures[i], {0, 1}, kHelpPicture, {kHelpInset, y});
    kit.picture(picture, pictures[i]);
    GameObject& caption = kit.box(panel, "Caption", {0, 1}, {kHelpRow.x - kHelpPicture.x - 30, kHelpRow.y - 8},
                                  {kHelpInset + kHelpPicture.x + 30, y});
    engine::Label& words = kit.term(caption, captions[i], Look::kFine, Look::kSlate, engine::FontFace::Body,
                                    engine::HorizontalAlignment::Left);
    words.setWordWrap(false);
    words.setMinimumFontSize(kHelpLeastFont);
  }
  // The signs the run shows with its points, each with what it stands for.
  const std::pair<const char*, const char*> signs[] = {
      {"IconUp", "Help/SignJump"}, {"IconBoost", "Help/SignBoost"}, {"IconCloud", "Help/SignCloud"}};
  float x = -kHelpSign.x;
  for (const auto& [icon, term] : signs) {
    GameObject& sign = kit.box(panel, std::string("Sign_") + icon, {0.5f, 1}, kHelpSign, {x, -kHelpSignsTop});
    GameObject& picture = kit.box(sign, "Icon", {0, 0.5f}, {56, 56}, {0, 0});
    kit.picture(picture, icon).setRaycastTarget(false);
    GameObject& meaning = kit.box(sign, "Meaning", {0, 0.5f}, {kHelpSign.x - 72, kHelpSign.y}, {68, 0});
    engine::Label& words = kit.term(meaning, term, kHelpSignFont, Look::kSlate, engine::FontFace::Body,
                                    engine::HorizontalAlignment::Left);
    words.setBalancedLines(true);
    words.setMinimumFontSize(kHelpLeastFont);
    x += kHelpSign.x;
  }
  // The run's shortcuts, in the buttons of what the player holds.
  GameObject& controls = kit.box(panel, "Controls", {0.5f, 1}, {1000, 46}, {0, -kHelpControlsTop});
  kit.term(controls, "Help/Controls", Look::kFine, Look::kSlateSoft).setMinimumFontSize(kHelpLeastFont);
}

// The three sound switches, each with its icon and its name.
void FillSoundSwitches(const InterfaceKit& kit, GameObject& panel, float top) {
  struct Row {
    const char* icon;
    const char* term;
    GUISettingToggle::Definition (*setting)();
  };
  const Row rows[] = {{"IconMusic", "Menu/Music", &GUISettingToggle::MusicSwitch},
                      {"IconSpeaker", "Menu/Effects", &GUISettingToggle::EffectsSwitch},
                      {"IconWind", "Menu/Ambient", &GUISettingToggle::AmbientSwitch}};
  float y = top;
  for (const Row& row : rows) {
    GameObject& icon = kit.box(panel, row.icon, {0, 1}, {80, 80}, {90, y});
    kit.picture(icon, row.icon, Look::kSlate);
    GameObject& name = kit.box(panel, row.term, {0, 1}, {440, 90}, {200, y + 5});
    kit.term(name, row.term, Look::kBody, Look::kSlate, engine::FontFace::Body, engine::HorizontalAlignment::Left);
    GameObject& toggle = kit.box(panel, "Toggle", {1, 1}, {160, 94}, {-140, y});
    engine::Image& track = kit.picture(toggle, "ToggleOff");
    auto& flip = toggle.addComponent<engine::Toggle>(
        &track, engine::Toggle::Pictures{engine::InterfaceSprites::picture("ToggleOn"),
                                         engine::InterfaceSprites::picture("ToggleOff")});
    flip.setCornerRadius(47);
    toggle.addComponent<GUISettingToggle>(row.setting());
    y -= 120;
  }
}

struct PausePage {
  engine::Button* resume;
  UITab* tabs;
  GameObject* firstPanel;
  GameObject* helpPanel;
};

// The blurred pause page: the card with its two tabs (the first one's panel
// is left to fill), then home, restart and resume under it. A swipe across
// the card flips the tabs.
PausePage BuildPausePage(const InterfaceKit& kit, GameObject& root, const std::string& firstTab,
                         const std::string& firstTabTerm) {
  GameObject& page = kit.fadingPart(root, "PausePage", {UIGameMode::kStatePaused});
  page.addComponent<UIBlur>();
  GameObject& card = kit.card(page, "PauseCard", {0.5f, 0.5f}, kPauseCard, kPauseCardPosition);
  auto& tabs = card.addComponent<UITab>(UITab::Definition{.StartingTab = firstTab,
                                                          .SelectedSprite = engine::InterfaceSprites::picture("TabSelected"),
                                                          .IdleSprite = engine::InterfaceSprites::picture("TabIdle")});
  GameObject& first = AddTab(kit, card, firstTab, firstTabTerm, -kTabSize.x / 2 - 10);
  GameObject& help = AddTab(kit, card, UIGameMode::kTabHelp, "Menu/Tab_Help", kTabSize.x / 2 + 10);
  FillHelpPanel(kit, help);
  auto& swipe = card.addComponent<UISwipeDetection>();
  swipe.CallbackSwipeLeft().add([&tabs] { tabs.StepTab(1); });
  swipe.CallbackSwipeRight().add([&tabs] { tabs.StepTab(-1); });

  kit.roundButton(page, "BtnHome", "IconHome", kUnderTheCards, {-360, kButtonRowY})
      .gameObject()
      .addComponent<GUIPauseMenuBtn>();
  kit.roundButton(page, "BtnRestart", "IconRestart", kUnderTheCards, {-200, kButtonRowY})
      .gameObject()
      .addComponent<GUIPauseRestartBtn>();
  engine::Button& resume = kit.pill(page, "BtnResume", "Menu/Resume", true, kUnderTheCards, {164, kButtonRowY});
  resume.setDefaultFocus(true);
  return {&resume, &tabs, &first, &help};
}


UIGameMode::Definition ModeScreens(const Hud& hud, const PausePage& pause) {
  return {.BtnPause = hud.pause, .BtnHelp = hud.help, .BtnResume = pause.resume, .PauseTab = pause.tabs};
}

// --- the timed run's own parts ----------------------------------------------

struct GoalsCard {
  UITransition* panel;
  engine::Label* goals;
};

// Under the score at the start of a run: the three goals, under their own
// title with the level ("Goals (1/10)"). Only the controller hides it, once.
GoalsCard BuildGoalsCard(const InterfaceKit& kit, GameObject& root) {
  GameObject& card = kit.card(root, "PanelGoals", {0.5f, 1}, {1000, 280}, {0, -220});
  auto& fader = card.addComponent<UIFader>(UIFader::Definition{.Transition = {.bAllowAutoTransition = false}});
  GameObject& list = kit.fill(card, "Goals");
  list.getComponent<engine::RectTransform>()->setOffsets({Look::kCardPadding, 36}, {-Look::kCardPadding, -36});
  // A list: its lines start at one edge, so the goals' dashes stand in a column.
  engine::Label& goals = kit.text(list, "", kHudGoalsFont, Look::kSlate, engine::FontFace::Body,
                                  engine::HorizontalAlignment::Left);
  return {&fader, &goals};
}

struct EndOfRun {
  engine::Button* next;
  engine::Label* score;
  engine::Label* goalsBefore;
  engine::Label* newLevel;
  engine::Label* goalsAfter;
};

// One of the score screen's figures: its picture, the number, and what it counts.
engine::Label& FigureTile(const InterfaceKit& kit, GameObject& card, const char* icon, Color tint, const char* term,
                          float x) {
  GameObject& tile = kit.box(card, std::string("Figure_") + icon, {0.5f, 0}, kFigureTile, {x, kFiguresBottom});
  GameObject& picture = kit.box(tile, "Icon", {0.5f, 1}, {72, 72}, {0, 0});
  kit.picture(picture, icon, tint).setRaycastTarget(false);
  GameObject& number = kit.box(tile, "Number", {0.5f, 1}, {kFigureTile.x, 86}, {0, -80});
  engine::Label& label = kit.text(number, "0", 64, Look::kSlate, engine::FontFace::Display);
  label.setWordWrap(false);
  GameObject& caption = kit.box(tile, "Caption", {0.5f, 0}, {kFigureTile.x, 56}, {0, 0});
  kit.term(caption, term, Look::kFine, Look::kSlateSoft);
  return label;
}

// Beside the score screen's card, tilted like a print on the table: the
// last screenshot taken, once there is one.
void BuildLastScreenshot(const InterfaceKit& kit, GameObject& page) {
  GameObject& holder = kit.box(page, "LastScreenshot", {0.5f, 0.5f}, kScreenshotPrint, kScreenshotPrintPosition);
  UIPortraitPlacement::AddTo(holder,
                             {{0.5f, 0.5f}, kScreenshotPrint, kScreenshotPrintTallPosition, kScreenshotPrintTallScale});
  GameObject& print = kit.card(holder, "Print", {0.5f, 0.5f}, kScreenshotPrint);
  print.transform().setLocalRotation(-4);
  GameObject& picture = kit.fill(print, "Picture");
  picture.getComponent<engine::RectTransform>()->setOffsets({kPrintBorder, kPrintBorder}, {-kPrintBorder, -kPrintBorder});
  engine::Image& image = picture.addComponent<engine::Image>();
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  print.setActive(false);
  holder.addComponent<UIScreenshot>(UIScreenshot::Definition{.Image = &image, .Frame = &print});
}

// The score screen: a card of the run's summary (the territory, the points,
// the best or the new best with its trophy, and the wolf's figures), with
// home, sharing, the big "Play again" pill, the camera and the rating button
// under it.
void BuildScoreScreen(const InterfaceKit& kit, GameObject& root) {
  GameObject& page = kit.fadingPart(root, "ScorePage", {UIGame::kStateScore});
  GameObject& card = kit.card(page, "SummaryCard", {0.5f, 0.5f}, kResultCard, kResultCardPosition);
  GameObject& territoryBox = kit.box(card, "Territory", {0.5f, 1}, {1000, 110}, {0, -40});
  engine::Label& territory = kit.text(territoryBox, "", Look::kTitle, Look::kSlate, engine::FontFace::Display);
  GameObject& pointsBox = kit.box(card, "Points", {0.5f, 1}, {1000, 150}, {0, -150});
  engine::Label& points = kit.text(pointsBox, "", Look::kBigNumber, Look::kSlate, engine::FontFace::Display);
  points.setWordWrap(false);
  GameObject& trophy = kit.box(card, "Trophy", {0.5f, 1}, {96, 96}, {0, -305});
  kit.picture(trophy, "IconTrophy", kTrophyGold).setRaycastTarget(false);
  // The best score's line and today's rank under it, which take the
  // trophy's place when there is no new best.
  GameObject& bestLines = kit.box(card, "BestLines", {0.5f, 1}, {1000, 120}, {0, -405});
  GameObject& bestBox = kit.box(bestLines, "Best", {0.5f, 1}, {1000, 70});
  engine::Label& best = kit.text(bestBox, "", Look::kBody, Look::kSlate, engine::FontFace::Display);
  BuildRankLine(kit, bestLines, {0.5f, 1}, {1000, 50}, {0, -65}, false, engine::HorizontalAlignment::Center);
  const Color slate = Look::kSlate;
  card.addComponent<GUIRunSummary>(GUIRunSummary::Definition{
      .TextTerritory = &territory,
      .TextPoints = &points,
      .TextBest = &best,
      .Trophy = &trophy,
      .LinesUnderTrophy = &bestLines,
      .TextDistance = &FigureTile(kit, card, "IconWolfHead", slate, "Run/Distance", -1.5f * kFigureSpacing),
      .TextStars = &FigureTile(kit, card, "UI_Star", Color::white(), "Run/Stars", -0.5f * kFigureSpacing),
      .TextJumps = &FigureTile(kit, card, "IconUp", Color::white(), "Run/Jumps", 0.5f * kFigureSpacing),
      .TextFevers = &FigureTile(kit, card, "IconFever", Color::white(), "Run/Fevers", 1.5f * kFigureSpacing)});

  kit.roundButton(page, "BtnHome", "IconHome", kUnderTheCards, {-500, kButtonRowY})
      .gameObject()
      .addComponent<GUIPauseMenuBtn>();
  kit.roundButton(page, "BtnShare", "IconShare", kUnderTheCards, {-345, kButtonRowY}).gameObject().addComponent<Twitter>();
  engine::Button& restart = kit.pill(page, "BtnRestart", "Menu/PlayAgain", true, kUnderTheCards, {60, kButtonRowY});
  restart.gameObject().addComponent<GUIPauseRestartBtn>();
  restart.setDefaultFocus(true);
  // Rating is offered to a player who got far (UIRate decides).
  // The camera keeps this very screen, and the print beside the card follows.
  kit.roundButton(page, "BtnScreenshot", "IconCamera", kUnderTheCards, {465, kButtonRowY}).onClick().add([&world = kit.world()] {
    if (GameScreenshot* screenshots = GameScreenshot::Instance(world)) screenshots->Take();
  });
  kit.roundButton(page, "BtnRate", "IconStar", kUnderTheCards, {620, kButtonRowY}).gameObject().addComponent<UIRate>();
  BuildLastScreenshot(kit, page);
}

// One blur behind the whole end of the run, from the level-up card to the
// score screen: were each page to blur on its own, the world would flash
// sharp between the card fading out and the score screen fading in.
void BuildEndOfRunBlur(const InterfaceKit& kit, GameObject& root) {
  kit.fadingPart(root, "EndOfRunBlur", {UIGame::kStateLevelUpStage1, UIGame::kStateLevelUpStage2, UIGame::kStateScore})
      .addComponent<UIBlur>();
}

// The end of a timed run, before the score screen: one blurred card whose
// top says the territory, the points and the best; below, the goals before
// the level-up with the new level, then the goals after with the next pill.
EndOfRun BuildEndOfRun(const InterfaceKit& kit, GameObject& root) {
  GameObject& page =
      kit.fadingPart(root, "ResultPage", {UIGame::kStateLevelUpStage1, UIGame::kStateLevelUpStage2});
  GameObject& card = kit.card(page, "ResultCard", {0.5f, 0.5f}, kResultCard, kResultCardPosition);
  GameObject& scoreBox = kit.box(card, "Score", {0.5f, 1}, {1000, 250}, {0, -40});
  engine::Label& score = kit.text(scoreBox, "", kResultFont, Look::kSlate, engine::FontFace::Display);

  // The stages' parts lie over the card, each on its own (a part inside
  // another would wait for the outer one to come alive).
  GameObject& beforePart = kit.fadingPart(root, "GoalsBefore", {UIGame::kStateLevelUpStage1});
  GameObject& before = kit.box(beforePart, "OverCard", {0.5f, 0.5f}, kResultCard, kResultCardPosition);
  GameObject& beforeText = kit.box(before, "Goals", {0.5f, 0}, {1000, 380}, {0, 60});
  engine::Label& goalsBefore = kit.text(beforeText, "", kGoalsFont, Look::kSlate);
  // The new level punches where the next pill will come.
  GameObject& levelBox = kit.box(beforePart, "NewLevel", kUnderTheCards, {800, 140}, {0, kButtonRowY});
  engine::Label& newLevel = kit.worldText(levelBox, "", Look::kTitle);

  GameObject& after = kit.box(kit.fadingPart(root, "GoalsAfter", {UIGame::kStateLevelUpStage2}),
                              "OverCard", {0.5f, 0.5f}, kResultCard, kResultCardPosition);
  GameObject& afterText = kit.box(after, "Goals", {0.5f, 0}, {1000, 380}, {0, 60});
  engine::Label& goalsAfter = kit.text(afterText, "", kGoalsFont, Look::kSlate);

  GameObject& nextPart = kit.fadingPart(root, "Next", {UIGame::kStateLevelUpStage2});
  engine::Button& next = kit.pill(nextPart, "BtnLevelUpNext", "Menu/Next", true, kUnderTheCards, {0, kButtonRowY});
  next.setDefaultFocus(true);
  return {&next, &score, &goalsBefore, &newLevel, &goalsAfter};
}

}  // namespace

engine::Label& PanelTitle(const InterfaceKit& kit, GameObject& panel) {
  GameObject& title = kit.box(panel, "Title", {0.5f, 1}, {1000, 110}, {0, -30});
  return kit.text(title, "", Look::kTitle, Look::kSlate, engine::FontFace::Display);
}

SettingsScreens BuildSettingsScreens(const InterfaceKit& kit, const char* name, const std::string& firstTab) {
  GameObject& root = kit.screensCanvas(name, kScreensCanvasOrder);
  const Hud hud = BuildHud(kit, root);
  const PausePage pause = BuildPausePage(kit, root, firstTab, "Menu/Tab_Settings");
  FillSoundSwitches(kit, *pause.firstPanel, -190);
  return {{root, *hud.help, *pause.helpPanel}, ModeScreens(hud, pause), *pause.firstPanel};
}

RunScreens BuildUIGame(engine::World& world, const RunScreensAdditions& additions) {
  engine::World::CreationBatch batch(world);
  const InterfaceKit kit(world);
  GameObject& root = kit.screensCanvas("UIGame", kScreensCanvasOrder);
  const GoalsCard goals = BuildGoalsCard(kit, root);
  const Hud hud = BuildHud(kit, root);
  const PausePage pause = BuildPausePage(kit, root, UIGame::kTabScore, "Menu/Tab_Score");
  engine::Label& territory = PanelTitle(kit, *pause.firstPanel);
  kit.roundButton(*pause.firstPanel, "BtnShare", "IconShare", {1, 1}, {-20, -20}).gameObject().addComponent<Twitter>();
  GameObject& goalsBox = kit.box(*pause.firstPanel, "Goals", {0.5f, 0}, {960, 370}, {0, 4});
  engine::Label& fullGoals = kit.text(goalsBox, "", kGoalsFont, Look::kSlate);
  BuildEndOfRunBlur(kit, root);
  const EndOfRun end = BuildEndOfRun(kit, root);
  BuildScoreScreen(kit, root);
  root.addComponent<UIGame>(UIGame::Definition{.GameMode = ModeScreens(hud, pause),
                                               .BtnLevelUpNext = end.next,
                                               .PanelGoals = goals.panel,
                                               .TextGoals = goals.goals,
                                               .TextScore = &fullGoals,
                                               .TextTerritory = &territory,
                                               .TextGameOverLevelUp = end.goalsBefore,
                                               .TextLevelUpStage1NewLevel = end.newLevel,
                                               .TextGameOverLevelUpStage2 = end.goalsAfter,
                                               .TextGameOverScore = end.score});
  const RunScreens built{root, *hud.help, *pause.helpPanel};
  if (additions) additions(built);
  return built;
}

RunScreens BuildUIInfiniteRun(engine::World& world, const RunScreensAdditions& additions) {
  engine::World::CreationBatch batch(world);
  const InterfaceKit kit(world);
  const SettingsScreens built = BuildSettingsScreens(kit, "UIInfiniteRun", UIGameMode::kTabSettings);
  engine::Label& territory = PanelTitle(kit, built.settingsPanel);
  built.parts.root.addComponent<UIInfiniteRun>(
      UIInfiniteRun::Definition{.GameMode = built.screens, .TextTerritory = &territory});
  if (additions) additions(built.parts);
  return built.parts;
}

}  // namespace game
