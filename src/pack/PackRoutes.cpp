/*
 * Answers the pack's HTTP calls from a table of method, path pattern and handler. answer() finds
 * the route and passes the handler a Call, which carries the request and the parts captured from
 * its path. Handlers that act for a player check the id and the secret before the body, then ask
 * Storage. A check that fails throws ApiError, which answer() turns into an error reply; other
 * exceptions pass on to its caller.
 */
#include "pack/PackRoutes.h"

#include <charconv>

#include "pack/ApiError.h"
#include "pack/PackPage.h"
#include "pack/Secret.h"
#include "pack/Validation.h"

namespace pack {
namespace {

using nlohmann::json;

// Matches any segment without a slash, not just hexadecimal, so a malformed id still reaches its
// handler and is answered with 400 instead of 404.
constexpr std::string_view hexId = "([^/]+)";
constexpr std::int64_t defaultLeaderboardRows = 10;
constexpr std::int64_t pageRows = 10;

std::regex pathPattern(const std::string& pattern) { return std::regex(pattern, std::regex::ECMAScript); }

// A whole number of `value` between `low` and `high`, or a 422.
std::int64_t integerIn(const json& value, std::int64_t low, std::int64_t high, std::string_view field) {
  // The parser stores a non-negative integer as unsigned, and one above the signed range would
  // turn negative if converted first: 2^64-1 would read as -1. The unsigned branch compares with
  // `high` alone, which needs a `low` of zero or less; both calls pass 0. The value must already
  // be known to be an integer.
  bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                                         : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
  if (!fits) {
    throw ApiError{422, "out_of_range", "The field \"" + std::string(field) + "\" must be from " +
                                            std::to_string(low) + " to " + std::to_string(high) + "."};
  }
  return value.get<std::int64_t>();
}

void requireKeyName(const std::string& name, std::string_view what) {
  if (!isKeyName(name)) {
    throw ApiError{400, "bad_id", "The " + std::string(what) + " must be 1 to 64 of A-Z, a-z, 0-9, _ . and -."};
  }
}

json achievementJson(const Storage::Achievement& achievement) {
  return {{"id", achievement.id},
          {"revealed", achievement.revealed},
          {"unlocked", achievement.unlocked},
          {"steps", achievement.steps}};
}

std::int64_t leaderboardLimit(const httplib::Request& request) {
  if (!request.has_param("limit")) return defaultLeaderboardRows;
  std::string text = request.get_param_value("limit");
  std::int64_t limit = 0;
  auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), limit);
  // A minus sign parses, so "-5" gets past this check and is answered with 422, while "10x" or a
  // number too large for 64 bits gets 400.
  if (text.empty() || fault != std::errc() || end != text.data() + text.size()) {
    throw ApiError{400, "wrong_type", "The limit must be a whole number."};
  }
  if (limit < 1 || limit > limits::maxLeaderboardRows) {
    // The bounds are written out in this text and must change together with maxLeaderboardRows.
    throw ApiError{422, "out_of_range", "The limit must be from 1 to 100."};
  }
  return limit;
}

}  // namespace

Reply jsonReply(int status, const json& body) {
  // By default dump throws on bytes that are not UTF-8. Replacing them keeps the reply possible
  // when an error message repeats text from the request, such as an unknown parameter's name.
  return {status, body.dump(-1, ' ', false, json::error_handler_t::replace)};
}

PackRoutes::PackRoutes(Storage& storage, double ratePerPlayer, Today today)
    : storage_(storage), perPlayer_(ratePerPlayer), today_(std::move(today)) {
  std::string player = "^/v1/players/" + std::string(hexId);
  // In the player routes capture 1 is the player's id and capture 2 the name of the achievement or
  // saved game, which the handlers read by number. No two entries share both method and path, so
  // their order does not decide which handler runs.
  routes_ = {
      {"PUT", pathPattern(player + "$"), &PackRoutes::enrol},
      {"POST", pathPattern(player + "/scores$"), &PackRoutes::reportScore},
      {"GET", pathPattern("^/v1/leaderboard/today$"), &PackRoutes::leaderboard},
      {"PUT", pathPattern(player + "/achievements/([^/]+)$"), &PackRoutes::mergeAchievement},
      {"GET", pathPattern(player + "/achievements$"), &PackRoutes::listAchievements},
      {"PUT", pathPattern(player + "/saves/([^/]+)$"), &PackRoutes::putSave},
      {"GET", pathPattern(player + "/saves/([^/]+)$"), &PackRoutes::getSave},
      {"GET", pathPattern("^/v1/health$"), &PackRoutes::health},
      {"GET", pathPattern("^/$"), &PackRoutes::page},
  };
}

