/*
 * Lays out the menu's name page, today's leaderboard page, the buttons that lead to them and the
 * line with the day's rank. The builders make boxes, labels and buttons through an InterfaceKit,
 * then attach a behaviour component that receives pointers to those parts and drives them from
 * there. The components reach the menu through small callbacks that look up UIGMMenu when they
 * run, so the menu need not exist while the screens are being built. Positions count from the
 * anchored edge, so y is negative going down from a card's top, and heights and offsets are
 * matched by hand.
 */
#include "game/ui/PackScreensTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/InterfaceSprites.h"
#include "engine/ui/RectTransform.h"
#include "game/online/RankFinder.h"
#include "game/online/SocialSignInBtn.h"
#include "game/ui/UIGMMenu.h"
#include "game/ui/pages/UIBlur.h"
#include "game/ui/pages/UIPageElement.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Look = InterfaceLook;

// Both pages' cards are this wide.
constexpr float kCardWidth = 1160;
constexpr Vector2 kSignInCard{kCardWidth, 900};
constexpr Vector2 kLeaderboardCard{kCardWidth, 950};
// Two of these stand side by side with centres at -250 and 250: 500 apart less 460 of width leaves
// a gap of 40.
constexpr Vector2 kHalfPill{460, 130};
constexpr float kLineHeight = 48;
constexpr Vector2 kSignInPill{440, 120};
// The mark behind the player's own line.
const Color kMarkColour{0.25f, 0.62f, 0.86f, 0.22f};

// The menu's hooks of the pages and buttons, through the menu of their world.
std::function<void()> BackToMenu(const engine::World& world) {
  // The world is held by reference, so it must outlive the callback. Without a menu in it the call
  // does nothing.
  return [&world] {
    if (UIGMMenu* menu = UIGMMenu::Singleton(world)) menu->OnClickMain();
  };
}

// Opens the name page on behalf of a sign-in and hands it the callback that takes the answer. The
// menu is looked up at each call, as in BackToMenu.
AskPlayerName AskName(const engine::World& world) {
  return [&world](SocialSignIn::DelLoginCallback callback) {
    if (UIGMMenu* menu = UIGMMenu::Singleton(world)) {
      menu->OpenSignInPage(std::move(callback));
    } else if (callback) {
      // With no menu there is nobody to ask: answer false at once, or the caller would wait for a
      // reply that never comes.
      callback(false);
    }
  };
}

std::function<void()> OpenLeaderboard(const engine::World& world) {
  return [&world] {
    if (UIGMMenu* menu = UIGMMenu::Singleton(world)) menu->OpenLeaderboardPage();
  };
}

// A page over the menu, as the settings are.
GameObject& MenuPage(const InterfaceKit& kit, GameObject& root, const char* name, const char* page) {
  // The page string serves both as the state that opens the page and as the page's own state, so
  // callers pass one of UIGMMenu's page constants; name is only the object's. It opens and closes
  // over the same kSwitchSeconds, with Left on the way in and Right on the way out.
  GameObject& object = kit.fill(root, name);
  object.addComponent<UIPageElement>(UIPageElement::Definition{
      .StatesToOpen = {page},
      .PageState = page,
      .TransitionDurationOpen = UIGMMenu::kSwitchSeconds,
      .TransitionOpen = UIPageElement::ETransitionType::Left,
      .TransitionDurationClose = UIGMMenu::kSwitchSeconds,
      .TransitionClose = UIPageElement::ETransitionType::Right,
  });
  object.addComponent<UIBlur>();
  return object;
}

// A line of text across a card of the pack's pages, y from the card's top.
engine::Label& CardLine(const InterfaceKit& kit, GameObject& card, const char* name, const std::string& term, float size,
                        Color colour, float y, float height, engine::FontFace face = engine::FontFace::Body) {
  constexpr float kWidth = kCardWidth - 2 * Look::kCardPadding;
  GameObject& box = kit.box(card, name, {0.5f, 1}, {kWidth, height}, {0, y});
  // An empty term gives a blank label for a component to fill at run time, such as the player's
  // name or the board's total. A term that is not empty goes through kit.term instead.
  return term.empty() ? kit.text(box, "", size, colour, face) : kit.term(box, term, size, colour, face);
}

