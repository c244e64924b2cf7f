/*
 * Does all the talking to the server on one thread of its own. The game's side posts jobs; the
 * thread runs them one at a time, in order, and hands results back as tasks, which run once the
 * game's side has fetched them with TakeFinished. m_Lock guards the jobs, the finished tasks and
 * the running and stopping flags. The identity, the reports and the retry times are used by the
 * thread alone once it runs, so other code changes them through a job. Waiting reports go ahead of
 * jobs unless a failed try has put them off.
 */
#include "engine/services/internal/PackWorker.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Method = PackConnection::Method;

// Null stands for a missing key and also for a body that is no object, so the readers below can be
// given a discarded answer.
const nlohmann::json* Field(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// A number written with a fraction, even 3.0, is refused. On failure out keeps its old value,
// unlike in ReadSeconds.
bool ReadInteger(const nlohmann::json& object, const char* key, long long& out) {
  const nlohmann::json* value = Field(object, key);
  if (!value || !value->is_number_integer()) return false;
  out = value->get<long long>();
  return true;
}

bool ReadString(const nlohmann::json& object, const char* key, std::string& out) {
  const nlohmann::json* value = Field(object, key);
  if (!value || !value->is_string()) return false;
  out = value->get<std::string>();
  return true;
}

// A negative number is written to out before it is refused, so out counts only when this returns
// true.
bool ReadSeconds(const nlohmann::json& object, const char* key, double& out) {
  const nlohmann::json* value = Field(object, key);
  if (!value || !value->is_number()) return false;
  out = value->get<double>();
  return std::isfinite(out) && out >= 0;
}

// Every 3 bytes begun take 4 characters: 4 bytes give 4 * ((4 + 2) / 3) = 8. The encoder also
// writes a closing zero, which lands on the string's own terminator.
std::string Base64(const std::string& bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(std::max(length, 0)));
  return text;
}

std::optional<std::string> FromBase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes(3 * text.size() / 4, '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // The block decoder counts the padding's bytes as data.
  const std::size_t padding = static_cast<std::size_t>(std::count(text.end() - std::min<std::size_t>(2, text.size()), text.end(), '='));
  // For 8 characters ending in "==" the decoder reports 6 bytes; less the 2 of padding, 4 remain.
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

std::optional<LeaderboardEntry> EntryOf(const nlohmann::json& line, const std::string& localPlayer) {
  LeaderboardEntry entry;
  std::string player;
  if (!ReadInteger(line, "rank", entry.Rank) || !ReadInteger(line, "score", entry.Score) || entry.Rank < 1) {
    return std::nullopt;
  }
  // The local player's own line has no name or id: the player knows them.
  ReadString(line, "name", entry.Name);
  entry.bLocalPlayer = ReadString(line, "player", player) && player == localPlayer;
  return entry;
}

// All or nothing: one line that cannot be read refuses the whole answer, so a board with gaps is
// not shown. A missing or null player is fine and means that there is no line for them.
std::optional<LeaderboardScores> ScoresOf(const nlohmann::json& body, const std::string& localPlayer) {
  LeaderboardScores scores;
  const nlohmann::json* top = Field(body, "top");
  const nlohmann::json* player = Field(body, "player");
  if (!ReadString(body, "day", scores.Day) || !ReadInteger(body, "total", scores.Total) || scores.Total < 0 ||
      !top || !top->is_array() || (player && !player->is_null() && !player->is_object())) {
    return std::nullopt;
  }
  for (const nlohmann::json& line : *top) {
    std::optional<LeaderboardEntry> entry = EntryOf(line, localPlayer);
    if (!entry) return std::nullopt;
    scores.Top.push_back(std::move(*entry));
  }
  if (player && player->is_object()) {
    scores.LocalPlayer = EntryOf(*player, localPlayer);
    if (!scores.LocalPlayer) return std::nullopt;
    // Set by hand, because this line may come without an id, and EntryOf would then not mark it.
    scores.LocalPlayer->bLocalPlayer = true;
  }
  return scores;
}

std::optional<SavedGame> SavedGameOf(const nlohmann::json& body, const std::string& name) {
  SavedGame game{.Name = name, .TimePlayed = 0, .Data = {}};
  std::string data;
  if (!ReadSeconds(body, "time_played", game.TimePlayed) || !ReadString(body, "data", data)) return std::nullopt;
  std::optional<std::string> bytes = FromBase64(data);
  if (!bytes) return std::nullopt;
  game.Data = std::move(*bytes);
  return game;
}

}  // namespace

