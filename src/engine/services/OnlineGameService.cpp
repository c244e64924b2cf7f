/*
 * Gives the answers of a game that has no online service to talk to: the requests a service need
 * not offer fail at once, and the local service turns down sign-in and reports through one shared
 * helper. Game code gets its service from of(), which puts the local one in place when the world
 * has none. The check of player names stands here too, for the services that take one.
 */
#include "engine/services/OnlineGameService.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"

namespace engine {

OnlineGameService& OnlineGameService::of(const World& world) {
  if (OnlineGameService* service = world.service<OnlineGameService>()) return *service;
  return world.services().keep<OnlineGameService>(std::make_unique<LocalOnlineGameService>());
}

void OnlineGameService::loadTodayScores(std::string_view, int, ScoresCompletion onDone) {
  if (onDone) onDone(false, {});
}

void OnlineGameService::openSavedGame(std::string_view, SavedGameCompletion onDone) {
  if (onDone) onDone(false, {});
}

void OnlineGameService::commitSavedGame(const SavedGame&, Completion onDone) {
  if (onDone) onDone(false);
}

void OnlineGameService::readSavedGame(std::string_view, SavedGameCompletion onDone) {
  if (onDone) onDone(false, {});
}

bool OnlineGameService::isAcceptablePlayerName(std::string_view name) {
  if (!isValidUtf8(name)) return false;
  std::size_t characters = 0;
  bool bOnlySpaces = true;
  // Steps by whole sequences, so the byte looked at is the first of a character and the count is
  // of code points: 24 two-byte letters are 48 bytes and still pass.
  for (std::size_t at = 0; at < name.size(); at += utf8SequenceLengthAt(name, at)) {
    const auto byte = static_cast<unsigned char>(name[at]);
    // U+0080 to U+009F are written C2 80 to C2 9F. Reading the next byte relies on the UTF-8 check
    // above, since C2 there starts a two-byte sequence.
    const bool bC1Control = byte == 0xC2 && static_cast<unsigned char>(name[at + 1]) < 0xA0;
    if (byte < 0x20 || byte == 0x7F || bC1Control) return false;
    if (byte != ' ') bOnlySpaces = false;
    ++characters;
  }
  return characters >= 1 && characters <= kMaxPlayerNameCharacters && !bOnlySpaces;
}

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
  if (onDone) onDone(false);
}

}  // namespace engine
