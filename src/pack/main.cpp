// tundrel-pack: the pack's server. Parses the command line, opens the
// storage, serves until SIGTERM or SIGINT, and stops cleanly.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "pack/Database.h"
#include "pack/PackLog.h"
#include "pack/PackOptions.h"
#include "pack/PackServer.h"
#include "pack/Storage.h"

namespace {

// The database sessions one server opens at most.
constexpr std::size_t databaseConnections = 16;

sigset_t stopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

// The stop signals go to one thread that waits for them, so that stopping
// the server never runs inside a signal handler.
int serve(pack::PackServer& server, const std::string& host, int port) {
  sigset_t signals = stopSignals();
  std::atomic<bool> signalled = false;
  std::thread waiter([&] {
    int received = 0;
    sigwait(&signals, &received);
    signalled = true;
    if (received != 0) pack::logLine(received == SIGINT ? "stopping on SIGINT" : "stopping on SIGTERM");
    server.stop();
  });
  pack::logLine("ready: serving today's pack on " + server.scheme() + "://" + host + ":" + std::to_string(port));
  bool served = server.run();
  if (!signalled) pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  pack::logLine("stopped");
  return served || signalled ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  sigset_t signals = stopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  auto parsed = pack::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (auto* fault = std::get_if<pack::OptionsFault>(&parsed)) {
    std::fprintf(stderr, "tundrel-pack: %s\n", fault->message.c_str());
    return 2;
  }
  const pack::PackOptions& options = std::get<pack::PackOptions>(parsed);
  if (options.help) {
    std::fputs(pack::usage().c_str(), stdout);
    return 0;
  }
  try {
    std::unique_ptr<pack::Database> database = pack::openDatabase(options.database);
    pack::Storage storage(*database, databaseConnections);
    storage.prepareSchema();
    pack::PackServer server(storage, options.server);
    if (!server.ready()) {
      pack::logLine("cannot read the TLS certificate or key");
      return 2;
    }
    std::optional<int> port = server.bind();
    if (!port) {
      pack::logLine("cannot listen on " + options.server.host + ":" + std::to_string(options.server.port));
      return 1;
    }
    pack::logLine("keeping the pack in " + database->describe());
    return serve(server, options.server.host, *port);
  } catch (const pack::DatabaseError& error) {
    pack::logLine(std::string("cannot open the pack's storage: ") + error.what());
    return 1;
  }
}