// The thread starts last, as Run uses the members set before it.
PackWorker::PackWorker(Settings settings, std::vector<PackReport> waiting)
    : m_Settings(std::move(settings)), m_Reports(std::move(waiting)), m_RetryDelay(m_Settings.FirstRetry) {
  m_ReportsWaiting = m_Reports.size();
  m_Thread = std::thread([this] { Run(); });
}

// The order matters. The stopping flag is set first, so that no new work begins once the call is
// broken off. If there is no connection yet, Run finds the flag set before its first call. The
// join comes last, since the thread uses the members until it ends.
PackWorker::~PackWorker() {
  {
    const std::lock_guard lock(m_Lock);
    m_bStopping = true;
  }
  {
    const std::lock_guard lock(m_ConnectionLock);
    if (m_Connection) m_Connection->Stop();
  }
  m_Wake.notify_all();
  m_Thread.join();
}

// --- the game's side ----------------------------------------------------------

void PackWorker::Post(Job job) {
  {
    const std::lock_guard lock(m_Lock);
    // Jobs run in the order posted, so one posted after UseIdentity or SetSending already sees
    // their effect.
    m_Jobs.push_back(std::move(job));
  }
  m_Wake.notify_all();
}

// The tasks are taken out under the lock but run without it: a completion may post a new job,
// which needs the same lock.
std::vector<PackWorker::Task> PackWorker::TakeFinished() {
  std::vector<Task> finished;
  const std::lock_guard lock(m_Lock);
  finished.swap(m_Finished);
  return finished;
}

// Reports that wait for a retry do not count as busy; a try under way does, through m_bRunningJob.
bool PackWorker::IsIdle() const {
  const std::lock_guard lock(m_Lock);
  return m_Jobs.empty() && !m_bRunningJob && m_Finished.empty();
}

// True means that there are tasks to take or nothing left to wait for; false means that the
// deadline came first.
bool PackWorker::WaitForTasks(Clock::time_point deadline) {
  std::unique_lock lock(m_Lock);
  return m_Answered.wait_until(lock, deadline,
                               [this] { return !m_Finished.empty() || (m_Jobs.empty() && !m_bRunningJob); });
}

void PackWorker::UseIdentity(const PackIdentity& identity) {
  Post([this, identity] { m_Identity = identity; });
}

void PackWorker::SignIn(Done done) {
  Post([this, done = std::move(done)] {
    const bool bSignedIn = Register();
    Finish([done, bSignedIn] { done(bSignedIn); });
  });
}

// Switching off leaves the reports in memory and in the file; they go out once it is switched on
// again.
void PackWorker::SetSending(bool bSending) {
  Post([this, bSending] { m_bSending = bSending; });
}

void PackWorker::Queue(PackReport report, Done firstAnswer) {
  Post([this, report = std::move(report), firstAnswer = std::move(firstAnswer)]() mutable {
    AddToQueue(std::move(report), std::move(firstAnswer));
  });
}

