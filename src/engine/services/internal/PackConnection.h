#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/PackServerAddress.h"

namespace httplib {
class Client;
}

namespace engine {

// What the server said to one call, or why it said nothing.
struct PackAnswer {
  // The HTTP status; 0 when no answer came (no connection, a time-out).
  int Status = 0;
  // The answer's JSON; discarded (is_discarded()) when it was none.
  nlohmann::json Body = nlohmann::json::value_t::discarded;
  // Why there was no answer, or the server's error message, in a few words.
  std::string Failure;

  bool IsOk() const { return Status == 200 || Status == 201; }
  // The server will never take this call as it is: sending it again is no use.
  bool IsRefusedForGood() const { return Status >= 400 && Status < 500 && Status != 408 && Status != 429; }
};

// The calls to the pack's server over HTTP or HTTPS (cpp-httplib, OpenSSL),
// each bounded by a time-out to connect and one to each read and write, so
// that a server that does not answer costs the caller seconds, never a hang.
// Made and used on the network thread; stop() may come from any thread.
class PackConnection {
 public:
  enum class Method { Get, Put, Post };

  PackConnection(const PackServerAddress& server, std::chrono::milliseconds connectTimeout,
                 std::chrono::milliseconds callTimeout);
  ~PackConnection();
  PackConnection(const PackConnection&) = delete;
  PackConnection& operator=(const PackConnection&) = delete;

  // One call; secret, when not empty, goes in the Authorization header.
  PackAnswer Send(Method method, const std::string& path, const nlohmann::json* body, const std::string& secret);
  // Breaks off the call under way, for a game that quits.
  void Stop();

 private:
  std::unique_ptr<httplib::Client> m_Client;
  std::mutex m_StopLock;
  bool m_bStopped = false;
};

}  // namespace engine
