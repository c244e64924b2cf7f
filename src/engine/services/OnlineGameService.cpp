/*
 * Hands out the service that was set, or a local one whose requests all go through refuse() and
 * answer false.
 */
#include "engine/services/OnlineGameService.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

OnlineGameService* g_Instance = nullptr;

}  // namespace

OnlineGameService& OnlineGameService::instance() {
  // Built on the first call and kept until the process ends, so its log flag covers the whole
  // session.
  static LocalOnlineGameService localService;
  return g_Instance != nullptr ? *g_Instance : localService;
}

void OnlineGameService::setInstance(OnlineGameService* service) { g_Instance = service; }

void LocalOnlineGameService::authenticate(Completion onDone) { refuse(onDone); }

void LocalOnlineGameService::reportAchievementProgress(std::string_view, double, Completion onDone) {
  refuse(onDone);
}

void LocalOnlineGameService::reportScore(std::string_view, long long, Completion onDone) { refuse(onDone); }

void LocalOnlineGameService::refuse(const Completion& onDone) {
  if (!m_bLoggedNotSignedIn) {
    Log::info("[Online] no online game service on this device: not signed in");
    m_bLoggedNotSignedIn = true;
  }
  // Runs before the request returns, so callers must have their state ready beforehand.
  if (onDone) onDone(false);
}

}  // namespace engine
