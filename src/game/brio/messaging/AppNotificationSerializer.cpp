/*
 * Turns pending notifications into the bytes of one file and back. Serialize copies them into
 * plain records, Encode strings these together through Writer, and the result is written in one
 * go. Deserialize bounds the file's size, Decode reads it through Reader, and only a file read
 * without a fault reaches the platform, which makes the notifications anew. Encode and ReadRecord
 * must keep the same field order, and Writer and Reader the same encodings, or files already
 * written no longer load.
 */
#include "game/brio/messaging/AppNotificationSerializer.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"

namespace Brio::Messaging {
namespace {

using Record = AppNotificationSerializer::Record;

// The fewest bytes a record takes: two flags, four empty strings, the time.
constexpr std::size_t kSmallestRecord = 1 + 4 + 1 + 8;

class Writer {
 public:
  void Byte(std::uint8_t value) { m_Bytes.push_back(static_cast<char>(value)); }
  void Int32(std::int32_t value) { LittleEndian(static_cast<std::uint32_t>(value), 4); }
  void Int64(std::int64_t value) { LittleEndian(static_cast<std::uint64_t>(value), 8); }
  // The length goes out seven bits at a time, lowest first: 300 becomes 0xAC, 0x02. The loop tests
  // at its end so that an empty text still writes its one zero byte.
  void String(const std::string& text) {
    std::uint64_t length = text.size();
    do {
      const auto group = static_cast<std::uint8_t>(length & 0x7F);
      length >>= 7;
      Byte(length > 0 ? group | 0x80 : group);
    } while (length > 0);
    m_Bytes += text;
  }
  void Optional(const std::optional<int>& value) {
    Byte(value ? 1 : 0);
    if (value) Int32(*value);
  }
  // Moves the buffer out, so it can be called only on a writer that is given up.
  std::string Bytes() && { return std::move(m_Bytes); }

 private:
  void LittleEndian(std::uint64_t value, int size) {
    // Shifting, rather than copying memory, keeps the file's byte order the same on any machine.
    for (int i = 0; i < size; ++i, value >>= 8) Byte(static_cast<std::uint8_t>(value & 0xFF));
  }
  std::string m_Bytes;
};

// Reads the file's fields in order; the first that is not there, or not
// right, stops every later read and is kept as the fault.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}

  std::uint8_t Byte() {
    if (!Need(1, "it ends inside a record")) return 0;
    return static_cast<std::uint8_t>(m_Bytes[m_At++]);
  }
  std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(4))); }
  std::int64_t Int64() { return static_cast<std::int64_t>(LittleEndian(8)); }
  bool Flag() { return Byte() != 0; }
  std::optional<int> Optional() {
    if (!Flag()) return std::nullopt;
    const std::int32_t value = Int32();
    // After a fault Int32 returns 0, which must not pass for a stored number.
    return m_Fault.empty() ? std::optional<int>(value) : std::nullopt;
  }
  std::string String() {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Five groups use shifts 0 to 28; a sixth would start at 35 and is refused. A fault inside
      // Byte also ends the loop, because the 0 it returns has its high bit clear.
      if (shift > 28) {
        Fail("a text's length runs on past five bytes");
        return {};
      }
      const std::uint8_t group = Byte();
      length |= static_cast<std::uint64_t>(group & 0x7F) << shift;
      if ((group & 0x80) == 0) break;
    }
    if (!Need(length, "a text runs past its end")) return {};
    std::string text(m_Bytes.substr(m_At, length));
    m_At += length;
    if (!engine::isValidUtf8(text)) Fail("a text is not UTF-8");
    return text;
  }

  std::size_t Remaining() const { return m_Bytes.size() - m_At; }
  // The first fault is the one kept, since those after it are usually its consequences. Moving to
  // the end leaves nothing to read, and the false result lets Need return this call directly.
  bool Fail(std::string fault) {
    if (m_Fault.empty()) m_Fault = std::move(fault);
    m_At = m_Bytes.size();
    return false;
  }
  const std::string& Fault() const { return m_Fault; }

 private:
  bool Need(std::uint64_t count, const char* fault) { return m_Fault.empty() && count <= Remaining() ? true : Fail(fault); }
  std::uint64_t LittleEndian(int size) {
    if (!Need(static_cast<std::uint64_t>(size), "it ends inside a record")) return 0;
    std::uint64_t value = 0;
    // Each byte passes through an unsigned type first: char may be signed, and 0xFF widened as -1
    // would set all the higher bits too.
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(m_Bytes[m_At++])) << (8 * i);
    return value;
  }

  std::string_view m_Bytes;
  std::size_t m_At = 0;
  std::string m_Fault;
};

