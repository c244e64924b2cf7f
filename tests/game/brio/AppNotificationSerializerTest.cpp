/*
 * Pins down the file that keeps pending notifications: its exact bytes, what survives a round
 * trip, and how missing, empty and damaged files are told apart. Encode and Decode work on bytes
 * alone, while Serialize and Deserialize go through a file in a temporary folder and rebuild
 * notifications by way of the platform. A missing file gives no list and no error, a count of zero
 * or less gives an empty list, and damage gives no list and one logged error.
 */
#include "game/brio/messaging/AppNotificationSerializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/brio/messaging/desktop/DesktopNotificationsPlatform.h"
#include "game/support/GameFixture.h"
#include "support/CaseNames.h"

namespace {

using Brio::Messaging::AppNotificationSerializer;
using Record = AppNotificationSerializer::Record;

// Members build on those above them, so their order matters: the service needs the engine, the
// platform needs the service, and the serializer needs the folder for its path. They are destroyed
// in reverse.
struct Desktop {
  Desktop() { platform.DefaultChannelId = "game_channel_0"; }
  engine::Engine engine;
  engine::LocalNotifications service{engine, engine::LocalNotifications::Mode::LogOnly, "tundrel-reminder-test-"};
  Brio::Messaging::Desktop::DesktopNotificationsPlatform platform{service};
  platform_test::TempFolder folder;
  AppNotificationSerializer serializer{folder / "notifications.bin"};
};

// Expected bytes are spelled out by hand, so any change to the layout fails here even if writing
// and reading still agree with each other.
TEST(PendingNotificationFile, holds_each_field_in_its_place_little_endian_with_seven_bit_lengths) {
  const std::string bytes = AppNotificationSerializer::Encode(
      {{.Id = 0x01020304, .Title = "Hi", .Body = "", .Subtitle = "", .Group = "g", .BadgeNumber = -2,
        .DeliveryTicks = 0x0102030405060708},
       {.Id = std::nullopt, .Title = std::string(130, 'x'), .Body = "", .Subtitle = "", .Group = "",
        .BadgeNumber = std::nullopt, .DeliveryTicks = 0}});
  // The length is given because the bytes contain zeros, at which a plain literal would end. Its
  // parts are the header, the id, the four strings, the badge and the ticks, 30 bytes in all.
  const std::string first("\x00\x02\x00\x00\x00"                // version 0, two records
                          "\x01\x04\x03\x02\x01"                // has id, id
                          "\x02Hi\x00\x00\x01g"                 // title, body, subtitle, group
                          "\x01\xFE\xFF\xFF\xFF"                // has badge, badge -2
                          "\x08\x07\x06\x05\x04\x03\x02\x01",   // delivery ticks
                          5 + 5 + 7 + 5 + 8);
  EXPECT_EQ(bytes.substr(0, first.size()), first);
  const std::string second = bytes.substr(first.size());
  // Lengths are stored seven bits at a time, lowest first, with the top bit set while more follow:
  // 0x82 carries 2 and 0x01 adds 128, which makes 130.
  EXPECT_EQ(second.substr(0, 3), std::string("\x00\x82\x01", 3)) << "no id; 130 as 0x82 0x01";
  // An absent id or badge costs one flag byte and no value, so the record is 145 bytes long.
  EXPECT_EQ(second.size(), 1 + 2 + 130 + 3 + 1 + 8u);
}

TEST(PendingNotificationFile, a_desktop_notification_round_trips_everything_but_its_subtitle) {
  Desktop desktop;
  // No group is set here, so the one read back has to come from the platform's default channel.
  auto notification = desktop.platform.CreateNotification();
  notification->Id(42);
  notification->Title("Les collines t'appellent");
  notification->Body("Ton loup t'attend\xC2\xA0!");
  notification->Subtitle("lost on the desktop");
  notification->BadgeNumber(3);
  notification->DeliveryTime(engine::LocalDateTime::FromCivil(2030, 5, 6, 7, 8, 9, 1234));
  // Has neither id nor badge, to show that absent values come back absent rather than as zero.
  auto unnumbered = desktop.platform.CreateNotification();
  unnumbered->DeliveryTime(engine::LocalDateTime::FromCivil(2031, 1, 1));
  ASSERT_TRUE(desktop.serializer.Serialize({std::make_shared<Brio::Messaging::PendingNotification>(notification),
                                            std::make_shared<Brio::Messaging::PendingNotification>(unnumbered)}));

  const auto read = desktop.serializer.Deserialize(desktop.platform);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  const auto& back = *(*read)[0];
  EXPECT_EQ(back.Id(), 42);
  EXPECT_EQ(back.Title(), notification->Title());
  EXPECT_EQ(back.Body(), notification->Body());
  EXPECT_EQ(back.Subtitle(), "");
  EXPECT_EQ(back.Group(), "game_channel_0") << "the channel it went out on";
  EXPECT_EQ(back.BadgeNumber(), 3);
  EXPECT_EQ(back.DeliveryTime(), notification->DeliveryTime());
  EXPECT_FALSE((*read)[1]->Id()) << "a record without an id leaves it absent";
  EXPECT_FALSE((*read)[1]->BadgeNumber());
}

TEST(PendingNotificationFile, no_file_restores_nothing_and_a_count_of_zero_or_less_restores_an_empty_list) {
  Desktop desktop;
  game_test::LogRecorder log;
  EXPECT_FALSE(desktop.serializer.Deserialize(desktop.platform));
  // The count is signed: four 0xFF bytes are -1. The second file also has 7 as its version and is
  // still read.
  for (const std::string& bytes : {std::string("\x00\x00\x00\x00\x00", 5), std::string("\x07\xFF\xFF\xFF\xFF", 5)}) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the read.
    std::ofstream(desktop.serializer.Path(), std::ios::binary) << bytes;
    const auto read = desktop.serializer.Deserialize(desktop.platform);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->empty());
  }
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

