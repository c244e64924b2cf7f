/*
 * Pins down how the local service refuses every request without waiting, and how a world finds the
 * service it should use. LoggedLines gathers what the log says during one test, so that a repeated
 * complaint would show. The lookup test starts from the engine's own fallback, provides a platform
 * service in its place, then withdraws it and expects a signed-out service again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/OnlineGameService.h"

namespace engine {
namespace {

// The listener holds this object's address, so the destructor unhooks it before the vector goes
// away.
struct LoggedLines {
  LoggedLines() {
    Log::setListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LoggedLines() { Log::setListener(nullptr); }
  std::vector<std::string> lines;
};

TEST(LocalOnlineGameService, every_request_fails_at_once_and_the_player_stays_signed_out) {
  LocalOnlineGameService service;
  std::vector<bool> answers;
  const auto answer = [&answers](bool bSuccess) { answers.push_back(bSuccess); };

  service.authenticate(answer);
  service.reportAchievementProgress("achievement_fever", 100.0, answer);
  service.reportScore("leaderboard_leaderboard", 1234, answer);
  service.signOut();

  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(service.isSignedIn());
}

TEST(LocalOnlineGameService, says_it_is_not_signed_in_only_once) {
  LoggedLines logged;
  LocalOnlineGameService service;

  // Two scores and a sign-in are all refused, yet one line is logged, and a null completion is
  // accepted in each call.
  service.reportScore("leaderboard_leaderboard", 10, nullptr);
  service.reportScore("leaderboard_leaderboard", 20, nullptr);
  service.authenticate(nullptr);

  ASSERT_EQ(logged.lines.size(), 1u);
  EXPECT_NE(logged.lines[0].find("not signed in"), std::string::npos);
  EXPECT_TRUE(service.hasLoggedNotSignedIn());
}

class AlwaysSignedIn final : public OnlineGameService {
 public:
  bool isSignedIn() const override { return true; }
  void authenticate(Completion onDone) override { onDone(true); }
  void signOut() override {}
  void reportAchievementProgress(std::string_view, double, Completion) override {}
  void reportScore(std::string_view, long long, Completion) override {}
};

TEST(OnlineGameService, a_world_reaches_its_engines_service_else_a_local_one_the_engine_keeps) {
  Engine engine;
  // Equal addresses on two lookups show that the fallback is kept, not built anew for each call.
  OnlineGameService& local = OnlineGameService::of(engine.world());
  EXPECT_FALSE(local.isSignedIn());
  EXPECT_EQ(&OnlineGameService::of(engine.world()), &local);

  AlwaysSignedIn platformService;
  engine.services().provide<OnlineGameService>(platformService);
  EXPECT_EQ(&OnlineGameService::of(engine.world()), &platformService);
  // What one engine is given must not reach the world of another.
  Engine other;
  EXPECT_FALSE(OnlineGameService::of(other.world()).isSignedIn());

  engine.services().withdraw<OnlineGameService>(platformService);
  EXPECT_FALSE(OnlineGameService::of(engine.world()).isSignedIn());
}

}  // namespace
}  // namespace engine
