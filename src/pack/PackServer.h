#pragma once

#include <httplib.h>

#include <memory>
#include <optional>
#include <string>

#include "pack/PackRoutes.h"
#include "pack/RateLimiter.h"
#include "pack/Storage.h"

namespace pack {

struct ServerSettings {
  std::string host = "127.0.0.1";
  int port = 8787;  // 0: any free port, told by bind()
  std::string tlsCertificate;  // both set: HTTPS
  std::string tlsKey;
  double ratePerAddress = 50;
  double ratePerPlayer = 10;
  int threads = 32;
};

// The HTTP side of the pack: cpp-httplib serving plain HTTP or HTTPS, the
// body limit, the per-address rate limit, and every refusal as the same
// JSON error; the calls themselves are PackRoutes'.
class PackServer {
 public:
  PackServer(Storage& storage, const ServerSettings& settings);
  // False when the TLS certificate or key could not be read.
  bool ready() const { return server_->is_valid(); }
  // Binds the address; the port it listens on, or nothing.
  std::optional<int> bind();
  // Serves until stop(); false when serving failed.
  bool run();
  void stop() { server_->stop(); }
  std::string scheme() const { return settings_.tlsCertificate.empty() ? "http" : "https"; }

 private:
  void serve(const httplib::Request& request, httplib::Response& response);
  static void answerError(const httplib::Request& request, httplib::Response& response);
  void lengthenQueue() const;

  ServerSettings settings_;
  PackRoutes routes_;
  RateLimiter perAddress_;
  std::unique_ptr<httplib::Server> server_;
  socket_t listening_ = -1;
};

}  // namespace pack
