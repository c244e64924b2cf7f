#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The platform's online game service: the local player's sign-in, progress on
// the service's achievements and scores sent to its leaderboards. Identifiers
// are the service's own strings; this layer knows nothing of what they mean.
//
// Every request answers through a completion taking a success flag. A real
// service answers later, from the frame loop; a request made while signed out
// answers false. The launcher may set a platform service as the instance;
// without one, instance() is the local service below, so game code never tests
// for null.
class OnlineGameService {
 public:
  using Completion = std::function<void(bool bSuccess)>;

  virtual ~OnlineGameService() = default;

  // The service set by the launcher, else the process's local service.
  static OnlineGameService& instance();
  // Null goes back to the local service.
  static void setInstance(OnlineGameService* service);

  virtual bool isSignedIn() const = 0;
  virtual void authenticate(Completion onDone) = 0;
  virtual void signOut() = 0;
  // percent is 0 to reveal an achievement and 100 to unlock it.
  virtual void reportAchievementProgress(std::string_view achievementId, double percent, Completion onDone) = 0;
  virtual void reportScore(std::string_view leaderboardId, long long score, Completion onDone) = 0;
};

// The service of a device with no online game service: never signed in, so
// every request fails at once. That is said once in the log, not at each
// request, since a whole session of play makes many.
class LocalOnlineGameService final : public OnlineGameService {
 public:
  bool isSignedIn() const override { return false; }
  void authenticate(Completion onDone) override;
  void signOut() override {}
  void reportAchievementProgress(std::string_view achievementId, double percent, Completion onDone) override;
  void reportScore(std::string_view leaderboardId, long long score, Completion onDone) override;

  bool hasLoggedNotSignedIn() const { return m_bLoggedNotSignedIn; }

 private:
  void refuse(const Completion& onDone);

  bool m_bLoggedNotSignedIn = false;
};

}  // namespace engine
