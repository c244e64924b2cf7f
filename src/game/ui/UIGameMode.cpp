#include "game/ui/UIGameMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Cursor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceInput.h"
#include "game/audio/GameMusic.h"
#include "game/app/ComfortSettings.h"
#include "game/app/PlayerControls.h"
#include "game/flow/Game.h"
#include "game/ui/GUIScore.h"

namespace game {

UIGameMode::UIGameMode(Definition definition) : m_Definition(std::move(definition)) {}

void UIGameMode::onStart() {
  StartUp();
  if (engine::InterfaceInput* input = world().service<engine::InterfaceInput>()) input->setBackHandler([this] { OnBack(); });
}

void UIGameMode::onDestroy() {
  if (engine::InterfaceInput* input = world().service<engine::InterfaceInput>()) input->setBackHandler({});
}

void UIGameMode::StartUp() {
  m_StatePlaying = {.OnStart = [this](auto*) { OnPlayingStart(); },
                    .OnUpdate = [this] { OnPlayingUpdate(); },
                    .OnEnd = [this](auto*) { OnPlayingEnd(); }};
  m_StatePaused = {.OnStart = [this](auto*) { OnPausedStart(); },
                   .OnUpdate = [this] { OnPausedUpdate(); },
                   .OnEnd = [this](auto*) { OnPausedEnd(); }};
  // Pushed last, once the callbacks are in place, because starting the state uses them.
  m_FSM.PushState(m_StatePlaying, true);
}

void UIGameMode::onUpdate() {
  UITransitionManager::onUpdate();
  if (const engine::InputSystem* input = world().service<engine::InputSystem>()) {
    if (PlayerControls::AskedPause(*input, ComfortSettings(engine()).PauseKey())) TogglePause();
    // A controller pulled out mid-run leaves the player without a hand on the wolf.
    if (input->wasControllerRemoved() && IsPlaying()) OnClickPause();
    if (PlayerControls::AskedHideInterface(*input) && IsPlaying()) ToggleInterfaceShown();
  }
  m_FSM.Update();
  // A page that waits for an answer (pause, the end of the run) is never hidden.
  if (!IsPlaying()) ShowInterface(true);
}

void UIGameMode::TogglePause() {
  // In a state that is neither of the two, such as a subclass's end of run, nothing happens.
  if (IsPlaying()) {
    OnClickPause();
  } else if (IsPaused()) {
    OnClickResume();
  }
}

void UIGameMode::OnBack() { TogglePause(); }

void UIGameMode::ToggleInterfaceShown() {
  const engine::Canvas* canvas = engine::Canvas::of(gameObject());
  if (canvas) ShowInterface(!canvas->enabled());
}

// The run's interface is the screens' canvas and the HUD's own (the timer
// and the score): hidden, the player sees the world alone.
void UIGameMode::ShowInterface(bool bShown) {
  engine::Canvas* canvas = engine::Canvas::of(gameObject());
  if (!canvas || canvas->enabled() == bShown) return;
  canvas->setEnabled(bShown);
  if (const GUIScore* hud = world().findComponent<GUIScore>()) {
    if (engine::Canvas* readOuts = engine::Canvas::of(hud->gameObject())) readOuts->setEnabled(bShown);
  }
  engine::setCursorVisible(bShown);
}

// A game that loses the window's focus, or goes to the background, pauses:
// nobody is there to play it.
void UIGameMode::onApplicationFocus(bool focused) {
  // Only a run in play is paused, so a pause already open keeps its tab. Getting the focus back
  // does not resume: the player does that.
  if (!focused && IsPlaying()) OnClickPause();
}

void UIGameMode::onApplicationPause(bool paused) {
  if (paused && IsPlaying()) OnClickPause();
}

void UIGameMode::OnClickPause() {
  m_bWantToPause = true;
  // The tab is noted now and opened by OnPausedStart(); a subclass chooses it through
  // PauseTabName().
  m_TabToOpen = PauseTabName();
}

void UIGameMode::OnClickHelp() {
  m_bWantToPause = true;
  m_TabToOpen = kTabHelp;
}

void UIGameMode::OnClickResume() { m_bWantToPause = false; }

void UIGameMode::OnPlayingStart() {
  m_PauseClick.bind(m_Definition.BtnPause.get(), [this] { OnClickPause(); });
  m_HelpClick.bind(m_Definition.BtnHelp.get(), [this] { OnClickHelp(); });
  UpdateTransition(kStatePlaying, kPlayPauseShow, kPlayPauseShowDelay, kPlayPauseHide, 0);
}

void UIGameMode::OnPlayingUpdate() {
  // The flag stays set during the pause, since OnPausedUpdate() returns to play as soon as it is
  // cleared.
  if (m_bWantToPause) m_FSM.ReplaceState(m_StatePaused);
}

void UIGameMode::OnPlayingEnd() {
  // The pause and help buttons answer only during play, so neither can change the tab to open
  // while paused.
  m_PauseClick.unbind();
  m_HelpClick.unbind();
}

void UIGameMode::OnPausedStart() {
  if (UITab* tabs = m_Definition.PauseTab.get()) tabs->SetTab(m_TabToOpen);
  m_ResumeClick.bind(m_Definition.BtnResume.get(), [this] { OnClickResume(); });
  if (Game* game = Game::Instance(world())) game->bGamePaused(true);
  if (GameMusic* music = GameMusic::Instance(world())) music->PauseGame(false, 1);
  // Played hold-free, the run resumes with the wolf let go.
  if (engine::InputSystem* input = world().service<engine::InputSystem>()) input->letGoOfHoldFree();
  UpdateTransition(kStatePaused, kPlayPauseShow, kPlayPauseShowDelay, kPlayPauseHide, 0);
}

void UIGameMode::OnPausedUpdate() {
  if (!m_bWantToPause) m_FSM.ReplaceState(m_StatePlaying);
}

void UIGameMode::OnPausedEnd() {
  m_ResumeClick.unbind();
  if (Game* game = Game::Instance(world())) game->bGamePaused(false);
  if (GameMusic* music = GameMusic::Instance(world())) music->ResumeGame(false);
}

}  // namespace game
