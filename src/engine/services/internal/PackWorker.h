#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/OnlineGameService.h"
#include "engine/services/PackServerAddress.h"
#include "engine/services/internal/PackConnection.h"
#include "engine/services/internal/PackIdentity.h"
#include "engine/services/internal/PackQueue.h"

namespace engine {

// The pack client's network thread. Every call to the server is made here,
// one after the other, each bounded by the connection's time-outs; what it
// came to goes back to the game's thread as a task, which the game runs at
// the start of a frame (TakeFinished). The game's thread only hands work in
// and takes tasks out, under one lock held for a moment: it never waits for
// the network.
//
// The reports that must reach the server (scores, achievements' progress)
// wait in the queue file, written here after every change. While sending is
// on, they go oldest first; a server that does not answer is tried again
// after a wait that doubles each time (FirstRetry up to LongestRetry), and
// any answer from it starts the queue again at once.
class PackWorker {
 public:
  struct Settings {
    PackServerAddress Server;
    std::filesystem::path QueueFile;
    std::chrono::milliseconds ConnectTimeout;
    std::chrono::milliseconds CallTimeout;
    std::chrono::milliseconds FirstRetry;
    std::chrono::milliseconds LongestRetry;
  };
  using Task = std::function<void()>;
  using Done = std::function<void(bool bSuccess)>;

  // The most reports kept waiting; past it the oldest score goes (logged).
  static constexpr std::size_t kMostReports = 5000;

  PackWorker(Settings settings, std::vector<PackReport> waiting);
  // Breaks off the call under way and stops the thread; what waits in the
  // queue is in its file already.
  ~PackWorker();
  PackWorker(const PackWorker&) = delete;
  PackWorker& operator=(const PackWorker&) = delete;

  // --- from the game's thread; each answers with a task, in order --------
  void UseIdentity(const PackIdentity& identity);
  // Registers the identity with the server (or finds it there).
  void SignIn(Done done);
  // Whether the queue is sent (on once a sign-in was tried, off at sign-out).
  void SetSending(bool bSending);
  // firstAnswer hears whether the report was stored at its first try (it
  // stays queued when not).
  void Queue(PackReport report, Done firstAnswer);
  void LoadToday(int limit, std::function<void(bool, const LeaderboardScores&)> done);
  // The server's answer is the version it keeps: this one, or its own when
  // that was played longer.
  void PutSave(SavedGame game, std::function<void(bool, const SavedGame& kept)> done);
  // Succeeds with no game when the server has none of that name.
  void GetSave(std::string name, std::function<void(bool, const std::optional<SavedGame>&)> done);

  // The tasks of the calls done since the last time, in order.
  std::vector<Task> TakeFinished();
  // No call under way or waiting, and no task to take.
  bool IsIdle() const;
  // Waits until there is a task to take or no call is under way, at most
  // until the deadline; false when the deadline came first.
  bool WaitForTasks(std::chrono::steady_clock::time_point deadline);
  std::size_t ReportsWaiting() const { return m_ReportsWaiting.load(); }

 private:
  using Clock = std::chrono::steady_clock;
  using Job = std::function<void()>;

  void Post(Job job);
  void Finish(Task task);
  void LogLater(LogLevel level, std::string line);
  void Run();
  void RunAsCall(std::unique_lock<std::mutex>& lock, const Job& work);
  bool ShouldSendQueue() const;

  PackAnswer Call(PackConnection::Method method, const std::string& path, const nlohmann::json* body, bool bSigned);
  bool Register();
  void AddToQueue(PackReport report, Done firstAnswer);
  void SendQueue();
  PackAnswer SendReport(const PackReport& report);
  void Sent(bool bStored);
  void Backoff(const PackAnswer& answer);
  void SaveQueue();
  void TellFirstAnswer(const std::string& report, bool bStored);
  void HeardFromServer();

  Settings m_Settings;
  // Made on the network thread, so that its sockets never cross threads.
  std::unique_ptr<PackConnection> m_Connection;
  std::mutex m_ConnectionLock;

  // --- shared with the game's thread, under m_Lock ----------------------
  mutable std::mutex m_Lock;
  std::condition_variable m_Wake;
  // Told when a task is there to take, or a call ended.
  std::condition_variable m_Answered;
  std::deque<Job> m_Jobs;
  std::vector<Task> m_Finished;
  bool m_bRunningJob = false;
  bool m_bStopping = false;
  std::atomic<std::size_t> m_ReportsWaiting{0};

  // --- the network thread's own -----------------------------------------
  std::optional<PackIdentity> m_Identity;
  std::vector<PackReport> m_Reports;
  std::map<std::string, Done> m_FirstAnswers;
  bool m_bSending = false;
  bool m_bToldWaiting = false;
  Clock::time_point m_RetryAt{};
  std::chrono::milliseconds m_RetryDelay;

  std::thread m_Thread;
};

}  // namespace engine
