/*
 * Runs the tutorial's pause as a machine of two states, playing and paused. The clicks only write
 * m_bWantToPause and m_TabToOpen; the active state reads the flag in m_FSM.Update and replaces
 * itself with the other. Each state binds its own buttons and shows its screen as it starts, and
 * unbinds them as it ends.
 */
#include "game/tutorial/UITuto.h"

#include "engine/ui/TabStrip.h"
#include "game/audio/GameMusic.h"
#include "game/flow/Game.h"

namespace game {

UITuto::UITuto(Definition definition) : m_Definition(std::move(definition)) {}

void UITuto::onStart() {
  m_StatePlaying = {.OnStart = [this](State*) { StartPlaying(); },
                    .OnUpdate = [this] { UpdatePlaying(); },
                    .OnEnd = [this](State*) { EndPlaying(); }};
  m_StatePaused = {.OnStart = [this](State*) { StartPaused(); },
                   .OnUpdate = [this] { UpdatePaused(); },
                   .OnEnd = [this](State*) { EndPaused(); }};
  // Both states are filled in before the first push, because UpdatePlaying hands m_StatePaused to
  // the machine.
  m_FSM.PushState(m_StatePlaying, false);
}

void UITuto::onUpdate() {
  UITransitionManager::onUpdate();
  m_FSM.Update();
}

// --- The buttons ---

void UITuto::OnClickPause() {
  // Only a wish is stored: pause and then help clicked before the next update make one change of
  // state, with the help tab.
  m_bWantToPause = true;
  m_TabToOpen = kScoreTab;
}

void UITuto::OnClickHelp() {
  m_bWantToPause = true;
  m_TabToOpen = kHelpTab;
}

void UITuto::OnClickResume() { m_bWantToPause = false; }

// --- Playing ---

void UITuto::StartPlaying() {
  m_PauseClick.bind(m_Definition.BtnPause.get(), [this] { OnClickPause(); });
  m_HelpClick.bind(m_Definition.BtnHelp.get(), [this] { OnClickHelp(); });
  ShowScreen(kPlayingState);
}

void UITuto::UpdatePlaying() {
  if (m_bWantToPause) m_FSM.ReplaceState(m_StatePaused);
}

void UITuto::EndPlaying() {
  m_PauseClick.unbind();
  m_HelpClick.unbind();
}

// --- Paused ---

void UITuto::StartPaused() {
  // The tab is selected before ShowScreen, so the card comes in with the right one.
  if (engine::TabStrip* tabs = m_Definition.PauseTab.get()) tabs->select(m_TabToOpen);
  m_ResumeClick.bind(m_Definition.BtnResume.get(), [this] { OnClickResume(); });
  // Every wolf stops with the game, and the music fades out.
  if (Game* game = Game::Instance()) game->bGamePaused(true);
  if (GameMusic* music = GameMusic::Instance()) music->PauseGame(false, kMusicFadeOffSeconds);
  ShowScreen(kPausedState);
}

void UITuto::UpdatePaused() {
  if (!m_bWantToPause) m_FSM.ReplaceState(m_StatePlaying);
}

// Undoes what StartPaused did to the game and the music; a new effect there needs its reverse
// here.
void UITuto::EndPaused() {
  m_ResumeClick.unbind();
  if (Game* game = Game::Instance()) game->bGamePaused(false);
  if (GameMusic* music = GameMusic::Instance()) music->ResumeGame(false);
}

void UITuto::ShowScreen(const char* state) {
  UpdateTransition(state, kTransitionSeconds, kTransitionSeconds, kTransitionSeconds, 0);
}

}  // namespace game
