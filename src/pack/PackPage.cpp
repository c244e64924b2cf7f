/*
 * Builds the whole page as one string: a fixed head, a sentence with the day's counts, then a
 * table of the top players or a line saying that nobody ran. The day and the players' names pass
 * through escapeHtml on their way in, while numbers go in as they are.
 */
#include "pack/PackPage.h"

namespace pack {

std::string escapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Each input character is looked at once, so the ampersand of an entity just written is not
  // escaped again: "a<b" becomes "a&lt;b".
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

namespace {

// Leaves the body and html elements open; packPage closes them.
constexpr std::string_view head = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tundrel: today's pack</title>
<style>
body { font-family: sans-serif; background: #eef3f7; color: #22313f; margin: 2em auto; max-width: 32em; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; }
p.totals { color: #4a5d6e; margin-top: 0; }
table { border-collapse: collapse; width: 100%; background: #fff; }
th, td { padding: 0.4em 0.8em; text-align: left; border-bottom: 1px solid #d5dee6; }
td.score, th.score, td.rank { text-align: right; font-variant-numeric: tabular-nums; }
</style>
</head>
<body>
)";

std::string counted(std::int64_t count, std::string_view one, std::string_view many) {
  // Only a count of exactly 1 takes the singular, so 0 reads "0 wolves".
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string rowOf(const Storage::RankedPlayer& player) {
  return "<tr><td class=\"rank\">" + std::to_string(player.rank) + "</td><td class=\"name\">" +
         escapeHtml(player.name) + "</td><td class=\"score\">" + std::to_string(player.score) + "</td></tr>\n";
}

std::string tableOf(const Storage::DayPack& pack) {
  // An empty day gets a sentence instead of a table with a heading and no rows.
  if (pack.top.empty()) return "<p class=\"empty\">Nobody has run yet today.</p>\n";
  std::string table = "<table>\n<tr><th>#</th><th>Wolf</th><th class=\"score\">Best today</th></tr>\n";
  for (const Storage::RankedPlayer& player : pack.top) table += rowOf(player);
  return table + "</table>\n";
}

}  // namespace

std::string packPage(const Storage::DayPack& pack) {
  std::string page(head);
  page += "<h1>Today's pack</h1>\n<p class=\"totals\">" + escapeHtml(pack.day) + ": <span id=\"players\">" +
          counted(pack.players, "wolf", "wolves") + "</span> ran today, <span id=\"runs\">" +
          counted(pack.runs, "run", "runs") + "</span> in all.</p>\n";
  page += tableOf(pack);
  return page + "</body>\n</html>\n";
}

}  // namespace pack