// The parts step down the 900 high card by hand: the logo ends at -154, the title runs from -160
// to -270, the name from -345 to -455, and the note ends at -670. That leaves 230 for the 130 high
// pills and the padding under them, so a taller line means moving those below it.
UISignInPage& BuildSignInPage(const InterfaceKit& kit, GameObject& root) {
  GameObject& page = MenuPage(kit, root, "SignInPage", UIGMMenu::kPageSignIn);
  GameObject& card = kit.card(page, "SignInCard", {0.5f, 0.5f}, kSignInCard, {0, -20});
  GameObject& logo = kit.box(card, "Logo", {0.5f, 1}, {110, 110}, {0, -44});
  kit.picture(logo, "IconWolfHead", Look::kSlate).setRaycastTarget(false);
  CardLine(kit, card, "Title", "Social/JoinThePack", Look::kTitle, Look::kSlate, -160, 110, engine::FontFace::Display);
  CardLine(kit, card, "YourName", "Social/YourName", Look::kBody, Look::kSlateSoft, -280, 60);
  engine::Label& name = CardLine(kit, card, "Name", "", Look::kTitle, Look::kSlate, -345, 110, engine::FontFace::Display);
  // The name is only known at run time, so its length is too: it keeps to one line and may shrink
  // from kTitle down to kButton to fit.
  name.setPlainText(true);
  name.setWordWrap(false);
  name.setMinimumFontSize(Look::kButton);
  engine::Button& another =
      kit.iconPill(card, "BtnAnotherName", "IconRestart", "Social/AnotherName", Look::kBody, {0.5f, 1}, {520, 110}, {0, -470});
  engine::Label& note = CardLine(kit, card, "Note", "Social/NameNote", Look::kFine, Look::kSlateSoft, -590, 80);
  note.setRaycastTarget(false);
  note.setBalancedLines(true);
  engine::Button& notNow = kit.pill(card, "BtnNotNow", "Social/NotNow", false, {0.5f, 0}, {-250, Look::kCardPadding}, kHalfPill);
  engine::Button& signIn = kit.pill(card, "BtnSignIn", "Social/SignIn", true, {0.5f, 0}, {250, Look::kCardPadding}, kHalfPill);
  signIn.setDefaultFocus(true);
  // Attached last, since the definition points at labels and buttons that must already exist.
  return page.addComponent<UISignInPage>(UISignInPage::Definition{
      .TextName = &name, .BtnAnotherName = &another, .BtnSignIn = &signIn, .BtnNotNow = &notNow, .Close = BackToMenu(root.world())});
}

// One row of the board, blank until the page fills it; y is the row's top, from the card's top.
// The returned pointers refer to objects in the card, so they hold only as long as those do.
UILeaderboardPage::Line BoardLine(const InterfaceKit& kit, GameObject& card, int index, float y) {
  const float width = kLeaderboardCard.x - 2 * Look::kCardPadding;
  GameObject& row = kit.box(card, "Line" + std::to_string(index), {0.5f, 1}, {width, kLineHeight}, {0, y});
  // Made before the columns so that it lies behind their text, and without raycasts so that it
  // takes no presses.
  GameObject& markBox = kit.fill(row, "Mark");
  engine::Image& mark = kit.picture(markBox, "PillWhite", kMarkColour, Look::kPillSlice);
  mark.setRaycastTarget(false);
  // x counts from the row's left edge, and the label is centred on the row's height.
  auto column = [&](const char* name, float x, float columnWidth, engine::HorizontalAlignment align) -> engine::Label& {
    GameObject& box = kit.box(row, name, {0, 0.5f}, {columnWidth, kLineHeight}, {x, 0});
    engine::Label& label = kit.text(box, "", Look::kFine + 4, Look::kSlate, engine::FontFace::Body, align);
    label.setWordWrap(false);
    label.setRaycastTarget(false);
    return label;
  };
  // Right-aligned, so that 9 and 10 end at the same place, x = 130, 40 short of where the names
  // start.
  engine::Label& rank = column("Rank", 20, 110, engine::HorizontalAlignment::Right);
  engine::Label& name = column("Name", 170, 620, engine::HorizontalAlignment::Left);
  name.setPlainText(true);
  // A long name may shrink by six, from kFine + 4 to kFine - 2, rather than wrap into the next
  // row.
  name.setMinimumFontSize(Look::kFine - 2);
  // Placed from the right edge: it starts 300 before it and is 270 wide, so the scores end 30
  // short of it whatever the card's padding.
  engine::Label& score = column("Score", width - 300, 270, engine::HorizontalAlignment::Right);
  return {.Row = &row, .Rank = &rank, .Name = &name, .Score = &score, .Mark = &mark};
}