Reply PackRoutes::answer(const httplib::Request& request) {
  bool pathKnown = false;
  for (const Route& route : routes_) {
    // The captures point into request.path, so a Call must not outlive its request.
    Call call{request, {}};
    if (!std::regex_match(request.path, call.path, route.path)) continue;
    pathKnown = true;
    // The same path can stand in the table again under another method, so the search goes on.
    // pathKnown then decides between 405 and 404 after the loop.
    if (route.method != request.method) continue;
    try {
      return (this->*route.answer)(call);
    } catch (const ApiError& error) {
      return jsonReply(error.status, {{"error", {{"code", error.code}, {"message", error.message}}}});
    }
  }
  if (pathKnown) {
    return jsonReply(405, {{"error", {{"code", "method_not_allowed"}, {"message", "This path takes another method."}}}});
  }
  return jsonReply(404, {{"error", {{"code", "not_found"}, {"message", "There is nothing at this path."}}}});
}

// Lists the methods in table order: the path of a saved game gives "PUT, GET", and a path that no
// route matches gives an empty string.
std::string PackRoutes::allowedMethods(const std::string& path) const {
  std::string allowed;
  for (const Route& route : routes_) {
    if (!std::regex_match(path, route.path)) continue;
    allowed += (allowed.empty() ? "" : ", ") + route.method;
  }
  return allowed;
}

std::string PackRoutes::playerOf(const Call& call) {
  std::string player = call.player();
  // The form is checked before the rate, so malformed text never reaches the limiter as a key. The
  // rate is asked before any secret is looked at, so calls with a wrong secret are held to it too.
  // Handlers come through here once per request and afterwards read call.player().
  if (!isLowerHex(player, limits::playerIdLength)) {
    throw ApiError{400, "bad_id", "A player id is 32 lowercase hexadecimal digits."};
  }
  if (!perPlayer_.allow(player)) throw ApiError{429, "rate_limited", "Too many requests for this player; wait a moment."};
  return player;
}

void PackRoutes::authorise(const Call& call) {
  std::string player = playerOf(call);
  std::string header = call.request.get_header_value("Authorization");
  constexpr std::string_view scheme = "Bearer ";
  // The prefix is compared with its case and its space, and what follows is taken whole, so a
  // second space would make the secret malformed.
  std::string secret = header.rfind(scheme, 0) == 0 ? header.substr(scheme.size()) : "";
  if (!isLowerHex(secret, limits::secretLength)) {
    throw ApiError{401, "unauthorized", "This call needs the player's secret as a bearer token."};
  }
  // Storage is given the hash, not the secret itself. Each outcome but Granted throws, so a
  // handler that gets past authorise may act for this player.
  switch (storage_.access(player, secretHash(secret))) {
    case Storage::Access::Granted: return;
    case Storage::Access::UnknownPlayer: throw ApiError{404, "unknown_player", "No player has this id."};
    case Storage::Access::WrongSecret: throw ApiError{401, "unauthorized", "The secret is not this player's."};
    case Storage::Access::AnotherPlayer:
      throw ApiError{403, "forbidden", "This secret belongs to another player."};
  }
}

