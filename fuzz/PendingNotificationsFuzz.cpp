// The pending-notification file as a damaged or hostile disk could hold it:
// whatever the bytes, reading them never fails in a way the sanitizers see,
// never yields a record the game could not write, and what it yields is
// written and read back as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/LocalDateTime.h"
#include "engine/core/Utf8.h"
#include "game/brio/messaging/AppNotificationSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Brio::Messaging::AppNotificationSerializer;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string fault;
  const auto records = AppNotificationSerializer::Decode(bytes, fault);
  if (!records) {
    if (fault.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  if (!fault.empty()) __builtin_trap();
  for (const AppNotificationSerializer::Record& record : *records) {
    if (!engine::LocalDateTime{record.DeliveryTicks}.IsValid()) __builtin_trap();
    for (const std::string* text : {&record.Title, &record.Body, &record.Subtitle, &record.Group}) {
      if (!engine::isValidUtf8(*text)) __builtin_trap();
    }
  }
  const std::string written = AppNotificationSerializer::Encode(*records);
  std::string again;
  const auto reread = AppNotificationSerializer::Decode(written, again);
  if (!reread || *reread != *records) __builtin_trap();
  return 0;
}