struct DamagedCase {
  const char* name;
  std::string bytes;
};

class DamagedPendingNotificationFile : public ::testing::TestWithParam<DamagedCase> {};

// A valid record of 26 bytes for the cases to damage: 5 of header, 5 of id, title at 10 and 11,
// body at 12 and 13, empty subtitle at 14, group at 15 and 16, badge flag at 17, ticks from 18 to
// 25. Cases that change a byte by position depend on this layout.
std::string OneRecord() {
  return AppNotificationSerializer::Encode({{.Id = 1, .Title = "t", .Body = "b", .Subtitle = "", .Group = "g",
                                             .BadgeNumber = std::nullopt, .DeliveryTicks = 639'346'628'967'890'120}});
}

TEST_P(DamagedPendingNotificationFile, restores_nothing_and_says_so_once) {
  Desktop desktop;
  std::ofstream(desktop.serializer.Path(), std::ios::binary) << GetParam().bytes;
  game_test::LogRecorder log;
  EXPECT_FALSE(desktop.serializer.Deserialize(desktop.platform));
  // The same serializer reads the same bad file twice, yet the error is logged once; it has to
  // remember that it has already complained.
  EXPECT_FALSE(desktop.serializer.Deserialize(desktop.platform)) << "read again, as the next focus brings it";
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
  std::string fault;
  // Decoding the bytes directly must fail too, and give a reason in words.
  EXPECT_FALSE(AppNotificationSerializer::Decode(GetParam().bytes, fault));
  EXPECT_FALSE(fault.empty());
}

// Each case breaks one rule. The cut leaves 5 of the 8 tick bytes. The count claims 2147483647
// records where one follows. The endless length has six bytes with the continuation bit set, more
// than a 32-bit length can need. The last file is five bytes over kMaxFileBytes.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedPendingNotificationFile,
    ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"only_the_version", std::string(1, '\0')},
                      DamagedCase{"cut_inside_the_last_record", OneRecord().substr(0, OneRecord().size() - 3)},
                      DamagedCase{"a_count_beyond_what_it_holds", std::string("\x00\xFF\xFF\xFF\x7F", 5) + OneRecord().substr(5)},
                      DamagedCase{"bytes_after_the_last_record", OneRecord() + "x"},
                      DamagedCase{"a_title_that_is_no_utf8", [] {
                                    std::string bytes = OneRecord();
                                    bytes[11] = '\xFF';  // the title's one byte
                                    return bytes;
                                  }()},
                      DamagedCase{"a_length_that_never_ends", std::string("\x00\x01\x00\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\x01", 13) + std::string(20, 'x')},
                      DamagedCase{"a_time_before_year_one", [] {
                                    std::string bytes = OneRecord();
                                    // The last byte is the highest of the little-endian ticks, so
                                    // setting its top bit makes the whole number negative.
                                    bytes.back() = '\xFF';  // the ticks' sign
                                    return bytes;
                                  }()},
                      DamagedCase{"larger_than_any_the_game_writes",
                                  std::string("\x00\x00\x00\x00\x00", 5) + std::string(AppNotificationSerializer::kMaxFileBytes, 'x')}),
    test_support::ByCaseName{});

}  // namespace
