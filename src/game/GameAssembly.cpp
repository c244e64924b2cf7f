/*
 * Puts a playable game together from one Settings value and takes it apart again. The helpers turn
 * the settings into the form a system takes: real, silent, logged or in memory. The constructor
 * builds the members first, then in its body loads the preferences and sets up what reads them:
 * reminders, language and the pack's server. Scenes are only registered there; launch() opens the
 * first one. The destructor quits the engine before it withdraws the services provided here.
 */
#include "game/GameAssembly.h"

#include "engine/core/Log.h"
#include "engine/platform/FolderLock.h"
#include "engine/render/TextureCache.h"
#include "engine/services/PackServerAddress.h"
#include "game/Autopilot.h"
#include "game/app/GameSettings.h"
#include "game/brio/messaging/BrioAppNotificationsManager.h"
#include "game/common/SceneNames.h"
#include "game/flow/Game.h"
#include "game/scenes/Scenes.h"

namespace game {
namespace {

constexpr const char* kControllerMappingsFile = "gamecontrollerdb.txt";
constexpr const char* kRecordFile = "prefs.json";

engine::Analytics MakeAnalytics(const GameAssembly::Settings& settings, const engine::DataFolder& folder) {
  return settings.bAnalyticsInMemory ? engine::Analytics() : engine::Analytics(folder);
}

engine::WebBrowser::Mode BrowserMode(const GameAssembly::Settings& settings) {
  return settings.bHeadless ? engine::WebBrowser::Mode::LogOnly : engine::WebBrowser::Mode::Open;
}

// A ServiceManager that is given wins over bHeadless, so a headless run can still hand its
// commands to a recording one.
engine::LocalNotifications MakeNotifications(engine::Engine& engine, const GameAssembly::Settings& settings,
                                             const engine::DataFolder& folder) {
  std::string prefix = engine::LocalNotifications::unitPrefixFor(folder.root());
  if (settings.ServiceManager) return {engine, settings.ServiceManager, std::move(prefix)};
  const auto mode = settings.bHeadless ? engine::LocalNotifications::Mode::LogOnly : engine::LocalNotifications::Mode::Desktop;
  return {engine, mode, std::move(prefix)};
}

// Takes Settings as non-const because Sound is moved out of it and is null afterwards. A Sound
// that is given is used even in a headless run.
std::unique_ptr<engine::AudioSystem> MakeAudio(engine::Engine& engine, GameAssembly::Settings& settings) {
  if (settings.Sound) return std::make_unique<engine::AudioSystem>(engine, std::move(settings.Sound));
  if (settings.bHeadless) return std::make_unique<engine::AudioSystem>(engine, std::make_unique<engine::NullAudioOutput>());
  return engine::AudioSystem::forWindow(engine);
}

// The pack's client for the server asked for, else the one the settings
// name; none, and the game plays offline, without either or for an address
// that is not one (said in the log).
std::unique_ptr<engine::PackGameService> MakePack(engine::Engine& engine, const GameAssembly::Settings& settings,
                                                  const engine::PreferenceStore& store) {
  // With PackServer empty the answer comes from the store, so the store must be loaded before this
  // is called.
  const std::string asked = settings.PackServer.empty() ? GameSettings::StoredPackServer(store) : settings.PackServer;
  if (asked.empty()) return nullptr;
  std::string why;
  const std::optional<engine::PackServerAddress> address = engine::PackServerAddress::parse(asked, why);
  if (!address) {
    engine::Log::error(std::string("[Pack] the settings' ") + GameSettings::kKeyPackServer + " is no address the game takes (" +
                       why + "): the game plays offline");
    return nullptr;
  }
  return std::make_unique<engine::PackGameService>(
      engine, engine::PackGameService::Settings{.Server = *address, .DataFolder = settings.DataFolder});
}

}  // namespace

std::vector<std::string> GameAssembly::keptFileNames() {
  std::vector<std::string> names = {kRecordFile,
                                    std::string(engine::Analytics::kFileName),
                                    engine::FolderLock::kFileName,
                                    Brio::Messaging::BrioAppNotificationsManager::DefaultFilename,
                                    kControllerMappingsFile};
  for (std::string& name : engine::PackGameService::keptFileNames()) names.push_back(std::move(name));
  return names;
}

// Members are built in the order the class declares them, whatever the order written here. The
// data folder comes first because the preferences, analytics and notifications are made from it,
// and the engine precedes the systems that take it. MakeAudio empties only settings.Sound, so the
// body can still read the rest.
GameAssembly::GameAssembly(Settings settings)
    : m_DataFolder(settings.DataFolder),
      m_Preferences(m_DataFolder.pathOf(kRecordFile)),
      m_Engine(settings.Seed),
      m_Analytics(MakeAnalytics(settings, m_DataFolder)),
      m_Input(m_Engine),
      m_InterfaceInput(m_Engine, m_Input),
      m_Physics(m_Engine),
      m_Browser(m_Engine, BrowserMode(settings)),
      m_Notifications(MakeNotifications(m_Engine, settings, m_DataFolder)),
      m_Tweens(m_Engine),
      m_Audio(MakeAudio(m_Engine, settings)) {
  if (settings.bHeadless) {
    engine::Time& time = m_Engine.time();
    // Real time now moves only as the frames do, so a headless run does not depend on how fast the
    // machine is.
    time.setRealClock([&time] { return time.unscaledTime(); });
  }
  m_Engine.screen() = settings.Screen;
  engine::TextureCache::drawFor(settings.Screen);
  // Must come before the stored reminders, language and pack server are read below.
  m_Preferences.load();
  m_Notifications.setEnabled(GameSettings::StoredReminders(m_Preferences));
  m_Engine.setPreferences(&m_Preferences);
  m_Engine.setDataFolder(&m_DataFolder);
  m_Engine.services().provide(m_Analytics);
  m_Localization.loadTableFile(engine::Localization::defaultTableFile());
  // The language asked for, else the one the player chose in the settings,
  // else the system's.
  const std::string language =
      settings.Language.empty() ? GameSettings::StoredLanguage(m_Preferences) : settings.Language;
  m_Localization.setLanguage(engine::Localization::chooseLanguage(language));
  m_Engine.services().provide(m_Localization);
  m_Pack = MakePack(m_Engine, settings, m_Preferences);
  // Provided under the interface's type, not the client's own; the destructor has to withdraw it
  // under the same type.
  if (m_Pack) m_Engine.services().provide<engine::OnlineGameService>(*m_Pack);
  if (settings.bControllers) m_Input.openControllers(m_DataFolder.pathOf(kControllerMappingsFile));
  m_Input.setInterfaceHitTest([this](engine::Vector2 screenPoint) { return m_InterfaceInput.isOverWidget(screenPoint); });
  registerScenes(m_Engine.scenes());
  if (settings.bAutopilot) Autopilot::Attach(m_Engine.world());
}

// Quitting comes first so that components hear of it while the services are still provided. The
// services are then withdrawn before the members die, as they are destroyed ahead of the engine
// that was given them.
GameAssembly::~GameAssembly() {
  quit();
  m_Engine.services().withdraw(m_Localization);
  m_Engine.services().withdraw(m_Analytics);
  if (m_Pack) m_Engine.services().withdraw<engine::OnlineGameService>(*m_Pack);
}

void GameAssembly::launch(const std::string& launchScene) {
  // Set before the start-up scene loads, since that scene goes on to the one named here.
  m_Engine.scenes().setLaunchScene(launchScene);
  m_Engine.scenes().loadSceneNow(SceneNames::Startup);
}

}  // namespace game
