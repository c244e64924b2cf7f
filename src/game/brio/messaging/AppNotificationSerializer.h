#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/brio/messaging/IPendingNotificationsSerializer.h"

namespace Brio::Messaging {

// The pending-notification file ("notifications.bin" in the data folder):
// a version byte (0), a signed 32-bit count, then that many records, each
//   has id (1 byte), id (int32, when it has one), title, body, subtitle,
//   group (strings), has badge (1 byte), badge (int32, when it has one),
//   delivery time (int64: 100-ns ticks since 0001-01-01, local time),
// little-endian throughout; a string is its UTF-8 byte count as a 7-bit
// variable-length number (least significant group first, the high bit on
// every byte but the last) followed by its bytes.
//
// A file that is not all of that (cut short, too long, more records than it
// holds, a string that is no UTF-8, a time off the calendar) restores
// nothing and is said once in the log as an error: nothing half-read is ever
// scheduled.
class AppNotificationSerializer final : public IPendingNotificationsSerializer {
 public:
  static constexpr std::uint8_t kVersion = 0;
  // Far beyond the three reminders the game keeps.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // One record as the file holds it.
  struct Record {
    std::optional<int> Id;
    std::string Title, Body, Subtitle, Group;
    std::optional<int> BadgeNumber;
    std::int64_t DeliveryTicks = 0;
    bool operator==(const Record&) const = default;
  };

  explicit AppNotificationSerializer(std::filesystem::path filename) : m_Path(std::move(filename)) {}

  const std::filesystem::path& Path() const { return m_Path; }

  // Entries without a delivery time are left out, with an error logged.
  bool Serialize(const PendingNotifications& notifications) override;
  std::optional<AppNotifications> Deserialize(IAppNotificationsPlatform& platform) override;

  static std::string Encode(const std::vector<Record>& records);
  // The records of a whole file; nothing, with what is wrong in `fault`,
  // when the bytes are not all records.
  static std::optional<std::vector<Record>> Decode(std::string_view bytes, std::string& fault);

 private:
  std::filesystem::path m_Path;
  // A damaged file is said once, until the next write replaces it.
  bool m_bDamageReported = false;
};

}  // namespace Brio::Messaging
