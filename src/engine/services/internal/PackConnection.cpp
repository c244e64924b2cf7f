/*
 * Sends a JSON call through an HTTP client and turns whatever comes of it into a PackAnswer, so
 * that callers deal with a status and a reason instead of the library's results. The constructor
 * sets the time-outs, the certificate check and the redirect rule once for the calls that follow.
 * Stop is final: Send reads its flag before it starts a call.
 */
#include "engine/services/internal/PackConnection.h"

#include <httplib.h>

namespace engine {
namespace {

// The client takes a time-out as whole seconds and the microseconds left over: 1500 ms becomes 1
// and 500000.
std::pair<time_t, time_t> SecondsAndMicros(std::chrono::milliseconds duration) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration - seconds);
  return {static_cast<time_t>(seconds.count()), static_cast<time_t>(micros.count())};
}

// The server's own one-sentence reason, when its answer has one.
std::string ServerMessage(const nlohmann::json& body, int status) {
  // A part that is missing or of another type leaves the status alone as the reason. A 422 with
  // {"error": {"message": "bad name"}} gives "the server answered 422: bad name".
  const std::string fallback = "the server answered " + std::to_string(status);
  if (!body.is_object()) return fallback;
  const auto error = body.find("error");
  if (error == body.end() || !error->is_object()) return fallback;
  const auto message = error->find("message");
  if (message == error->end() || !message->is_string()) return fallback;
  return fallback + ": " + message->get<std::string>();
}

}  // namespace

PackConnection::PackConnection(const PackServerAddress& server, std::chrono::milliseconds connectTimeout,
                               std::chrono::milliseconds callTimeout)
    : m_Client(std::make_unique<httplib::Client>(server.url())) {
  const auto [connectSeconds, connectMicros] = SecondsAndMicros(connectTimeout);
  const auto [callSeconds, callMicros] = SecondsAndMicros(callTimeout);
  m_Client->set_connection_timeout(connectSeconds, connectMicros);
  m_Client->set_read_timeout(callSeconds, callMicros);
  m_Client->set_write_timeout(callSeconds, callMicros);
  // Certificates are checked against the system's authorities; an https
  // server that cannot prove its name gets nothing.
  m_Client->enable_server_certificate_verification(true);
  // A redirect comes back as an answer with its 3xx status, so the secret and the body do not
  // follow it to another address.
  m_Client->set_follow_location(false);
}

PackConnection::~PackConnection() = default;

PackAnswer PackConnection::Send(Method method, const std::string& path, const nlohmann::json* body,
                                const std::string& secret) {
  {
    // The lock covers the flag alone. Held during the network call, it would make Stop wait for
    // the very call it is to break off.
    const std::lock_guard lock(m_StopLock);
    if (m_bStopped) return {.Status = 0, .Body = nlohmann::json::value_t::discarded, .Failure = "the game quits"};
  }
  httplib::Headers headers;
  if (!secret.empty()) headers.emplace("Authorization", "Bearer " + secret);
  const std::string content = body ? body->dump() : std::string();
  httplib::Result result = [&] {
    switch (method) {
      case Method::Put: return m_Client->Put(path, headers, content, "application/json");
      case Method::Post: return m_Client->Post(path, headers, content, "application/json");
      case Method::Get: break;
    }
    return m_Client->Get(path, headers);
  }();
  PackAnswer answer;
  if (!result) {
    // Status stays 0 here, which is how callers tell silence from an error the server sent.
    answer.Failure = "no answer from the server (" + httplib::to_string(result.error()) + ")";
    return answer;
  }
  answer.Status = result->status;
  // The false asks for a discarded value instead of an exception, so an answer that is no JSON,
  // such as an HTML error page, still keeps its status.
  answer.Body = nlohmann::json::parse(result->body, nullptr, false);
  if (!answer.IsOk()) answer.Failure = ServerMessage(answer.Body, answer.Status);
  return answer;
}

void PackConnection::Stop() {
  const std::lock_guard lock(m_StopLock);
  m_bStopped = true;
  m_Client->stop();
}

}  // namespace engine
