/*
 * Holds one objective's progress as a one-way walk from hidden to revealed to unlocked. Reveal and
 * Unlock each act from a single state and ignore calls made in another, so repeated calls are
 * harmless. Each change of state is then passed to UpdateOnline, which reads the new state and
 * reports it if the player is signed in. Texts shown to the player have their icon placeholders
 * turned into sprite tags first.
 */
#include "game/online/GameAchievement.h"

#include "engine/core/Log.h"
#include "engine/services/Localization.h"
#include "engine/services/OnlineGameService.h"
#include "game/common/GameUtils.h"
#include "game/online/GPGSTundrel.h"
#include "game/prompts/GUIPrompt.h"

namespace game {
namespace {

// The online service takes a progress in percent.
constexpr double kRevealedProgress = 0;
constexpr double kUnlockedProgress = 100;

std::string SpriteTag(const std::string& spriteName) { return "<sprite name=\"" + spriteName + "\">"; }

// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty: an empty one matches everywhere and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& replacement) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + replacement.size())) {
    text.replace(at, placeholder.size(), replacement);
  }
}

}  // namespace

// WithIconSprites gets the world as an argument because m_World is declared last and is not set
// yet when m_Description is built. The text key is kept as a view, so the characters behind it
// must outlive this object.
GameAchievement::GameAchievement(const ObjectiveRow& row, const engine::World& world)
    : m_Name(row.Id),
      m_TextKey(row.TextKey),
      m_Description(WithIconSprites(world, std::string(row.DefaultDescription))),
      m_NbSteps(row.NbSteps),
      m_NbStepsLeft(row.NbSteps),
      m_World(&world) {}

std::string GameAchievement::Description() const { return WithIconSprites(*m_World, engine::translate(*m_World, m_TextKey)); }

std::string GameAchievement::WithIconSprites(const engine::World& world, std::string text) {
  const GameUtils* utils = GameUtils::Singleton(world);
  // Without the utilities the icon names are unknown, and the placeholders stay in the text.
  if (!utils) return text;
  ReplaceAll(text, "{[SpriteUp]}", SpriteTag(utils->SpriteUp()));
  ReplaceAll(text, "{[SpriteCloud]}", SpriteTag(utils->SpriteCloud()));
  ReplaceAll(text, "{[SpriteFever]}", SpriteTag(utils->SpriteFever()));
  return text;
}

void GameAchievement::Reveal() {
  if (m_State != EGameAchievementState::HIDDEN) return;
  m_State = EGameAchievementState::REVEALED;
  UpdateOnline();
}

// With 3 steps needed, the first two calls leave 2 and then 1 and return; the third reaches 0 and
// goes on to unlock. With bIgnoreSteps a single call is enough. A hidden objective loses no step.
void GameAchievement::Unlock(bool bIgnoreSteps, bool bShow) {
  if (m_State != EGameAchievementState::REVEALED) return;
  if (bIgnoreSteps) {
    m_NbStepsLeft = 0;
  } else {
    if (m_NbStepsLeft > 0) --m_NbStepsLeft;
    if (m_NbStepsLeft > 0) return;
  }
  // Set before UpdateOnline, which chooses what to report from m_State.
  m_State = EGameAchievementState::UNLOCKED;
  if (bShow) ShowDone();
  UpdateOnline();
}

void GameAchievement::ShowDone() const {
  GUIPrompt* prompt = GUIPrompt::Instance(*m_World);
  if (!prompt) return;
  prompt->PrintMessage("<s> " + Description() + " </s>", EGUIPromptPriotity::High, engine::Color::white(),
                       EGUIPromptType::TopRight);
}

void GameAchievement::UpdateOnline() const {
  engine::OnlineGameService& service = engine::OnlineGameService::of(*m_World);
  if (!service.isSignedIn()) return;
  const std::string id = GetAchievementId(m_Name);
  // The service's answer changes nothing here: a report that failed is made
  // again at the next sign-in, which reports every objective. A done
  // objective is reported whatever its steps left, since every new run
  // counts them afresh and a sign-in after it must still tell the unlock.
  if (m_State == EGameAchievementState::UNLOCKED) {
    engine::Log::info(std::string("[Achievement] Unlock ") + GameAchievementName(m_Name));
    if (!id.empty()) service.reportAchievementProgress(id, kUnlockedProgress, {});
  } else if (m_State == EGameAchievementState::REVEALED) {
    engine::Log::info(std::string("[Achievement] Reveal ") + GameAchievementName(m_Name));
    if (!id.empty()) service.reportAchievementProgress(id, kRevealedProgress, {});
  }
}

std::string GameAchievement::GetAchievementId(EGameAchievement name) {
  switch (name) {
    case EGameAchievement::ReachT2: return GPGSTundrel::achievement_reach_territory_2;
    case EGameAchievement::TouchTheClouds: return GPGSTundrel::achievement_touch_the_clouds;
    case EGameAchievement::Fever5s: return GPGSTundrel::achievement_fever;
    case EGameAchievement::ReachT10: return GPGSTundrel::achievement_reach_territory_10;
    case EGameAchievement::LevelUp: return GPGSTundrel::achievement_level_up;
    // The empty identifier makes UpdateOnline write its log line but send no report.
    default: return {};
  }
}

}  // namespace game