void PackWorker::LoadToday(int limit, std::function<void(bool, const LeaderboardScores&)> done) {
  Post([this, limit, done = std::move(done)] {
    // The call is unsigned: the id goes in the query to get the player's own line, and without an
    // identity the board is asked for alone.
    const std::string player = m_Identity ? m_Identity->Player : std::string();
    std::string path = "/v1/leaderboard/today?limit=" + std::to_string(limit);
    if (!player.empty()) path += "&player=" + player;
    const PackAnswer answer = Call(Method::Get, path, nullptr, false);
    std::optional<LeaderboardScores> scores = answer.IsOk() ? ScoresOf(answer.Body, player) : std::nullopt;
    if (answer.IsOk() && !scores) LogLater(LogLevel::Warning, "[Pack] today's leaderboard came back in a form the game does not know");
    // Any status, even an error, shows that the server can be reached, so waiting reports need not
    // sit out their delay.
    if (answer.Status != 0) HeardFromServer();
    Finish([done, scores = scores.value_or(LeaderboardScores{}), bLoaded = scores.has_value()] { done(bLoaded, scores); });
  });
}

void PackWorker::PutSave(SavedGame game, std::function<void(bool, const SavedGame&)> done) {
  Post([this, game = std::move(game), done = std::move(done)] {
    // A saved game is arbitrary bytes, while a JSON string must be valid UTF-8, hence the Base64.
    const nlohmann::json body = {{"time_played", game.TimePlayed}, {"data", Base64(game.Data)}};
    const PackAnswer answer = Call(Method::Put, "/saves/" + game.Name, &body, true);
    std::string kept;
    SavedGame result = game;
    const bool bStored = answer.IsOk() && ReadString(answer.Body, "kept", kept) &&
                         ReadSeconds(answer.Body, "time_played", result.TimePlayed);
    // The server kept its own, longer version: its data are not in hand.
    if (bStored && kept == "stored") result.Data.clear();
    if (!bStored) LogLater(LogLevel::Warning, "[Pack] the saved game " + game.Name + " was not stored: " + answer.Failure);
    Finish([done, result, bStored] { done(bStored, result); });
  });
}

void PackWorker::GetSave(std::string name, std::function<void(bool, const std::optional<SavedGame>&)> done) {
  Post([this, name = std::move(name), done = std::move(done)] {
    const PackAnswer answer = Call(Method::Get, "/saves/" + name, nullptr, true);
    std::optional<SavedGame> game = answer.IsOk() ? SavedGameOf(answer.Body, name) : std::nullopt;
    // An unknown player has no saved game either.
    const bool bNone = answer.Status == 404;
    // A 404 counts as read: done gets true with no game, which tells "none saved" from a failed
    // call.
    const bool bRead = game.has_value() || bNone;
    if (!bRead) LogLater(LogLevel::Warning, "[Pack] the saved game " + name + " could not be read: " + answer.Failure);
    Finish([done, game, bRead] { done(bRead, game); });
  });
}

// --- the network thread -------------------------------------------------------

void PackWorker::Finish(Task task) {
  {
    const std::lock_guard lock(m_Lock);
    m_Finished.push_back(std::move(task));
  }
  m_Answered.notify_all();
}

// The line becomes a task like a completion, so it is written off this thread and in order with
// the completions around it. Until it is taken, IsIdle is false.
void PackWorker::LogLater(LogLevel level, std::string line) {
  Finish([level, line = std::move(line)] { Log::write(level, line); });
}

// Run calls this with m_Lock held and AddToQueue without it, so it must not take that lock itself.
bool PackWorker::ShouldSendQueue() const {
  return m_bSending && m_Identity && !m_Reports.empty() && Clock::now() >= m_RetryAt;
}

void PackWorker::Run() {
  {
    // The destructor may look at the connection from another thread while it is being made, hence
    // the lock.
    const std::lock_guard lock(m_ConnectionLock);
    m_Connection = std::make_unique<PackConnection>(m_Settings.Server, m_Settings.ConnectTimeout, m_Settings.CallTimeout);
  }
  std::unique_lock lock(m_Lock);
  while (!m_bStopping) {
    // What waits to reach the server goes before the calls asked for since,
    // so that today's pack read after a sign-in counts the scores it brings.
    if (ShouldSendQueue()) {
      RunAsCall(lock, [this] { SendQueue(); });
    } else if (!m_Jobs.empty()) {
      // The job leaves the list before it runs, because Post may add to the list while the lock is
      // let go.
      const Job job = std::move(m_Jobs.front());
      m_Jobs.pop_front();
      RunAsCall(lock, job);
    } else if (m_bSending && m_Identity && !m_Reports.empty()) {
      // Sleeps until the retry is due, but a new job wakes it earlier and runs meanwhile.
      m_Wake.wait_until(lock, m_RetryAt);
    } else {
      m_Wake.wait(lock);
    }
  }
}

