/*
 * Fills the day's board from scores that arrive through a callback. Open() first shows a waiting
 * text with the rows hidden, then asks for the scores; the answer leads to Show() when they
 * loaded, or back to ShowStatus() with another message. Both pass every row through ShowLine(), so
 * nothing from an earlier answer stays in view.
 */
#include "game/ui/UILeaderboardPage.h"

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "game/online/GPGSTundrel.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* shown = label.get()) shown->setText(text);
}

}  // namespace

void UILeaderboardPage::onStart() {
  m_BackClick.bind(m_Definition.BtnBack.get(), [this] {
    if (m_Definition.Close) m_Definition.Close();
  });
}

void UILeaderboardPage::Open() {
  ShowStatus(engine::translate(world(), "Social/Finding"));
  SetText(m_Definition.TextTotal, "");
  // Each request remembers its own opening: if the page is opened twice, m_Opening is 2 and the
  // first answer, carrying 1, is dropped. The Ref is looked up again in the callback because the
  // page may be gone by then.
  const int opening = ++m_Opening;
  const engine::Ref<UILeaderboardPage> self(this);
  engine::OnlineGameService::of(world()).loadTodayScores(
      GPGSTundrel::leaderboard_leaderboard, kTopLines,
      [self, opening](bool bLoaded, const engine::LeaderboardScores& scores) {
        UILeaderboardPage* page = self.get();
        if (!page || opening != page->m_Opening) return;
        if (bLoaded) {
          page->Show(scores);
        } else {
          page->ShowStatus(engine::translate(page->world(), "Social/GoOnline"));
        }
      });
}

void UILeaderboardPage::ShowStatus(const std::string& text) {
  SetText(m_Definition.TextStatus, text);
  if (engine::Label* status = m_Definition.TextStatus.get()) status->gameObject().setActive(true);
  for (std::size_t index = 0; index < m_Definition.Lines.size(); ++index) ShowLine(index, nullptr);
}

void UILeaderboardPage::Show(const engine::LeaderboardScores& scores) {
  if (engine::Label* status = m_Definition.TextStatus.get()) status->gameObject().setActive(false);
  bool bPlayerInTop = false;
  for (std::size_t index = 0; index < m_Definition.Lines.size(); ++index) {
    // With eleven rows and four scores, rows 0 to 3 are filled and 4 to 10 hidden. Row 10 stays
    // out of the top lines however many scores come.
    const bool bTopLine = index < kTopLines && index < scores.Top.size();
    if (bTopLine) bPlayerInTop |= scores.Top[index].bLocalPlayer;
    ShowLine(index, bTopLine ? &scores.Top[index] : nullptr);
  }
  // The player's own line under the ten, when they ran today but lower.
  if (!bPlayerInTop && scores.LocalPlayer && m_Definition.Lines.size() > kTopLines) {
    ShowLine(kTopLines, &*scores.LocalPlayer);
  }
  SetText(m_Definition.TextTotal, TotalText(world(), scores.Total));
}

// A null entry only hides the row; its old texts remain until the next entry overwrites them.
void UILeaderboardPage::ShowLine(std::size_t index, const engine::LeaderboardEntry* entry) {
  if (index >= m_Definition.Lines.size()) return;
  const Line& line = m_Definition.Lines[index];
  if (engine::GameObject* row = line.Row.get()) row->setActive(entry != nullptr);
  if (!entry) return;
  SetText(line.Rank, std::to_string(entry->Rank));
  // The player's own line has no name from the pack: they know it.
  const std::string name = entry->Name.empty() ? engine::OnlineGameService::of(world()).playerName() : entry->Name;
  SetText(line.Name, entry->bLocalPlayer ? name + "  (" + engine::translate(world(), "Social/You") + ")" : name);
  SetText(line.Score, std::to_string(entry->Score));
  if (engine::Image* mark = line.Mark.get()) mark->gameObject().setActive(entry->bLocalPlayer);
}

std::string UILeaderboardPage::TotalText(const engine::World& world, long long total) {
  if (total <= 0) return engine::translate(world, "Social/NobodyYet");
  if (total == 1) return engine::translate(world, "Social/RanTodayOne");
  std::string text = engine::translate(world, "Social/RanToday");
  // The translation decides where the number goes; a text without the placeholder is returned as
  // it stands.
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(total));
  return text;
}

}  // namespace game
