// The texts' table as a broken or hostile file could hold it: loading it and
// reading any term in any language never fails in a way the sanitizers see,
// and every text kept is UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/services/Localization.h"

namespace {

// Above every level: nothing is printed.
constexpr auto kAboveEveryLevel = static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every bad entry is logged: thousands a second would drown the fuzzer's own lines.
  engine::Log::setPrintLevel(kAboveEveryLevel);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Localization localization;
  localization.loadTable(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& language : localization.languages()) {
    localization.setLanguage(language);
    for (const std::string& key : localization.termKeys()) {
      if (!engine::isValidUtf8(key) || !engine::isValidUtf8(localization.translate(key))) __builtin_trap();
    }
  }
  localization.translate("Run/Territory");
  return 0;
}