// Runs work as the call under way, with the lock let go meanwhile.
void PackWorker::RunAsCall(std::unique_lock<std::mutex>& lock, const Job& work) {
  // Set before the lock is let go, so that IsIdle cannot find the job gone from the list and not
  // yet running.
  m_bRunningJob = true;
  lock.unlock();
  work();
  lock.lock();
  m_bRunningJob = false;
  // Some jobs, such as SetSending, finish no task; without this a waiter would sleep on to its
  // deadline.
  m_Answered.notify_all();
}

// A signed call adds the player's path and secret: "/scores" becomes "/v1/players/<id>/scores".
// Without an identity it fails as if no answer had come, with status 0.
PackAnswer PackWorker::Call(Method method, const std::string& path, const nlohmann::json* body, bool bSigned) {
  if (bSigned && !m_Identity) return {.Status = 0, .Body = nlohmann::json::value_t::discarded, .Failure = "no pack identity"};
  const std::string fullPath = bSigned ? "/v1/players/" + m_Identity->Player + path : path;
  return m_Connection->Send(method, fullPath, body, bSigned ? m_Identity->Secret : std::string());
}

// Used by SignIn and again by SendQueue when the server no longer knows the player. It is an
// unsigned call whose body carries the name and the secret.
bool PackWorker::Register() {
  if (!m_Identity) return false;
  const nlohmann::json body = {{"name", m_Identity->Name}, {"secret", m_Identity->Secret}};
  const PackAnswer answer = Call(Method::Put, "/v1/players/" + m_Identity->Player, &body, false);
  if (answer.IsOk()) {
    HeardFromServer();
    return true;
  }
  LogLater(LogLevel::Warning, "[Pack] signing in to " + m_Settings.Server.url() + " failed: " + answer.Failure);
  return false;
}

// Makes the queue due at once and starts the doubling of the delay over.
void PackWorker::HeardFromServer() {
  m_RetryDelay = m_Settings.FirstRetry;
  m_RetryAt = Clock::now();
}

void PackWorker::AddToQueue(PackReport report, Done firstAnswer) {
  // At the limit the oldest score makes room for the new report. Achievement reports are not given
  // up for this, so with no score waiting the queue grows past the limit.
  if (m_Reports.size() >= kMostReports) {
    const auto oldestScore = std::find_if(m_Reports.begin(), m_Reports.end(), [](const PackReport& r) { return r.IsScore(); });
    if (oldestScore != m_Reports.end()) {
      LogLater(LogLevel::Warning, "[Pack] " + std::to_string(kMostReports) + " reports wait already: the oldest score goes");
      // Told before the erase, which ends the life of the id it is given.
      TellFirstAnswer(oldestScore->Report, false);
      m_Reports.erase(oldestScore);
    }
  }
  // Stored while report still has its id, which moves away on the next line.
  if (firstAnswer) m_FirstAnswers[report.Report] = std::move(firstAnswer);
  m_Reports.push_back(std::move(report));
  // Saved before it is sent, so that a game that ends during the call sends it again at the next
  // launch under the same id.
  SaveQueue();
  if (ShouldSendQueue()) {
    SendQueue();
  } else if (Clock::now() < m_RetryAt) {
    // The server did not answer a moment ago: the report waits its turn.
    TellFirstAnswer(m_Reports.back().Report, false);
  }
}

