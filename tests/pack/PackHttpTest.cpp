/*
 * Runs a real pack server on a loopback port and talks to it with an HTTP client, checking
 * statuses, JSON bodies and the HTML page. ServedPack owns the database, the storage, the server
 * and its thread for the length of one test. The refusal table is replayed row by row: a test
 * fills in some state, takes a snapshot, sends the bad request and compares the snapshot again.
 * Other tests follow one player through the whole contract on each back end, and lower one rate
 * limit at a time to see the 429.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "TemporaryDatabase.h"
#include "pack/PackServer.h"
#include "pack/Storage.h"
#include "support/CaseNames.h"

namespace {

using nlohmann::json;
using pack_test::randomHex;

// A pack server in the test's own process on a free loopback port, over a
// fresh database of the back end under test.
class ServedPack {
 public:
  // The schema must be there before the server takes requests. Port 0 lets the system choose a
  // free port, so tests can run side by side, and bind() reports the chosen one before the thread
  // starts, which is why client() can read port_ without a lock. The thread keeps a pointer to
  // this object, so it must not outlive it.
  ServedPack(const std::string& backEnd, pack::ServerSettings settings)
      : place_(backEnd), database_(pack::openDatabase(place_.address())), storage_(*database_, 4) {
    storage_.prepareSchema();
    settings.port = 0;
    server_ = std::make_unique<pack::PackServer>(storage_, settings);
    port_ = server_->bind().value();
    thread_ = std::thread([this] { server_->run(); });
  }
  // stop() has to come first: run() would otherwise go on and join() would wait for ever. Without
  // the join, destroying a running std::thread would terminate the process.
  ~ServedPack() {
    server_->stop();
    thread_.join();
  }
  // The timeouts turn a server that hangs into a failed request instead of a test run that never
  // ends.
  httplib::Client client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(10));
    return client;
  }

 private:
  // The order of these members matters: they are destroyed from the last to the first, so the
  // server goes before the storage it uses, the storage before its database, and the temporary
  // place last.
  pack_test::TemporaryDatabase place_;
  std::unique_ptr<pack::Database> database_;
  pack::Storage storage_;
  std::unique_ptr<pack::PackServer> server_;
  int port_ = 0;
  std::thread thread_;
};

// Each Player made gets its own random id of 32 hex digits and secret of 64, the lengths the
// server accepts, so two players in one test do not collide. It is unknown to the server until it
// is enrolled.
struct Player {
  std::string id = randomHex(32);
  std::string secret = randomHex(64);
};

// High enough that the few requests of a test never meet a limit by accident; the rate tests start
// from here and lower just the limit they are about.
pack::ServerSettings generousLimits() {
  pack::ServerSettings settings;
  settings.ratePerAddress = 100000;
  settings.ratePerPlayer = 100000;
  return settings;
}

httplib::Headers bearer(const std::string& secret) { return {{"Authorization", "Bearer " + secret}}; }

// The last argument turns exceptions off: a body that is not JSON gives a discarded value, and the
// comparison in the test fails instead. The result must hold a response, as it is read unchecked.
json bodyOf(const httplib::Result& result) { return json::parse(result->body, nullptr, false); }

// What one player has on the server, read through the contract: compared
// before and after each refused request to show that it changed nothing.
json everythingOf(httplib::Client& client, const Player& player) {
  // The board is public and needs no secret; the achievements and the save are read with the
  // player's own. The player parameter adds the standing to the board, so a changed rank or best
  // shows as well.
  json seen;
  seen["board"] = bodyOf(client.Get("/v1/leaderboard/today?limit=100&player=" + player.id));
  seen["achievements"] = bodyOf(client.Get("/v1/players/" + player.id + "/achievements", bearer(player.secret)));
  seen["save"] = bodyOf(client.Get("/v1/players/" + player.id + "/saves/slot", bearer(player.secret)));
  return seen;
}

// How a bad request is sent: whose id is in the path and whose secret in
// the header.
enum class Sender { Owner, NoSecret, WrongSecret, OtherPlayersSecret, UnknownId };

// One row of the refusal table. The defaults describe a well-sent request, the owner's secret with
// a JSON content type, so a row names the sender or type only when that is what is wrong.
struct BadRequest {
  const char* name;
  const char* method;
  std::string path;  // {id} stands for the id in the path
  // {secret} stands for the owner's secret, which is random and so not known when the table is
  // built.
  std::string body;
  int status;
  const char* code;
  Sender sender = Sender::Owner;
  const char* contentType = "application/json";
};

// Paths with a placeholder that send() fills in. The achievement and the slot are the same ones
// the refusal test writes beforehand, so a bad request that got through would alter something the
// snapshot reads.
const std::string score = "/v1/players/{id}/scores";
const std::string enrol = "/v1/players/{id}";
const std::string achievement = "/v1/players/{id}/achievements/wolf.runs";
const std::string save = "/v1/players/{id}/saves/slot";
// Valid in itself, so where a row sends it the refusal must come from the path or the sender. The
// report id is fixed, which makes a second post by the same player a retry.
const std::string goodReport = R"({"report": "0123456789abcdef0123456789abcdef", "score": 10})";

// The rows also fix which status goes with which fault: 400 for a wrong shape, type or id, 422 for
// a well-formed value outside its range, 401 for a secret nobody has and 403 for one that does not
// fit the id. Injection attempts in the path are percent-encoded and must fail as bad ids. Most
// save rows claim 99999 seconds, far above the 50 already stored, so a save taken by mistake would
// replace it.
std::vector<BadRequest> badRequests() {
  // The pad field is unknown too, yet the row expects 413: the size has to be judged before the
  // fields are.
  std::string tooLarge = R"({"report": "0123456789abcdef0123456789abcdef", "score": 10, "pad": ")" +
                         std::string(70 * 1024, 'a') + "\"}";
  // Integer division makes this 49156 / 3 * 4 = 16385 * 4 = 65,540 characters, which decode to
  // 49,155 bytes, three more than 48 KiB. The row expects 422, so the body must pass the size
  // limit for requests and fail on the decoded data.
  std::string saveTooLarge = R"({"time_played": 99999, "data": ")" + std::string(49156 / 3 * 4, 'A') + "\"}";
  return {
      {"body_over_the_limit", "POST", score, tooLarge, 413, "too_large"},
      {"malformed_json", "POST", score, R"({"report": )", 400, "bad_json"},
      {"invalid_utf8", "POST", score, "{\"report\": \"\xff\xfe\", \"score\": 1}", 400, "bad_json"},
      {"body_not_an_object", "POST", score, "[1, 2]", 400, "wrong_type"},
      {"score_as_text", "POST", score, R"({"report": "0123456789abcdef0123456789abcdef", "score": "10"})", 400,
       "wrong_type"},
      {"score_with_a_fraction", "POST", score, R"({"report": "0123456789abcdef0123456789abcdef", "score": 1.5})",
       400, "wrong_type"},
      {"negative_score", "POST", score, R"({"report": "0123456789abcdef0123456789abcdef", "score": -1})", 422,
       "out_of_range"},
      {"score_over_a_billion", "POST", score,
       R"({"report": "0123456789abcdef0123456789abcdef", "score": 1000000001})", 422, "out_of_range"},
      {"score_past_any_integer", "POST", score,
       R"({"report": "0123456789abcdef0123456789abcdef", "score": 18446744073709551615})", 422, "out_of_range"},
      {"unknown_field", "POST", score, R"({"report": "0123456789abcdef0123456789abcdef", "score": 1, "x": 1})",
       400, "unknown_field"},
      {"missing_field", "POST", score, R"({"score": 1})", 400, "missing_field"},
      {"report_id_injection", "POST", score, R"({"report": "1' OR '1'='1", "score": 1})", 400, "bad_id"},
      {"not_json", "POST", score, "score=10", 415, "not_json", Sender::Owner, "application/x-www-form-urlencoded"},
      {"no_secret", "POST", score, goodReport, 401, "unauthorized", Sender::NoSecret},
      {"wrong_secret", "POST", score, goodReport, 401, "unauthorized", Sender::WrongSecret},
      {"another_players_id", "POST", score, goodReport, 403, "forbidden", Sender::OtherPlayersSecret},
      {"unknown_player", "POST", score, goodReport, 404, "unknown_player", Sender::UnknownId},
      {"id_injection_in_the_path", "POST", "/v1/players/1%27%20OR%20%271%27%3D%271/scores", goodReport, 400,
       "bad_id"},
      {"uppercase_id", "POST", "/v1/players/0123456789ABCDEF0123456789ABCDEF/scores", goodReport, 400, "bad_id"},
      {"taking_an_enrolled_id", "PUT", enrol, R"({"name": "Thief", "secret": ")" + std::string(64, 'b') + "\"}",
       403, "forbidden"},
      {"secret_not_hex", "PUT", enrol, R"({"name": "Grey Fang", "secret": "letmein"})", 400, "bad_secret"},
      {"name_too_long", "PUT", enrol, R"({"name": "abcdefghijklmnopqrstuvwxy", "secret": "{secret}"})", 422,
       "bad_name"},
      {"empty_name", "PUT", enrol, R"({"name": "", "secret": "{secret}"})", 422, "bad_name"},
      {"name_of_spaces", "PUT", enrol, R"({"name": "   ", "secret": "{secret}"})", 422, "bad_name"},
      {"name_with_a_control_character", "PUT", enrol, R"({"name": "Grey\u0007Fang", "secret": "{secret}"})", 422,
       "bad_name"},
      {"name_as_a_number", "PUT", enrol, R"({"name": 12, "secret": "{secret}"})", 400, "wrong_type"},
      {"achievement_id_injection", "PUT", "/v1/players/{id}/achievements/x%27%3B%20DROP%20TABLE%20players",
       R"({"revealed": true})", 400, "bad_id"},
      {"steps_going_negative", "PUT", achievement, R"({"steps": -4})", 422, "out_of_range"},
      {"revealed_as_text", "PUT", achievement, R"({"revealed": "yes"})", 400, "wrong_type"},
      {"achievement_unknown_field", "PUT", achievement, R"({"revealed": true, "hidden": true})", 400,
       "unknown_field"},
      {"save_not_base64", "PUT", save, R"({"time_played": 99999, "data": "not base64!"})", 422, "bad_data"},
      {"save_over_48_kib", "PUT", save, saveTooLarge, 422, "bad_data"},
      {"negative_time_played", "PUT", save, R"({"time_played": -1, "data": ""})", 422, "out_of_range"},
      {"time_played_as_text", "PUT", save, R"({"time_played": "long", "data": ""})", 400, "wrong_type"},
      {"save_by_another_player", "PUT", save, R"({"time_played": 99999, "data": ""})", 403, "forbidden",
       Sender::OtherPlayersSecret},
      {"leaderboard_limit_zero", "GET", "/v1/leaderboard/today?limit=0", "", 422, "out_of_range"},
      {"leaderboard_limit_not_a_number", "GET", "/v1/leaderboard/today?limit=ten", "", 400, "wrong_type"},
      {"leaderboard_unknown_parameter", "GET", "/v1/leaderboard/today?day=2020-01-01", "", 400, "unknown_field"},
      {"leaderboard_bad_player", "GET", "/v1/leaderboard/today?player=%3Cscript%3E", "", 400, "bad_id"},
      {"unknown_route", "GET", "/v1/nothing", "", 404, "not_found"},
      {"wrong_method", "DELETE", "/v1/players/{id}", "", 405, "method_not_allowed"},
  };
}

// The search goes on behind the inserted text, so a replacement that contains the mark is not
// replaced again. In "/v1/players/{id}/scores" the mark is found at 12 and a 32-digit id moves the
// next search to 44. The mark must not be empty, as an empty one is found at every position.
std::string replaced(std::string text, const std::string& mark, const std::string& with) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
    text.replace(at, mark.size(), with);
  }
  return text;
}

httplib::Result send(httplib::Client& client, const BadRequest& request, const Player& owner, const Player& other) {
  std::string id = request.sender == Sender::UnknownId ? randomHex(32) : owner.id;
  std::string path = replaced(request.path, "{id}", id);
  std::string body = replaced(request.body, "{secret}", owner.secret);
  httplib::Headers headers;
  if (request.sender == Sender::Owner || request.sender == Sender::UnknownId) headers = bearer(owner.secret);
  if (request.sender == Sender::WrongSecret) headers = bearer(randomHex(64));
  if (request.sender == Sender::OtherPlayersSecret) headers = bearer(other.secret);
  std::string method = request.method;
  if (method == "GET") return client.Get(path, headers);
  if (method == "DELETE") return client.Delete(path, headers);
  if (method == "PUT") return client.Put(path, headers, body, request.contentType);
  // Any method not named above is sent as POST.
  return client.Post(path, headers, body, request.contentType);
}

class RefusedRequest : public ::testing::TestWithParam<BadRequest> {};

INSTANTIATE_TEST_SUITE_P(Pack, RefusedRequest, ::testing::ValuesIn(badRequests()), test_support::ByCaseName());

// Returns void because ASSERT_EQ needs it. A failed assertion leaves this helper only, and the
// calling test goes on. Status 201 means the player must be new to the server.
void enrolPlayer(httplib::Client& client, const Player& player, const std::string& name) {
  json body{{"name", name}, {"secret", player.secret}};
  ASSERT_EQ(client.Put("/v1/players/" + player.id, body.dump(), "application/json")->status, 201);
}

TEST_P(RefusedRequest, gets_a_json_error_with_its_status_and_changes_nothing) {
  const BadRequest& request = GetParam();
  ServedPack served("sqlite", generousLimits());
  httplib::Client client = served.client();
  Player owner, other;
  enrolPlayer(client, owner, "Grey Fang");
  enrolPlayer(client, other, "Other");
  // Gives the owner a score, an achievement and a save first: compared with an empty account, a
  // refused request that deleted or overwrote something could go unseen.
  ASSERT_EQ(client.Post("/v1/players/" + owner.id + "/scores", bearer(owner.secret), goodReport, "application/json")
                ->status,
            200);
  client.Put("/v1/players/" + owner.id + "/achievements/wolf.runs", bearer(owner.secret),
             R"({"revealed": true, "steps": 3})", "application/json");
  client.Put("/v1/players/" + owner.id + "/saves/slot", bearer(owner.secret), R"({"time_played": 50, "data": "aGk="})",
             "application/json");
  json before = everythingOf(client, owner);

  httplib::Result answer = send(client, request, owner, other);
  // Without a response there is nothing to dereference, so a lost connection has to end the test
  // here.
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, request.status);
  json error = bodyOf(answer);
  EXPECT_EQ(error["error"]["code"], request.code) << answer->body;
  EXPECT_TRUE(error["error"]["message"].is_string()) << answer->body;
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
  // The status alone would not show a request that was refused after part of it had been written.
  EXPECT_EQ(everythingOf(client, owner), before);
}

class PackOverHttp : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Pack, PackOverHttp, ::testing::ValuesIn(pack_test::backEnds),
                         pack_test::ByBackEnd());

// The name holds markup and both kinds of quotes and must come back unchanged in JSON; escaping
// belongs to the HTML page.
TEST_P(PackOverHttp, a_player_enrols_reports_and_finds_the_rank_the_achievements_and_the_save) {
  ServedPack served(GetParam(), generousLimits());
  httplib::Client client = served.client();
  Player player;
  json enrolment{{"name", "Grey <Fang> 'o\""}, {"secret", player.secret}};
  httplib::Result created = client.Put("/v1/players/" + player.id, enrolment.dump(), "application/json");
  EXPECT_EQ(created->status, 201);
  EXPECT_EQ(bodyOf(created)["name"], "Grey <Fang> 'o\"");
  // The same id with the same secret is no conflict: the answer is 200 where the first enrolment
  // got 201.
  EXPECT_EQ(client.Put("/v1/players/" + player.id, enrolment.dump(), "application/json")->status, 200);

  std::string scores = "/v1/players/" + player.id + "/scores";
  httplib::Result stored = client.Post(scores, bearer(player.secret), goodReport, "application/json");
  EXPECT_EQ(bodyOf(stored), json({{"stored", true}, {"best_today", 10}}));
  // Same report id as before, so nothing is stored, but the answer still tells the best of the
  // day. A client that lost the first answer can simply send again.
  httplib::Result retried = client.Post(scores, bearer(player.secret), goodReport, "application/json");
  EXPECT_EQ(bodyOf(retried), json({{"stored", false}, {"best_today", 10}}));

  json board = bodyOf(client.Get("/v1/leaderboard/today?player=" + player.id));
  EXPECT_EQ(board["total"], 1);
  EXPECT_EQ(board["player"], json({{"rank", 1}, {"score", 10}}));
  EXPECT_EQ(board["top"][0]["name"], "Grey <Fang> 'o\"");
  // A player without a score today gets an explicit null, not an error.
  EXPECT_EQ(bodyOf(client.Get("/v1/leaderboard/today?player=" + randomHex(32)))["player"], nullptr);

  std::string runs = "/v1/players/" + player.id + "/achievements/wolf.runs";
  client.Put(runs, bearer(player.secret), R"({"revealed": true, "unlocked": false, "steps": 3})",
             "application/json");
  // This report leaves out revealed and brings fewer steps. The merge keeps the earlier true and
  // the larger of 3 and 1.
  httplib::Result merged = client.Put(runs, bearer(player.secret), R"({"unlocked": true, "steps": 1})",
                                      "application/json");
  EXPECT_EQ(bodyOf(merged), json({{"id", "wolf.runs"}, {"revealed", true}, {"unlocked", true}, {"steps", 3}}));
  json list = bodyOf(client.Get("/v1/players/" + player.id + "/achievements", bearer(player.secret)));
  EXPECT_EQ(list["achievements"].size(), 1u);

  std::string slot = "/v1/players/" + player.id + "/saves/slot";
  EXPECT_EQ(client.Get(slot, bearer(player.secret))->status, 404);
  // The largest save allowed: 48 * 1024 / 3 * 4 = 65,536 characters decode to exactly 49,152
  // bytes. Together with the refused row of 49,155 bytes it pins the limit from both sides.
  std::string wholeSave = R"({"time_played": 3600.5, "data": ")" + std::string(48 * 1024 / 3 * 4, 'A') + "\"}";
  EXPECT_EQ(bodyOf(client.Put(slot, bearer(player.secret), wholeSave, "application/json"))["kept"], "new");
  // Twelve seconds lose against 3600.5. The answer is no error but tells which save was kept and
  // its time. Since 3600.5 is exact in binary, comparing for equality works.
  httplib::Result shorter =
      client.Put(slot, bearer(player.secret), R"({"time_played": 12, "data": "aGk="})", "application/json");
  EXPECT_EQ(bodyOf(shorter), json({{"kept", "stored"}, {"time_played", 3600.5}}));
  EXPECT_EQ(bodyOf(client.Get(slot, bearer(player.secret)))["time_played"], 3600.5);

  EXPECT_EQ(bodyOf(client.Get("/v1/health")), json({{"ok", true}}));
}

TEST(PackPageOverHttp, shows_todays_pack_with_every_name_escaped) {
  ServedPack served("sqlite", generousLimits());
  httplib::Client client = served.client();
  Player player;
  json enrolment{{"name", "<script>x()</script>"}, {"secret", player.secret}};
  client.Put("/v1/players/" + player.id, enrolment.dump(), "application/json");
  client.Post("/v1/players/" + player.id + "/scores", bearer(player.secret), goodReport, "application/json");
  httplib::Result page = client.Get("/");
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  // Both checks are needed: the first shows that the name is on the page at all, the second that
  // it is nowhere there as a raw tag.
  EXPECT_NE(page->body.find("&lt;script&gt;x()&lt;/script&gt;"), std::string::npos);
  EXPECT_EQ(page->body.find("<script>"), std::string::npos);
  EXPECT_NE(page->body.find("<span id=\"players\">1 wolf</span> ran today"), std::string::npos);
}

TEST(PackRateLimits, a_player_past_its_rate_is_refused_with_429_and_another_player_is_not) {
  pack::ServerSettings settings = generousLimits();
  // The enrolment already uses up the one request a second, so the score sent right after it is
  // refused. The address limit stays high, which leaves the player's limit as the cause. The other
  // player's enrolment must still get its 201.
  settings.ratePerPlayer = 1;
  ServedPack served("sqlite", settings);
  httplib::Client client = served.client();
  Player player, other;
  enrolPlayer(client, player, "Grey Fang");
  httplib::Result refused = client.Post("/v1/players/" + player.id + "/scores", bearer(player.secret), goodReport,
                                        "application/json");
  EXPECT_EQ(refused->status, 429);
  EXPECT_EQ(bodyOf(refused)["error"]["code"], "rate_limited");
  enrolPlayer(client, other, "Other");
}

TEST(PackRateLimits, an_address_past_its_rate_is_refused_with_429) {
  pack::ServerSettings settings = generousLimits();
  settings.ratePerAddress = 2;
  ServedPack served("sqlite", settings);
  httplib::Client client = served.client();
  EXPECT_EQ(client.Get("/v1/health")->status, 200);
  EXPECT_EQ(client.Get("/v1/health")->status, 200);
  // The third request has to follow quickly: at two a second, room for another comes back after
  // half a second.
  EXPECT_EQ(client.Get("/v1/health")->status, 429);
}

}  // namespace
