#pragma once

#include <httplib.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "pack/RateLimiter.h"
#include "pack/Storage.h"

namespace pack {

// What the server answers: a status and a body with its type.
struct Reply {
  int status;
  std::string body;
  std::string contentType = "application/json";
};
Reply jsonReply(int status, const nlohmann::json& body);

// The calls of the pack's HTTP contract (docs/PACK_PROTOCOL.md): each one
// checks what it is given, asks the storage, and shapes the answer. A path
// known under another method is refused with 405, an unknown one with 404.
class PackRoutes {
 public:
  using Today = std::function<std::string()>;
  PackRoutes(Storage& storage, double ratePerPlayer, Today today);

  Reply answer(const httplib::Request& request);
  // The methods a path is known under, for a 405's Allow header.
  std::string allowedMethods(const std::string& path) const;

 private:
  struct Call {
    const httplib::Request& request;
    std::smatch path;
    std::string player() const { return path[1]; }
  };
  struct Route {
    std::string method;
    std::regex path;
    Reply (PackRoutes::*answer)(const Call&);
  };

  Reply enrol(const Call& call);
  Reply reportScore(const Call& call);
  Reply leaderboard(const Call& call);
  Reply mergeAchievement(const Call& call);
  Reply listAchievements(const Call& call);
  Reply putSave(const Call& call);
  Reply getSave(const Call& call);
  Reply health(const Call& call);
  Reply page(const Call& call);

  // The checks the calls share; each throws ApiError.
  std::string playerOf(const Call& call);
  void authorise(const Call& call);
  nlohmann::json jsonBody(const Call& call);
  Storage::DayPack todaysPack(std::int64_t limit, const std::optional<std::string>& player);

  Storage& storage_;
  RateLimiter perPlayer_;
  Today today_;
  std::vector<Route> routes_;
};

}  // namespace pack