Record ReadRecord(Reader& reader) {
  Record record;
  record.Id = reader.Optional();
  record.Title = reader.String();
  record.Body = reader.String();
  record.Subtitle = reader.String();
  record.Group = reader.String();
  record.BadgeNumber = reader.Optional();
  record.DeliveryTicks = reader.Int64();
  if (!engine::LocalDateTime{record.DeliveryTicks}.IsValid()) reader.Fail("a delivery time is off the calendar");
  return record;
}

// The notification must have a delivery time, which is dereferenced unchecked; Serialize leaves
// out those without one before it calls this.
Record RecordOf(const IAppNotification& notification) {
  return {.Id = notification.Id(),
          .Title = notification.Title(),
          .Body = notification.Body(),
          .Subtitle = notification.Subtitle(),
          .Group = notification.Group(),
          .BadgeNumber = notification.BadgeNumber(),
          .DeliveryTicks = notification.DeliveryTime()->Ticks};
}

}  // namespace

std::string AppNotificationSerializer::Encode(const std::vector<Record>& records) {
  Writer writer;
  writer.Byte(kVersion);
  writer.Int32(static_cast<std::int32_t>(records.size()));
  for (const Record& record : records) {
    writer.Optional(record.Id);
    for (const std::string* text : {&record.Title, &record.Body, &record.Subtitle, &record.Group}) writer.String(*text);
    writer.Optional(record.BadgeNumber);
    writer.Int64(record.DeliveryTicks);
  }
  return std::move(writer).Bytes();
}

std::optional<std::vector<Record>> AppNotificationSerializer::Decode(std::string_view bytes, std::string& fault) {
  Reader reader(bytes);
  if (bytes.size() > kMaxFileBytes) reader.Fail("it is larger than any the game writes");
  reader.Byte();  // the version: every one so far reads the same
  const std::int32_t count = reader.Int32();
  std::vector<Record> records;
  // A record takes at least 14 bytes, so 30 remaining bytes can hold two at most and a count of
  // three is refused before any is read. Dividing the remainder avoids a product of the count that
  // could overflow.
  if (count > 0 && static_cast<std::size_t>(count) > reader.Remaining() / kSmallestRecord) {
    reader.Fail("it counts more records than it holds");
  }
  for (std::int32_t i = 0; i < count && reader.Fault().empty(); ++i) records.push_back(ReadRecord(reader));
  if (reader.Fault().empty() && reader.Remaining() > 0) reader.Fail("bytes follow its last record");
  fault = reader.Fault();
  if (!fault.empty()) return std::nullopt;
  return records;
}

bool AppNotificationSerializer::Serialize(const PendingNotifications& notifications) {
  std::vector<Record> records;
  for (const auto& pending : notifications) {
    if (!pending->Notification->DeliveryTime()) {
      engine::Log::error("[Notifications] A pending notification without a delivery time is not kept");
      continue;
    }
    records.push_back(RecordOf(*pending->Notification));
  }
  m_bDamageReported = false;
  return engine::writeFileAtomically(m_Path, Encode(records));
}

std::optional<AppNotifications> AppNotificationSerializer::Deserialize(IAppNotificationsPlatform& platform) {
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(m_Path, unknown);
  std::string bytes;
  std::string fault;
  std::optional<std::vector<Record>> records;
  // The size is asked first so that an oversized file is reported as damaged, instead of leaving
  // quietly with the read failures below. When the size cannot be had, the read decides.
  if (!unknown && size > kMaxFileBytes) {
    fault = "it is larger than any the game writes";
  } else if (engine::readRegularFile(m_Path, bytes, kMaxFileBytes) != engine::FileRead::Read) {
    return std::nullopt;  // none there, or said by the reader
  } else {
    records = Decode(bytes, fault);
  }
  if (!records) {
    if (!m_bDamageReported) {
      engine::Log::error("[Notifications] " + m_Path.filename().string() + " is damaged (" + fault +
                         "): no pending notification is restored from it");
    }
    m_bDamageReported = true;
    return std::nullopt;
  }
  AppNotifications notifications;
  notifications.reserve(records->size());
  for (const Record& record : *records) {
    std::shared_ptr<IAppNotification> notification = platform.CreateNotification();
    // A notification the platform does not make is skipped, and the other records are still
    // restored.
    if (!notification) continue;
    if (record.Id) notification->Id(record.Id);
    notification->Title(record.Title);
    notification->Body(record.Body);
    notification->Subtitle(record.Subtitle);
    notification->Group(record.Group);
    if (record.BadgeNumber) notification->BadgeNumber(record.BadgeNumber);
    notification->DeliveryTime(engine::LocalDateTime{record.DeliveryTicks});
    notifications.push_back(std::move(notification));
  }
  return notifications;
}

}  // namespace Brio::Messaging
