/*
 * Turns the text of the address file into a set of web addresses, blanking each one the browser
 * would not open. Configured reads the file once and hands its text to FromText; a failure at
 * either step ends in empty addresses, so callers need only check for an empty string.
 */
#include "game/app/GameAddresses.h"

#include "engine/core/Log.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonRecord.h"
#include "engine/platform/WebBrowser.h"

namespace game {
namespace {

// Far beyond four addresses: a larger file is not ours.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

void ForgetUnopenable(const char* name, std::string& address) {
  // An empty address already means unconfigured, so it passes without an error in the log.
  if (address.empty() || engine::WebBrowser::isOpenableAddress(address)) return;
  engine::Log::error(std::string("[Addresses] ") + name + " is no web address, left unconfigured: " + address);
  address.clear();
}

}  // namespace

GameAddresses GameAddresses::FromText(std::string_view text) {
  GameAddresses addresses;
  const engine::RecordReading reading = engine::fromJson(text, addresses);
  if (!reading.bReadable) {
    engine::Log::error("[Addresses] addresses.json is not a JSON object: no web page is configured");
    // A fresh value is returned, so nothing the failed reading may have put in addresses gets out.
    return {};
  }
  for (const std::string& problem : reading.problems) engine::Log::error("[Addresses] " + problem);
  for (const std::string& key : reading.unknownKeys) engine::Log::error("[Addresses] unknown address left out: " + key);
  ForgetUnopenable("RateGame", addresses.RateGame);
  ForgetUnopenable("MoreGames", addresses.MoreGames);
  ForgetUnopenable("Newsletter", addresses.Newsletter);
  ForgetUnopenable("ShareForm", addresses.ShareForm);
  return addresses;
}

const GameAddresses& GameAddresses::Configured() {
  // The static is filled by the first call only: an edit to the file, or a file that was missing
  // then, is not looked at again during the run.
  static const GameAddresses addresses = [] {
    std::string text;
    const std::filesystem::path path = engine::assetsFolder() / kFileName;
    switch (engine::readRegularFile(path, text, kMaxFileBytes)) {
      case engine::FileRead::Read: return FromText(text);
      case engine::FileRead::Missing: engine::Log::error("[Addresses] no " + path.string() + ": no web page is configured"); break;
      case engine::FileRead::Unreadable: break;  // said by the reader
    }
    return GameAddresses{};
  }();
  return addresses;
}

}  // namespace game
