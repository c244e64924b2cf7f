/*
 * Runs an HTTP server inside the test process and keeps what clients send it in plain containers.
 * A request first goes to the test's override, then on the player routes for scores, achievements
 * and saves through the secret check, and then to the route's own handler. Handlers run on the
 * server's threads while the test reads from its own, so the shared containers are guarded by one
 * mutex and the getters return copies. Stopping and starting again keeps both the port and the
 * data, which lets a test play out a lost connection.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace pack_test {

// A small pack server for the client's tests, on 127.0.0.1 at a free port:
// it keeps players, score reports (each report id once) and saved games as
// the real server does, and any route can be made to answer otherwise
// (a bad answer, an error, a wait past the client's time-out).
class FakePackServer {
 public:
  // An answer of the test's own in place of the server's: status and body.
  using Override = std::function<bool(const httplib::Request&, httplib::Response&)>;

  // The constructor returns once the server is running or the wait has run out, so a test can use
  // url() straight away.
  FakePackServer() { start(); }
  ~FakePackServer() { stop(); }
  // The route handlers and the listening thread hold a pointer to this object, so it must stay
  // where it was built.
  FakePackServer(const FakePackServer&) = delete;
  FakePackServer& operator=(const FakePackServer&) = delete;

  // Stays the same while the server is stopped, so a client set up once can be used across a stop
  // and a start.
  std::string url() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
  int port() const { return m_Port; }

  // Stops answering: the port is closed.
  void stop() {
    // Makes a second call harmless, as when a test stops the server itself and the destructor
    // follows.
    if (!m_Server) return;
    m_Server->stop();
    // The thread is still inside the server's listen call until stop() takes effect, so it has to
    // be joined before the server is destroyed.
    m_Thread.join();
    m_Server.reset();
  }
  // Answers again at the same port, with everything it kept.
  void start() {
    // Call this only when the server is stopped: assigning to a thread that is still joinable ends
    // the program. A new server object has no routes, so they are registered again on each start.
    m_Server = std::make_unique<httplib::Server>();
    routes();
    // Zero means never bound. The first start takes a free port, and later ones ask for that same
    // port again.
    if (m_Port == 0) {
      m_Port = m_Server->bind_to_any_port("127.0.0.1");
    } else {
      m_Server->bind_to_port("127.0.0.1", m_Port);
    }
    // The port is bound before the thread begins, so its number is already known here and only the
    // accepting of requests happens in the background.
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // Bounded: a server that never comes up fails the test's first call.
    for (int wait = 0; wait < 2000 && !m_Server->is_running(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // An empty function takes the override away again. The answer returns true when it has filled in
  // the response; on false the normal route goes on, so it can also just watch requests pass.
  void setOverride(Override answer) {
    const std::lock_guard lock(m_Lock);
    m_Override = std::move(answer);
  }

  struct Player {
    std::string Name;
    std::string Secret;
  };
  std::map<std::string, Player> players() const {
    const std::lock_guard lock(m_Lock);
    return m_Players;
  }
  // Every score report received, retries included, as (report id, score).
  std::vector<std::pair<std::string, long long>> scoreReportsReceived() const {
    const std::lock_guard lock(m_Lock);
    return m_ScoreReports;
  }
  // The scores stored: each report id once.
  std::vector<long long> scoresStored() const {
    const std::lock_guard lock(m_Lock);
    return m_StoredScores;
  }
  std::vector<std::pair<std::string, nlohmann::json>> achievementsReceived() const {
    const std::lock_guard lock(m_Lock);
    return m_Achievements;
  }
  std::vector<std::string> authorizationHeaders() const {
    const std::lock_guard lock(m_Lock);
    return m_Authorizations;
  }
  // Puts a save in place without a request and without comparing play times, so it can also
  // replace a longer save by a shorter one.
  void storeSave(const std::string& name, double timePlayed, const std::string& base64) {
    const std::lock_guard lock(m_Lock);
    m_Saves[name] = {{"time_played", timePlayed}, {"data", base64}};
  }
  std::optional<nlohmann::json> save(const std::string& name) const {
    const std::lock_guard lock(m_Lock);
    const auto found = m_Saves.find(name);
    if (found == m_Saves.end()) return std::nullopt;
    return found->second;
  }

 private:
  static void json(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
  }
  static void error(httplib::Response& response, int status, const char* code) {
    json(response, status, {{"error", {{"code", code}, {"message", "refused by the test's server"}}}});
  }

  // True when the test's override answered.
  bool overridden(const httplib::Request& request, httplib::Response& response) {
    Override answer;
    {
      // The override is copied under the lock and called after it is released. It may therefore
      // wait a long time, or call this class's getters, without blocking other requests or locking
      // the mutex twice.
      const std::lock_guard lock(m_Lock);
      answer = m_Override;
    }
    return answer && answer(request, response);
  }

  // The player of the path, when the request carries their secret.
  bool authorized(const httplib::Request& request, httplib::Response& response) {
    const std::string id = request.matches[1];
    // The lock ends with this method, and the handlers take it again afterwards. The mutex is not
    // recursive, so a handler that locked first and then called this would deadlock.
    const std::lock_guard lock(m_Lock);
    // Recorded before the checks, so refused requests show up in authorizationHeaders() too. Those
    // answered by an override do not, as they never get this far.
    m_Authorizations.push_back(request.get_header_value("Authorization"));
    const auto player = m_Players.find(id);
    if (player == m_Players.end()) {
      error(response, 404, "unknown_player");
      return false;
    }
    if (request.get_header_value("Authorization") != "Bearer " + player->second.Secret) {
      error(response, 401, "wrong_secret");
      return false;
    }
    return true;
  }

  void routes() {
    // Creates a player or renames one. An unknown id answers 201; a known id with the same secret
    // takes the new name and answers 200; a known id with another secret answers 403 and changes
    // nothing. The path takes exactly 32 lower-case hex digits, and other ids match no route.
    m_Server->Put(R"(/v1/players/([0-9a-f]{32}))", [this](const httplib::Request& request, httplib::Response& response) {
      if (overridden(request, response)) return;
      const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
      const std::lock_guard lock(m_Lock);
      const std::string id = request.matches[1];
      const auto known = m_Players.find(id);
      if (known != m_Players.end() && known->second.Secret != body["secret"]) return error(response, 403, "taken");
      const int status = known == m_Players.end() ? 201 : 200;
      m_Players[id] = {body["name"], body["secret"]};
      json(response, status, {{"id", id}, {"name", body["name"]}});
    });
    m_Server->Post(R"(/v1/players/([0-9a-f]{32})/scores)", [this](const httplib::Request& request, httplib::Response& response) {
      // The order matters: an override answers before the secret is checked, so a test can fake a
      // reply even for a player the server does not know.
      if (overridden(request, response) || !authorized(request, response)) return;
      const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
      const std::lock_guard lock(m_Lock);
      const std::string report = body["report"];
      // Noted before the duplicate check. Report "a" with score 10 sent twice gives two entries
      // here but a single 10 in the stored scores, and the second reply says stored is false.
      m_ScoreReports.emplace_back(report, body["score"].get<long long>());
      const bool bNew = m_StoredReports.insert(report).second;
      if (bNew) m_StoredScores.push_back(body["score"]);
      json(response, 200, {{"stored", bNew}, {"best_today", body["score"]}});
    });
    m_Server->Put(R"(/v1/players/([0-9a-f]{32})/achievements/([A-Za-z0-9_.-]+))",
                  [this](const httplib::Request& request, httplib::Response& response) {
                    if (overridden(request, response) || !authorized(request, response)) return;
                    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
                    const std::lock_guard lock(m_Lock);
                    m_Achievements.emplace_back(request.matches[2], body);
                    json(response, 200, body);
                  });
    m_Server->Put(R"(/v1/players/([0-9a-f]{32})/saves/([A-Za-z0-9_.-]+))",
                  [this](const httplib::Request& request, httplib::Response& response) {
                    if (overridden(request, response) || !authorized(request, response)) return;
                    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
                    const std::lock_guard lock(m_Lock);
                    // The index operator adds a null entry for a name not seen before, which the
                    // null test below reads as no save yet.
                    nlohmann::json& kept = m_Saves[request.matches[2]];
                    // The longer play time wins, and a tie keeps the old save. With 120 stored, an
                    // incoming 90 or 120 is answered with "stored" and 121 replaces it. The null
                    // test must come first, because a new entry has no time to read.
                    const bool bNew = kept.is_null() || kept["time_played"].get<double>() < body["time_played"].get<double>();
                    if (bNew) kept = body;
                    json(response, 200, {{"kept", bNew ? "new" : "stored"}, {"time_played", kept["time_played"]}});
                  });
    m_Server->Get(R"(/v1/players/([0-9a-f]{32})/saves/([A-Za-z0-9_.-]+))",
                  [this](const httplib::Request& request, httplib::Response& response) {
                    if (overridden(request, response) || !authorized(request, response)) return;
                    const std::lock_guard lock(m_Lock);
                    const auto found = m_Saves.find(request.matches[2]);
                    if (found == m_Saves.end()) return error(response, 404, "no_save");
                    json(response, 200, found->second);
                  });
    // A fixed, empty board that needs no secret; scores sent to this server do not appear in it.
    m_Server->Get("/v1/leaderboard/today", [this](const httplib::Request& request, httplib::Response& response) {
      if (overridden(request, response)) return;
      json(response, 200, {{"day", "2027-01-04"}, {"total", 0}, {"top", nlohmann::json::array()}, {"player", nullptr}});
    });
  }

  std::unique_ptr<httplib::Server> m_Server;
  std::thread m_Thread;
  int m_Port = 0;
  // Mutable so that the const getters can lock it.
  mutable std::mutex m_Lock;
  Override m_Override;
  std::map<std::string, Player> m_Players;
  std::vector<std::pair<std::string, long long>> m_ScoreReports;
  // The report ids already counted, which is what makes a retried report harmless.
  std::set<std::string> m_StoredReports;
  std::vector<long long> m_StoredScores;
  std::vector<std::pair<std::string, nlohmann::json>> m_Achievements;
  std::vector<std::string> m_Authorizations;
  std::map<std::string, nlohmann::json> m_Saves;
};

}  // namespace pack_test