UILeaderboardPage& BuildLeaderboardPage(const InterfaceKit& kit, GameObject& root) {
  GameObject& page = MenuPage(kit, root, "LeaderboardPage", UIGMMenu::kPageLeaderboard);
  GameObject& card = kit.card(page, "LeaderboardCard", {0.5f, 0.5f}, kLeaderboardCard, {0, 0});
  CardLine(kit, card, "Title", "Social/TodaysPack", Look::kTitle, Look::kSlate, -36, 110, engine::FontFace::Display);
  // Shares its space with the rows: its span from -330 to -450 crosses those of index 3 to 6, so
  // text in both at once would overlap.
  engine::Label& status = CardLine(kit, card, "Status", "", Look::kBody, Look::kSlateSoft, -330, 120);
  constexpr float kFirstLineTop = -160;
  std::vector<UILeaderboardPage::Line> lines;
  for (int index = 0; index < UILeaderboardPage::kTopLines; ++index) {
    // Rows touch, each one kLineHeight under the last: index 3 has its top at -160 - 3 * 48 =
    // -304.
    lines.push_back(BoardLine(kit, card, index, kFirstLineTop - index * kLineHeight));
  }
  // The player's own line, under the ten when they rank lower.
  const float ownLineTop = kFirstLineTop - UILeaderboardPage::kTopLines * kLineHeight - 16;
  // The last entry of the vector, at index kTopLines, after the top lines. With ten of those it
  // starts at -160 - 480 - 16 = -656, the 16 setting it apart from them, and the total follows at
  // -716.
  lines.push_back(BoardLine(kit, card, UILeaderboardPage::kTopLines, ownLineTop));
  // How many ran today, under every line and clear of the back pill's ring.
  engine::Label& total =
      CardLine(kit, card, "Total", "", Look::kBody, Look::kSlate, ownLineTop - kLineHeight - 12, 44, engine::FontFace::Display);
  engine::Button& back =
      kit.iconPill(card, "BtnBack", "IconBack", "Social/Back", Look::kBody,
                   {0.5f, 0}, {360, 110}, {0, Look::kCardPadding});
  back.setDefaultFocus(true);
  return page.addComponent<UILeaderboardPage>(UILeaderboardPage::Definition{
      .Lines = std::move(lines), .TextStatus = &status, .TextTotal = &total, .BtnBack = &back, .Close = BackToMenu(root.world())});
}

// The dots of a sign-in under way: big enough to read as a word's worth of
// waiting, raised to the pill's middle (a dot sits on the line), and counted
// out from a fixed place so that they do not shift as they come.
void ShapeLoadingDots(engine::Label& dots) {
  constexpr float kDotsFont = Look::kTitle;
  constexpr float kDotsStart = 112;
  constexpr float kDotsRaise = 22;
  dots.setFontSize(kDotsFont);
  dots.setAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
  // Replaces the offsets the label was given when made, so this has to run after that. The raise
  // goes into both the lower and the upper offset, which moves the box up by 22 without changing
  // its height.
  dots.gameObject().getComponent<engine::RectTransform>()->setOffsets({kDotsStart, kDotsRaise}, {0, kDotsRaise});
}

}  // namespace

// The label starts empty, and the RankFinder on the same box is what fills it. Callers may ignore
// the returned label, which belongs to the box.
engine::Label& BuildRankLine(const InterfaceKit& kit, GameObject& parent, Vector2 anchor, Vector2 size, Vector2 position,
                             bool bOverWorld, engine::HorizontalAlignment align) {
  GameObject& box = kit.box(parent, "RankLine", anchor, size, position);
  // Over the world a fine line would blur into its shadow: a little larger.
  engine::Label& label = bOverWorld ? kit.worldText(box, "", Look::kFine + 4)
                                    : kit.text(box, "", Look::kFine, Look::kSlateSoft);
  // Set here for both kinds of label, as neither call above is given the alignment.
  label.setAlignment(align, engine::VerticalAlignment::Middle);
  label.setWordWrap(false);
  // The same floor for both: a card's line can shrink by two, the larger one over the world by
  // six.
  label.setMinimumFontSize(Look::kFine - 2);
  label.setRaycastTarget(false);
  box.addComponent<RankFinder>(RankFinder::Definition{.Text = &label, .bLoadAtStartup = true});
  return label;
}