void PackWorker::SendQueue() {
  // One new registration for each run of the queue; a server that goes on answering 404 would
  // otherwise keep this loop turning.
  bool bReregistered = false;
  while (!m_Reports.empty()) {
    {
      const std::lock_guard lock(m_Lock);
      if (m_bStopping) return;
    }
    const PackAnswer answer = SendReport(m_Reports.front());
    if (answer.IsOk()) {
      Sent(true);
    } else if (answer.Status == 404 && !bReregistered && Register()) {
      // The server forgot the player (a new database): known again, the
      // report goes once more.
      bReregistered = true;
    } else if (answer.IsRefusedForGood() && answer.Status != 401 && answer.Status != 403 && answer.Status != 404) {
      // Dropped so that it does not block the reports behind it. 401, 403 and 404 are left out
      // because they can concern the player rather than the report.
      LogLater(LogLevel::Warning, "[Pack] a report the server will never take is dropped: " + answer.Failure);
      Sent(false);
    } else {
      // Reached with no answer, a 5xx, 408, 429, or a player the server does not accept. The
      // report stays first in the queue.
      Backoff(answer);
      return;
    }
  }
  if (m_bToldWaiting) LogLater(LogLevel::Info, "[Pack] the server is back: every waiting report reached it");
  m_bToldWaiting = false;
}

PackAnswer PackWorker::SendReport(const PackReport& report) {
  if (report.IsScore()) {
    const nlohmann::json body = {{"report", report.Report}, {"score", *report.Score}};
    return Call(Method::Post, "/scores", &body, true);
  }
  // An achievement is sent as its whole state by PUT, without a report id, since a repeat sets the
  // same values again.
  const nlohmann::json body = {{"revealed", report.bRevealed}, {"unlocked", report.bUnlocked}, {"steps", report.Steps}};
  return Call(Method::Put, "/achievements/" + report.Achievement, &body, true);
}

void PackWorker::Sent(bool bStored) {
  // Copied, since the erase below destroys the report it comes from.
  const std::string report = m_Reports.front().Report;
  m_Reports.erase(m_Reports.begin());
  SaveQueue();
  HeardFromServer();
  // Told once the queue's file no longer holds it.
  TellFirstAnswer(report, bStored);
}

void PackWorker::Backoff(const PackAnswer& answer) {
  // The present delay is used first and doubled after. With a first wait of 2 s and a longest of
  // 60 s, the tries come after 2, 4, 8, 16, 32, 60 and again 60 s.
  m_RetryAt = Clock::now() + m_RetryDelay;
  m_RetryDelay = std::min(m_RetryDelay * 2, m_Settings.LongestRetry);
  // Those who asked learn now that their report waits. Each is told once, so a later success
  // brings no second answer.
  for (const PackReport& report : m_Reports) TellFirstAnswer(report.Report, false);
  // One warning for each outage, however many tries fail; SendQueue clears the flag when the queue
  // is empty.
  if (!m_bToldWaiting) {
    LogLater(LogLevel::Warning, "[Pack] " + std::to_string(m_Reports.size()) +
                                    " report(s) wait for the server, to be sent when it answers: " + answer.Failure);
  }
  m_bToldWaiting = true;
}

void PackWorker::TellFirstAnswer(const std::string& report, bool bStored) {
  const auto found = m_FirstAnswers.find(report);
  // Reports loaded from the file have no one waiting for them, nor do those already told.
  if (found == m_FirstAnswers.end()) return;
  Finish([done = std::move(found->second), bStored] { done(bStored); });
  m_FirstAnswers.erase(found);
}

void PackWorker::SaveQueue() {
  std::string failure;
  // A failed write is logged and no more: the reports stay in memory and are still sent in this
  // run.
  if (!PackQueue::Save(m_Settings.QueueFile, m_Reports, failure)) {
    LogLater(LogLevel::Error, "[Pack] the waiting reports could not be kept on disk: " + failure);
  }
  // Told once the file says the same.
  m_ReportsWaiting = m_Reports.size();
}

}  // namespace engine