json PackRoutes::jsonBody(const Call& call) {
  std::string type = call.request.get_header_value("Content-Type");
  // Cuts off parameters, so "application/json; charset=utf-8" passes. Without a semicolon find
  // gives npos and substr keeps the whole text.
  std::string mediaType = type.substr(0, type.find(';'));
  if (mediaType != "application/json") throw ApiError{415, "not_json", "The body must be application/json."};
  // With exceptions turned off, malformed input comes back as a discarded value, which the next
  // line turns into a 400.
  json body = json::parse(call.request.body, nullptr, false);
  if (body.is_discarded()) throw ApiError{400, "bad_json", "The body is not well-formed JSON in UTF-8."};
  return body;
}

Reply PackRoutes::enrol(const Call& call) {
  // There is no authorise here, because the player may not exist yet. The secret comes in the body
  // instead, and Storage decides by its hash whether the id is new, renamed by its owner or taken.
  std::string player = playerOf(call);
  json body = jsonBody(call);
  // The conversions below rely on this check: on a value of another type they throw the JSON
  // library's own exception, which answer() does not catch.
  checkFields(body, {{"name", FieldType::String, true}, {"secret", FieldType::String, true}});
  std::string secret = body["secret"];
  if (!isLowerHex(secret, limits::secretLength)) {
    throw ApiError{400, "bad_secret", "A secret is 64 lowercase hexadecimal digits."};
  }
  std::string name = body["name"];
  if (auto fault = displayNameFault(name)) throw ApiError{422, "bad_name", *fault};
  switch (storage_.enrolPlayer(player, name, secretHash(secret))) {
    case Storage::Enrolment::Created: return jsonReply(201, {{"id", player}, {"name", name}});
    case Storage::Enrolment::Renamed: return jsonReply(200, {{"id", player}, {"name", name}});
    case Storage::Enrolment::OtherSecret: break;
  }
  throw ApiError{403, "forbidden", "This player id is taken by another secret."};
}

Reply PackRoutes::reportScore(const Call& call) {
  // Comes first, so a caller without the right secret is turned away before the body is parsed.
  authorise(call);
  json body = jsonBody(call);
  checkFields(body, {{"report", FieldType::String, true}, {"score", FieldType::Integer, true}});
  std::string report = body["report"];
  if (!isLowerHex(report, limits::reportIdLength)) {
    throw ApiError{400, "bad_id", "A report id is 32 lowercase hexadecimal digits."};
  }
  std::int64_t score = integerIn(body["score"], 0, limits::maxScore, "score");
  // The day is the one today_ gives at this moment; the caller has no field to name another.
  Storage::ScoreReceipt receipt = storage_.reportScore(call.player(), report, today_(), score);
  // The test is whether there is a best at all, so a best of 0 is sent as 0 and only a missing one
  // as null.
  json best = receipt.bestToday ? json(*receipt.bestToday) : json(nullptr);
  return jsonReply(200, {{"stored", receipt.stored}, {"best_today", best}});
}

Storage::DayPack PackRoutes::todaysPack(std::int64_t limit, const std::optional<std::string>& player) {
  // The JSON leaderboard and the web page both read through here, so they take the day from the
  // same clock.
  return storage_.dayPack(today_(), limit, player);
}

Reply PackRoutes::leaderboard(const Call& call) {
  // Refusing unknown names means that a misspelt "limits=50" gets a 400 instead of quietly falling
  // back to 10 rows.
  for (const auto& [key, value] : call.request.params) {
    if (key != "player" && key != "limit") {
      throw ApiError{400, "unknown_field", "The parameter \"" + key + "\" is not known here."};
    }
  }
  std::optional<std::string> player;
  // No secret is needed and the player's rate is not asked: the id only selects whose standing is
  // added to the answer.
  if (call.request.has_param("player")) {
    player = call.request.get_param_value("player");
    if (!isLowerHex(*player, limits::playerIdLength)) {
      throw ApiError{400, "bad_id", "A player id is 32 lowercase hexadecimal digits."};
    }
  }
  Storage::DayPack pack = todaysPack(leaderboardLimit(call.request), player);
  json top = json::array();
  for (const Storage::RankedPlayer& entry : pack.top) {
    top.push_back({{"rank", entry.rank}, {"name", entry.name}, {"score", entry.score}, {"player", entry.player}});
  }
  json standing = pack.standing ? json{{"rank", pack.standing->rank}, {"score", pack.standing->score}} : json(nullptr);
  // `total` counts the day's players and can be larger than the number of rows in `top`, which the
  // limit cuts short.
  return jsonReply(200, {{"day", pack.day}, {"total", pack.players}, {"top", top}, {"player", standing}});
}