PackPages BuildPackPages(const InterfaceKit& kit, GameObject& root) {
  // Braced initialisers run in order, so the name page is added to the root before the
  // leaderboard. The pointers do not own the pages.
  return {.SignIn = &BuildSignInPage(kit, root), .Leaderboard = &BuildLeaderboardPage(kit, root)};
}

void BuildPackButtons(const InterfaceKit& kit, GameObject& root) {
  // Both buttons hang from one part tied to the menu's main state, so they come and go together.
  GameObject& part = kit.fadingPart(root, "PackButtons", {UIGMMenu::kStateMain});
  const float inset = Look::kSafeMargin;
  // Skips the corner, one round button wide, and a gap of 24; the gear sits there.
  const float leaderboardX = -inset - Look::kRoundButton.x - 24;
  engine::Button& board = kit.roundButton(part, "BtnLeaderboard", "IconTrophy", {1, 1}, {leaderboardX, -inset});
  // Takes both hooks: one to open the board, the other to ask for a name.
  board.gameObject().addComponent<OnlineLeaderboardBtn>(
      OnlineLeaderboardBtn::Definition{.Button = &board, .ShowLeaderboardPage = OpenLeaderboard(root.world()), .AskPlayerName = AskName(root.world())});

  // Stands 24 to the left of the leaderboard button. The pill's height differs from the round
  // button's, so it is lowered by half the difference to bring their middles level: a button 20
  // taller would put it 10 lower.
  GameObject& pill = kit.box(part, "BtnSignIn", {1, 1}, kSignInPill,
                             {leaderboardX - Look::kRoundButton.x - 24, -inset - (Look::kRoundButton.y - kSignInPill.y) / 2});
  engine::Image& background = kit.picture(pill, "PillWhite", Color::white(), Look::kPillSlice);
  engine::Button& button = pill.addComponent<engine::Button>(&background);
  // Half the height, 60, which matches the pill's fully rounded ends.
  button.setCornerRadius(kSignInPill.y / 2);
  GameObject& logoBox = kit.box(pill, "Logo", {0, 0.5f}, {64, 64}, {34, 0});
  engine::Image& logo = kit.picture(logoBox, "IconWolfHead", Look::kSlate);
  logo.setRaycastTarget(false);
  auto words = [&](const char* name, const std::string& term) -> engine::Label& {
    GameObject& box = kit.fill(pill, name);
    // Clears the logo, which ends at 34 + 64 = 98, and keeps 30 free on the right: 300 of the
    // pill's 440 is left for words.
    box.getComponent<engine::RectTransform>()->setOffsets({110, 0}, {-30, 0});
    engine::Label& label = term.empty() ? kit.text(box, "", Look::kButton, Look::kSlate, engine::FontFace::Display)
                                        : kit.term(box, term, Look::kBody, Look::kSlate, engine::FontFace::Display);
    label.setWordWrap(false);
    label.setMinimumFontSize(Look::kFine);
    // The words and the logo let presses through to the background, which is the button's picture.
    label.setRaycastTarget(false);
    return label;
  };
  // The three labels fill the same area, so they would overlap if shown together; SocialSignInBtn
  // receives them all.
  engine::Label& signIn = words("SignIn", "Social/SignIn");
  engine::Label& loading = words("Loading", "");
  // Must follow words(), whose font size and offsets it overrides for this label alone.
  ShapeLoadingDots(loading);
  engine::Label& signOut = words("SignOut", "Social/SignOut");
  // GooglePlay gets the same wolf head the logo already shows. At most three dots at 0.2 seconds
  // each make a count of about 0.6 seconds.
  pill.addComponent<SocialSignInBtn>(SocialSignInBtn::Definition{.Logo = &logo,
                                                                 .TextSignIn = &signIn,
                                                                 .TextLoading = &loading,
                                                                 .TextSignOut = &signOut,
                                                                 .bDeleteIfSignedIn = false,
                                                                 .GooglePlay = engine::InterfaceSprites::picture("IconWolfHead"),
                                                                 .Button = &button,
                                                                 .NbDotsMax = 3,
                                                                 .TimePerDot = 0.2f,
                                                                 .AskPlayerName = AskName(root.world())});
}

}  // namespace game
