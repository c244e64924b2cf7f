#include "pack/PackServer.h"

#include <sys/socket.h>

#include <chrono>
#include <ctime>

#include "pack/Database.h"
#include "pack/PackLog.h"
#include "pack/Validation.h"

namespace pack {
namespace {

std::string utcToday() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char day[16];
  std::strftime(day, sizeof day, "%Y-%m-%d", &utc);
  return day;
}

std::unique_ptr<httplib::Server> makeServer(const ServerSettings& settings) {
  if (settings.tlsCertificate.empty()) return std::make_unique<httplib::Server>();
  return std::make_unique<httplib::SSLServer>(settings.tlsCertificate.c_str(), settings.tlsKey.c_str());
}

void write(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, reply.contentType.c_str());
}

Reply errorReply(int status, const std::string& code, const std::string& message) {
  return jsonReply(status, {{"error", {{"code", code}, {"message", message}}}});
}

}  // namespace

PackServer::PackServer(Storage& storage, const ServerSettings& settings)
    : settings_(settings),
      routes_(storage, settings.ratePerPlayer, utcToday),
      perAddress_(settings.ratePerAddress),
      server_(makeServer(settings)) {
  int threads = settings.threads;
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  server_->set_payload_max_length(limits::bodyBytes);
  // A game keeps its connection for its reports; the library would close it
  // after five requests, and a request sent as it closes is lost to the client.
  server_->set_keep_alive_max_count(1000);
  server_->set_read_timeout(std::chrono::seconds(5));
  server_->set_write_timeout(std::chrono::seconds(5));
  auto handler = [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); };
  std::string everything = ".*";
  server_->Get(everything, handler);
  server_->Post(everything, handler);
  server_->Put(everything, handler);
  server_->Patch(everything, handler);
  server_->Delete(everything, handler);
  server_->Options(everything, handler);
  server_->set_error_handler(answerError);
  server_->set_socket_options([this](socket_t socket) {
    httplib::default_socket_options(socket);
    listening_ = socket;
  });
}

// The library listens with a queue of five connections: a hundred games
// connecting at once would see their connections dropped and retried a
// second later. Listening again on the bound socket lengthens the queue.
void PackServer::lengthenQueue() const {
  if (listening_ >= 0) ::listen(listening_, SOMAXCONN);
}

std::optional<int> PackServer::bind() {
  if (settings_.port == 0) {
    int port = server_->bind_to_any_port(settings_.host);
    lengthenQueue();
    return port > 0 ? std::optional<int>(port) : std::nullopt;
  }
  if (!server_->bind_to_port(settings_.host, settings_.port)) return std::nullopt;
  lengthenQueue();
  return settings_.port;
}

bool PackServer::run() { return server_->listen_after_bind(); }

void PackServer::serve(const httplib::Request& request, httplib::Response& response) {
  if (!perAddress_.allow(request.remote_addr)) {
    write(response, errorReply(429, "rate_limited", "Too many requests from this address; wait a moment."));
    return;
  }
  try {
    Reply reply = routes_.answer(request);
    if (reply.status == 405) response.set_header("Allow", routes_.allowedMethods(request.path));
    write(response, reply);
  } catch (const DatabaseError& error) {
    logLine(std::string("the storage failed on ") + request.method + " " + request.path + ": " + error.what());
    write(response, errorReply(503, "storage_unavailable", "The pack's storage cannot answer now; try again later."));
  }
}

// What the library refuses before our routes see it (a body over the limit,
// a request it cannot read) gets the same JSON error as everything else.
void PackServer::answerError(const httplib::Request&, httplib::Response& response) {
  if (!response.body.empty()) return;
  Reply reply = response.status == 413
                    ? errorReply(413, "too_large", "The body is over the 65 KiB limit.")
                    : errorReply(response.status, "bad_request", "The request could not be read.");
  response.set_content(reply.body, reply.contentType.c_str());
}

}  // namespace pack
