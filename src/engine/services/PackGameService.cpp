/*
 * Turns the game's requests into calls on a worker that deals with the pack's server, and keeps
 * the player's identity and the saved games in hand. A request is checked here first, then passed
 * on with a completion; finished work comes back as tasks that run at the start of a frame, and
 * those tasks change the signed-in flag and the saved games. Reports and saved games need a
 * sign-in, which in turn needs a chosen name, while today's scores can be asked for without
 * either.
 */
#include "engine/services/PackGameService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/internal/PackIdentity.h"
#include "engine/services/internal/PackQueue.h"
#include "engine/services/internal/PackWorker.h"

namespace engine {
namespace {

constexpr std::size_t kReportIdBytes = 16;

// Returns false so that a caller can log and refuse in one statement.
bool Refuse(const std::string& why) {
  Log::warning("[Pack] " + why);
  return false;
}

}  // namespace

std::vector<std::string> PackGameService::keptFileNames() { return {PackIdentity::kFileName, PackQueue::kFileName}; }

PackGameService::PackGameService(Engine& engine, Settings settings)
    : m_Engine(engine), m_Settings(std::move(settings)) {
  const std::filesystem::path identityFile = m_Settings.DataFolder / PackIdentity::kFileName;
  const std::filesystem::path queueFile = m_Settings.DataFolder / PackQueue::kFileName;
  // Without a kept identity the pointer stays null, which is how needsPlayerName() knows to ask
  // for a name.
  if (std::optional<PackIdentity> identity = PackIdentity::Load(identityFile)) {
    m_Identity = std::make_unique<PackIdentity>(std::move(*identity));
  }
  m_Worker = std::make_unique<PackWorker>(PackWorker::Settings{.Server = m_Settings.Server,
                                                               .QueueFile = queueFile,
                                                               .ConnectTimeout = m_Settings.ConnectTimeout,
                                                               .CallTimeout = m_Settings.CallTimeout,
                                                               .FirstRetry = m_Settings.FirstRetry,
                                                               .LongestRetry = m_Settings.LongestRetry},
                                          PackQueue::Load(queueFile));
  if (m_Identity) m_Worker->UseIdentity(*m_Identity);
  // Joins the engine only once the worker exists, because onFrameStart() uses it without a test.
  m_Engine.addSystem(*this);
  Log::info("[Pack] the pack's server is " + m_Settings.Server.url());
}

// Leaves the engine first, so that no frame start reaches a missing worker. The worker then goes
// while the other members still stand, since the completions it was given hold this object.
PackGameService::~PackGameService() {
  m_Engine.removeSystem(*this);
  m_Worker.reset();
}

std::string PackGameService::playerName() const { return m_Identity ? m_Identity->Name : std::string(); }

bool PackGameService::needsPlayerName() const { return !m_Identity; }

bool PackGameService::choosePlayerName(std::string_view name) {
  if (!isAcceptablePlayerName(name)) return Refuse("a player name is 1 to 24 printable characters");
  // A player who has an identity keeps it and only changes its name; a new one is made for the
  // first name alone. When making it fails, nothing has changed.
  if (m_Identity) {
    m_Identity->Name = std::string(name);
  } else if (std::optional<PackIdentity> made = PackIdentity::Make(std::string(name))) {
    m_Identity = std::make_unique<PackIdentity>(std::move(*made));
  } else {
    return false;
  }
  // Kept in hand even when the disk refuses it, for this launch at least.
  m_Identity->Save(m_Settings.DataFolder / PackIdentity::kFileName);
  // The worker is told after a renaming as well as after a first choice, even when the file could
  // not be written.
  m_Worker->UseIdentity(*m_Identity);
  return true;
}

void PackGameService::authenticate(Completion onDone) {
  if (m_bSignedIn) {
    if (onDone) onDone(true);
    return;
  }
  if (!m_Identity) {
    Refuse("no player name chosen yet: nothing to sign in with");
    if (onDone) onDone(false);
    return;
  }
  // Sending stays on when the sign-in fails; signOut() is what turns it off.
  m_Worker->SetSending(true);
  // The flag changes when the answer is delivered, not when the request is made, so a report made
  // in between is still refused.
  m_Worker->SignIn([this, onDone = std::move(onDone)](bool bSignedIn) {
    m_bSignedIn = bSignedIn;
    if (onDone) onDone(bSignedIn);
  });
}

void PackGameService::signOut() {
  m_bSignedIn = false;
  m_Worker->SetSending(false);
}

void PackGameService::reportAchievementProgress(std::string_view achievementId, double percent, Completion onDone) {
  const std::string id(achievementId);
  if (!m_bSignedIn || !PackQueue::IsServerName(id)) {
    if (onDone) onDone(false);
    return;
  }
  // Any percent reveals the achievement and only 100 or more unlocks it: 0 and 50 both give a
  // report that is revealed and not unlocked. The percent itself is not sent.
  PackReport report{.Report = RandomHex(kReportIdBytes),
                    .Score = std::nullopt,
                    .Achievement = id,
                    .bRevealed = true,
                    .bUnlocked = percent >= 100,
                    .Steps = 0};
  m_Worker->Queue(std::move(report), std::move(onDone));
}

// The leaderboard's name plays no part in the report. A score of 0 is sent; a negative one is
// refused.
void PackGameService::reportScore(std::string_view, long long score, Completion onDone) {
  // A scene with no finished run has no score to give (-1): nothing to send.
  if (m_bSignedIn && score < 0) Log::info("[Pack] no finished run: no score to report");
  if (!m_bSignedIn || score < 0) {
    if (onDone) onDone(false);
    return;
  }
  PackReport report{.Report = RandomHex(kReportIdBytes), .Score = score, .Achievement = {}, .bRevealed = false,
                    .bUnlocked = false, .Steps = 0};
  m_Worker->Queue(std::move(report), std::move(onDone));
}

void PackGameService::loadTodayScores(std::string_view, int limit, ScoresCompletion onDone) {
  // A limit of 0 or less asks for one line, and a large one is cut to the most allowed.
  m_Worker->LoadToday(std::clamp(limit, 1, kMostLeaderboardLines),
                      [onDone = std::move(onDone)](bool bLoaded, const LeaderboardScores& scores) {
                        if (onDone) onDone(bLoaded, scores);
                      });
}

void PackGameService::openSavedGame(std::string_view name, SavedGameCompletion onDone) {
  // The name is copied because the completion runs after this call, when the caller's text may be
  // gone.
  const std::string wanted(name);
  if (!m_bSignedIn || !PackQueue::IsServerName(wanted)) {
    if (onDone) onDone(false, {});
    return;
  }
  m_Worker->GetSave(wanted, [this, wanted, onDone = std::move(onDone)](bool bRead, const std::optional<SavedGame>& stored) {
    if (!bRead) {
      if (onDone) onDone(false, {});
      return;
    }
    // Of the two versions, the one played longest wins; the server is told
    // of a longer one in hand.
    const auto inHand = m_SavedGames.find(wanted);
    // The copy in hand must be strictly longer: 120 seconds against a stored 90 keeps it and sends
    // it, while 90 against 90 takes the stored one. With neither, an empty game is kept under the
    // name and the request still succeeds.
    const bool bHandLonger =
        inHand != m_SavedGames.end() && (!stored || inHand->second.TimePlayed > stored->TimePlayed);
    if (bHandLonger) {
      // The caller's answer does not wait for this commit or depend on its result.
      commitSavedGame(inHand->second, {});
    } else {
      keepSavedGame(stored.value_or(SavedGame{.Name = wanted, .TimePlayed = 0, .Data = {}}));
    }
    if (onDone) onDone(true, m_SavedGames[wanted]);
  });
}

void PackGameService::commitSavedGame(const SavedGame& game, Completion onDone) {
  if (!m_bSignedIn || !PackQueue::IsServerName(game.Name)) {
    if (onDone) onDone(false);
    return;
  }
  // The copy in hand changes only with the answer, so a failed commit leaves the earlier one in
  // place. Success is also reported when the server kept its own longer version; the copy is then
  // dropped, and the next read asks the server.
  m_Worker->PutSave(game, [this, onDone = std::move(onDone)](bool bStored, const SavedGame& kept) {
    if (bStored && kept.Data.empty()) {
      // The server's own version was played longer: read it when asked for.
      m_SavedGames.erase(kept.Name);
    } else if (bStored) {
      keepSavedGame(kept);
    }
    if (onDone) onDone(bStored);
  });
}

void PackGameService::readSavedGame(std::string_view name, SavedGameCompletion onDone) {
  // A copy in hand answers within the call itself, without the server. Signed out, the request
  // goes on to openSavedGame(), which refuses it.
  if (const auto inHand = m_SavedGames.find(name); inHand != m_SavedGames.end() && m_bSignedIn) {
    if (onDone) onDone(true, inHand->second);
    return;
  }
  openSavedGame(name, std::move(onDone));
}

void PackGameService::keepSavedGame(const SavedGame& game) { m_SavedGames[game.Name] = game; }

void PackGameService::onFrameStart() {
  // A task may call the worker again, as opening a saved game does when it commits a longer copy.
  for (PackWorker::Task& task : m_Worker->TakeFinished()) task();
}

bool PackGameService::isBusy() const { return !m_Worker->IsIdle(); }

// Runs finished tasks until no work is left, for callers that cannot wait for frames. Tasks run at
// least once, even with a bound of zero; false means work remained when the time or the wait
// ended.
bool PackGameService::settle(std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (;;) {
    // A completion may make the next call (a score stored reads the pack again).
    onFrameStart();
    if (!isBusy()) return true;
    if (std::chrono::steady_clock::now() >= deadline || !m_Worker->WaitForTasks(deadline)) return false;
  }
}

std::size_t PackGameService::reportsWaiting() const { return m_Worker->ReportsWaiting(); }

}  // namespace engine
