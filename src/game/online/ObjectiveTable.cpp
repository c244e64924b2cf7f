/*
 * Holds the fixed table of what each objective asks and answers whether a moment of the run
 * advances one. Each row pairs a moment with an optional test on the run's figures, and
 * IsAdvancedBy applies the two together; the steps counted so far are not kept here, so the table
 * is pure constant data. A row's place is its enum number, which lets the lookup index straight
 * in, and a compile-time check holds the table to that order and to the form of its text keys.
 */
#include "game/online/ObjectiveTable.h"

#include <array>

namespace game {
namespace {

constexpr std::string_view kTextKeyPrefix = "Achievement/";

// The tests the rows put to the run's figures.
template <int Territory>
bool IsTerritory(const RunFigures& f) {
  // True throughout a territory, so the row's moment decides how often it counts: once on reaching
  // territory 5 for ReachT5, but at each cloud touch made there for Do2CloudTouchT5, which needs
  // two.
  return f.Territory == Territory;
}
template <float Score>
bool HasScore(const RunFigures& f) {
  // At least, not equal: one gain can step over the mark, as from 1490 to 1520 for a goal of 1500.
  return f.Score >= Score;
}
template <float Seconds>
bool HasFeverLasted(const RunFigures& f) {
  // Reads the current fever alone, so two fevers of 3 s do not make 5 s. Exactly 5 s is not yet
  // enough.
  return f.TimeInFever > Seconds;
}

using E = EGameAchievement;
using M = ERunMoment;

// What each objective asks: its steps, its wording, and the moment of the run
// that advances it. The counts are told as they move, so "Do 7 up" is the
// seventh great jump itself, and a fever "of 5 s" is each frame of fever past
// its fifth second; an objective already done ignores what comes after.
constexpr std::array<ObjectiveRow, static_cast<std::size_t>(E::COUNT)> kObjectives{{
    {E::ReachT2, 1, "Achievement/ReachT2", "Reach territory 2", M::TerritoryReached, IsTerritory<2>},
    {E::Sweep7, 1, "Achievement/Sweep7", "Do 7 {[SpriteUp]}", M::GreatJump,
     [](const RunFigures& f) { return f.NbGreatJump == 7; }},
    {E::Collect20Stars, 20, "Achievement/Collect20Stars", "Collect 20 stars", M::StarPicked, nullptr},
    {E::ReachT3, 1, "Achievement/ReachT3", "Reach territory 3", M::TerritoryReached, IsTerritory<3>},
    {E::TouchTheClouds, 1, "Achievement/TouchTheClouds", "Touch the clouds", M::CloudTouch,
     [](const RunFigures& f) { return f.NbTouchCloud == 1; }},
    {E::Fever5s, 1, "Achievement/Fever5s", "Stay 5s in {[SpriteFever]} mode", M::FeverTime, HasFeverLasted<5.0f>},
    {E::Score300T1, 1, "Achievement/Score300T1", "Score 1500 points", M::ScoreGained, HasScore<1500.0f>},
    {E::Up5onT3, 1, "Achievement/Up5onT3", "Do 5 {[SpriteUp]} on territory 3", M::GreatJump,
     [](const RunFigures& f) { return f.NbUpOnTerritory == 5 && f.Territory == 3; }},
    {E::Collect60Stars, 60, "Achievement/Collect60Stars", "Collect 60 stars", M::StarPicked, nullptr},
    {E::ReachT4, 1, "Achievement/ReachT4", "Reach territory 4", M::TerritoryReached, IsTerritory<4>},
    {E::FeverMode5X, 1, "Achievement/FeverMode5X", "Do 5 {[SpriteFever]}", M::FeverStart,
     [](const RunFigures& f) { return f.NbTimesInFever == 5; }},
    {E::Score4000Points, 1, "Achievement/Score4000Points", "Score 4000 points", M::ScoreGained, HasScore<4000.0f>},
    {E::ReachT3InFever, 1, "Achievement/ReachT3InFever", "Reach territory 3 in {[SpriteFever]} mode",
     M::TerritoryReached, [](const RunFigures& f) { return f.Territory == 3 && f.bFeverActive; }},
    {E::Do32Up, 1, "Achievement/Do32Up", "Do 32 {[SpriteUp]}", M::GreatJump,
     [](const RunFigures& f) { return f.NbGreatJump == 32; }},
    {E::Fever17s, 1, "Achievement/Fever17s", "Stay 17s in {[SpriteFever]} mode", M::FeverTime, HasFeverLasted<17.0f>},
    {E::ReachT5, 1, "Achievement/ReachT5", "Reach territory 5", M::TerritoryReached, IsTerritory<5>},
    {E::Score6000Points, 1, "Achievement/Score6000Points", "Score 6000 points", M::ScoreGained, HasScore<6000.0f>},
    {E::ReachT2NoFever, 1, "Achievement/ReachT2NoFever", "Reach territory 2 without any {[SpriteFever]}",
     M::TerritoryReached, [](const RunFigures& f) { return f.Territory == 2 && f.NbTimesInFever == 0; }},
    {E::Do10CloudTouches, 1, "Achievement/Do10CloudTouches", "Do 10 {[SpriteCloud]}", M::CloudTouch,
     [](const RunFigures& f) { return f.NbTouchCloud == 10; }},
    {E::Do5CloudTouchesInFever, 1, "Achievement/Do5CloudTouchesInFever",
     "Do 5 {[SpriteCloud]} while in {[SpriteFever]} mode", M::CloudTouch,
     [](const RunFigures& f) { return f.bFeverActive && f.NbTouchCloudInFever == 5; }},
    {E::Do2CloudTouchT5, 2, "Achievement/Do2CloudTouchT5", "Do 2 {[SpriteCloud]} in Territory 5", M::CloudTouch,
     IsTerritory<5>},
    {E::ReachT7, 1, "Achievement/ReachT7", "Reach territory 7", M::TerritoryReached, IsTerritory<7>},
    {E::ReachT2NoUp, 1, "Achievement/ReachT2NoUp", "Reach Territory 2 without any {[SpriteUp]}", M::TerritoryReached,
     [](const RunFigures& f) { return f.Territory == 2 && f.NbGreatJump == 0; }},
    {E::Fever34s, 1, "Achievement/Fever34s", "Stay 34s in {[SpriteFever]} mode", M::FeverTime, HasFeverLasted<34.0f>},
    {E::ReachT8, 1, "Achievement/ReachT8", "Reach territory 8", M::TerritoryReached, IsTerritory<8>},
    {E::Score17500Points, 1, "Achievement/Score17500Points", "Score 17500 points", M::ScoreGained,
     HasScore<17500.0f>},
    {E::Do10UpT1, 1, "Achievement/Do10UpT1", "Do 10 {[SpriteUp]} on territory 1", M::GreatJump,
     [](const RunFigures& f) { return f.NbUpOnTerritory == 10 && f.Territory == 1; }},
    {E::ReachT10, 1, "Achievement/ReachT10", "Reach territory 10", M::TerritoryReached, IsTerritory<10>},
    // Fever held through the whole of the fourth territory, give or take its
    // first moments.
    {E::FlyThroughT4InFever, 1, "Achievement/FlyThroughT4InFever", "Complete territory 4 in {[SpriteFever]} mode",
     M::TerritoryLeft,
     [](const RunFigures& f) {
       // The moment comes while Territory is still the one left, hence 4 and not 5. After 40 s in
       // the territory, a fever of 39.8 s passes and one of 39.5 s does not.
       return f.Territory == 4 && f.bFeverActive && f.TimeInFever >= f.TimeInTerritory - 0.3f;
     }},
    {E::Do20CloudTouchesNotInFever, 20, "Achievement/Do20CloudTouchesNotInFever",
     "Do 20 {[SpriteCloud]} without {[SpriteFever]}", M::CloudTouch,
     [](const RunFigures& f) { return !f.bFeverActive; }},
    {E::LevelUp, 1, "Achievement/LevelUp", "Level up!", M::None, nullptr},
}};

constexpr bool IsInEnumOrderWithKeys() {
  for (std::size_t i = 0; i < kObjectives.size(); ++i) {
    // Also catches a missing row: the array is sized by COUNT, so a row left out leaves a zeroed
    // one at the end, whose Id of 0 does not match its place.
    if (static_cast<std::size_t>(kObjectives[i].Id) != i) return false;
    if (!kObjectives[i].TextKey.starts_with(kTextKeyPrefix)) return false;
  }
  return true;
}
static_assert(IsInEnumOrderWithKeys(), "one row per objective, in the order of EGameAchievement");

}  // namespace

// Cuts the 12 characters of the prefix, so "Achievement/ReachT2" gives "ReachT2". The prefix check
// above keeps this cut right for every row of the table.
std::string_view ObjectiveRow::Name() const { return TextKey.substr(kTextKeyPrefix.size()); }

bool ObjectiveRow::IsAdvancedBy(ERunMoment moment, const RunFigures& figures) const {
  // The None check keeps the LevelUp row from ever advancing: it has no test, so a None moment
  // would otherwise match it. The moment is compared before the test runs, so a test can rely on
  // figures told for its own moment.
  return moment == AdvancedBy && moment != ERunMoment::None && (!Test || Test(figures));
}

std::span<const ObjectiveRow> ObjectiveTable() { return kObjectives; }

const ObjectiveRow* FindObjectiveRow(EGameAchievement id) {
  // As an unsigned number, a negative value becomes a huge one, so the single bound below refuses
  // values on both sides of the table.
  const auto number = static_cast<std::size_t>(GameAchievementNumber(id));
  return number < kObjectives.size() ? &kObjectives[number] : nullptr;
}

const char* GameAchievementName(EGameAchievement achievement) {
  // The name ends where its text key does, so it ends with the literal's end.
  const ObjectiveRow* row = FindObjectiveRow(achievement);
  // Points into a string literal, so the caller may keep it and must not free it.
  return row ? row->Name().data() : "Invalid";
}

}  // namespace game