Reply PackRoutes::mergeAchievement(const Call& call) {
  authorise(call);
  Storage::Achievement progress{call.path[2], false, false, 0};
  requireKeyName(progress.id, "achievement's id");
  json body = jsonBody(call);
  checkFields(body, {{"revealed", FieldType::Boolean, false},
                     {"unlocked", FieldType::Boolean, false},
                     {"steps", FieldType::Integer, false}});
  // An absent field is passed on as false, or as 0 for the steps, so Storage cannot tell it from
  // one sent with that value.
  progress.revealed = body.value("revealed", false);
  progress.unlocked = body.value("unlocked", false);
  if (body.contains("steps")) progress.steps = integerIn(body["steps"], 0, limits::maxSteps, "steps");
  std::optional<Storage::Achievement> merged = storage_.mergeAchievement(call.player(), progress);
  if (!merged) throw ApiError{422, "too_many", "This player keeps as many achievements as allowed."};
  return jsonReply(200, achievementJson(*merged));
}

Reply PackRoutes::listAchievements(const Call& call) {
  authorise(call);
  json list = json::array();
  for (const Storage::Achievement& achievement : storage_.achievements(call.player())) {
    list.push_back(achievementJson(achievement));
  }
  return jsonReply(200, {{"achievements", list}});
}

Reply PackRoutes::putSave(const Call& call) {
  authorise(call);
  std::string name = call.path[2];
  requireKeyName(name, "saved game's name");
  json body = jsonBody(call);
  checkFields(body, {{"time_played", FieldType::Number, true}, {"data", FieldType::String, true}});
  double timePlayed = body["time_played"];
  // Stated as a negated range so that NaN, for which both comparisons are false, is refused too.
  if (!(timePlayed >= 0.0 && timePlayed <= limits::maxTimePlayed)) {
    throw ApiError{422, "out_of_range", "The field \"time_played\" must be from 0 to 1e9 seconds."};
  }
  std::string data = body["data"];
  // The data is only checked here, not decoded; the base64 text goes on to Storage as it came.
  if (auto fault = base64Fault(data, limits::saveBytes)) throw ApiError{422, "bad_data", *fault};
  Storage::SaveReceipt receipt = storage_.putSave(call.player(), name, {timePlayed, data});
  if (receipt.kept == Storage::SaveReceipt::Kept::NoRoom) {
    throw ApiError{422, "too_many", "This player keeps as many saved games as allowed."};
  }
  std::string kept = receipt.kept == Storage::SaveReceipt::Kept::New ? "new" : "stored";
  // The time comes from the receipt, not from the request, so the caller learns which save Storage
  // holds.
  return jsonReply(200, {{"kept", kept}, {"time_played", receipt.timePlayed}});
}

Reply PackRoutes::getSave(const Call& call) {
  authorise(call);
  std::string name = call.path[2];
  // The same check as in putSave, so a name that could not have been stored gets 400 and a
  // well-formed one without a save gets 404.
  requireKeyName(name, "saved game's name");
  std::optional<Storage::SavedGame> save = storage_.save(call.player(), name);
  if (!save) throw ApiError{404, "no_save", "This player keeps no saved game by this name."};
  return jsonReply(200, {{"time_played", save->timePlayed}, {"data", save->data}});
}

// Touches neither Storage nor the player's rate, so it tells only that the server answers.
Reply PackRoutes::health(const Call&) { return jsonReply(200, {{"ok", true}}); }

Reply PackRoutes::page(const Call&) {
  // Passing no player leaves out any standing, and the row count is fixed, so parameters in the
  // URL change nothing.
  return {200, packPage(todaysPack(pageRows, std::nullopt)), "text/html; charset=utf-8"};
}

}  // namespace pack
