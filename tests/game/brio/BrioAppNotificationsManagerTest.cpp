/*
 * Checks when the notifications manager hands reminders to the platform, stores them in its file
 * and drops them from its pending list. A test builds a Manager, runs one frame through start() so
 * that the component starts, then drives it with focus changes, frames and a clock moved by hand.
 * Losing the focus writes the file and, in the queue modes, hands the queue over; gaining it reads
 * the file back or clears. Results are read from three places: the recording platform, the decoded
 * file and the manager's own pending list.
 */
#include "game/brio/messaging/BrioAppNotificationsManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/brio/messaging/AppNotificationSerializer.h"
#include "game/brio/messaging/desktop/DesktopAppNotification.h"
#include "game/support/GameFixture.h"

namespace {

using namespace Brio::Messaging;
using engine::LocalDateTime;

// Expected delivery times are counted from this one moment, so the tests do not depend on the day
// they run.
const LocalDateTime kStart = *LocalDateTime::FromCivil(2030, 3, 10, 18, 30);

// A platform that keeps what it is handed, numbering those without an id.
class RecordingPlatform final : public IAppNotificationsPlatform {
 public:
  engine::Listeners<IAppNotification&>& NotificationReceived() override { return received; }
  std::shared_ptr<IAppNotification> CreateNotification() override {
    return std::make_shared<Desktop::DesktopAppNotification>("game_channel_0");
  }
  // Ids count up from 100 and an id already present is kept. The notification has its id before it
  // is told that it was scheduled.
  bool ScheduleNotification(const std::shared_ptr<IAppNotification>& notification) override {
    if (!notification->Id()) notification->Id(nextId++);
    notification->OnScheduled();
    scheduled.push_back(notification);
    // The platform shares the notification with the manager, which takes the badge number off
    // again after the handover. The number therefore has to be copied now; reading it later
    // through scheduled would find none.
    badgesWhenScheduled.push_back(notification->BadgeNumber());
    return true;
  }
  void CancelNotification(int id) override { cancelled.push_back(id); }
  void DismissNotification(int /*id*/) override {}
  // Clearing the list means that scheduled holds just what was handed over since the last
  // cancellation.
  void CancelAllScheduledNotifications() override {
    ++cancelAllCount;
    scheduled.clear();
  }
  void DismissAllDisplayedNotifications() override {}
  void OnForeground() override {}
  void OnBackground() override {}

  engine::Listeners<IAppNotification&> received;
  std::vector<std::shared_ptr<IAppNotification>> scheduled;
  std::vector<std::optional<int>> badgesWhenScheduled;
  std::vector<int> cancelled;
  int cancelAllCount = 0;
  int nextId = 100;
};

// A manager in a world of its own, on a recording platform, keeping its
// file in a folder of its own, at a wall clock the test moves.
struct Manager {
  // The clock reads now through this object each time it is asked, so a test moves time by
  // assigning to now. The lambda holds the object's address, so a Manager must stay where it was
  // built. Platform and serializer are set before the first frame, because the start already
  // cancels, restores and schedules.
  explicit Manager(OperatingMode mode = OperatingMode::NoQueue) {
    LocalDateTime::SetClock([this] { return now; });
    auto& object = engine.world().createObject("Notifications");
    manager = &object.addComponent<BrioAppNotificationsManager>(mode);
    auto owned = std::make_unique<RecordingPlatform>();
    // The plain pointer is taken before ownership moves to the manager; it is good for as long as
    // the manager keeps this platform.
    platform = owned.get();
    manager->Platform(std::move(owned));
    manager->Serializer(std::make_unique<AppNotificationSerializer>(file));
  }
  // This body runs before the members are destroyed, so the clock stops reading now while now
  // still exists.
  ~Manager() { LocalDateTime::SetClock({}); }

  void start() { engine.runFrame(1.0 / 60); }
  // A file that does not decode gives an empty list, just like a file with no records.
  std::vector<AppNotificationSerializer::Record> fileRecords() const {
    std::string bytes;
    engine::readRegularFile(file, bytes, AppNotificationSerializer::kMaxFileBytes);
    std::string fault;
    return AppNotificationSerializer::Decode(bytes, fault).value_or(std::vector<AppNotificationSerializer::Record>{});
  }
  // Counts from the test's current time, not from kStart, and takes fractions: 0.5 is thirty
  // minutes, 0.0002 is 0.72 seconds.
  std::shared_ptr<IAppNotification> dated(double hoursAhead) {
    auto notification = manager->CreateNotification();
    notification->DeliveryTime(now.AddHours(hoursAhead));
    return notification;
  }

  // The order of these members matters: file is built from folder, and engine, declared after
  // both, is destroyed before the folder and the time it uses.
  LocalDateTime now = kStart;
  platform_test::TempFolder folder;
  std::filesystem::path file = folder / "notifications.bin";
  engine::Engine engine;
  BrioAppNotificationsManager* manager = nullptr;
  RecordingPlatform* platform = nullptr;
};

TEST(NotificationManager, its_start_cancels_everything_and_schedules_three_reminders_a_day_three_and_five_days_on) {
  game_test::LogRecorder log;
  Manager game;
  game.start();
  EXPECT_TRUE(log.has("Adding notifications"));
  EXPECT_TRUE(game.manager->bInitialized());
  // Cancelling empties the recorded list, so finding three reminders after it shows that the
  // cancellation came first.
  EXPECT_EQ(game.platform->cancelAllCount, 1);
  ASSERT_EQ(game.platform->scheduled.size(), 3u);
  const int hours[] = {24, 72, 120};
  for (int i = 0; i < 3; ++i) {
    const IAppNotification& reminder = *game.platform->scheduled[static_cast<std::size_t>(i)];
    EXPECT_EQ(reminder.DeliveryTime(), kStart.AddHours(hours[i]));
    EXPECT_EQ(reminder.Title(), "notifTitle") << "no texts in this world: the term itself";
    EXPECT_EQ(reminder.Body(), "notifBody");
    EXPECT_EQ(reminder.LargeIcon(), "l_icon");
    EXPECT_EQ(reminder.SmallIcon(), "s_icon");
    EXPECT_EQ(reminder.Group(), "game_channel_0");
  }
  EXPECT_EQ(game.manager->GetPendingNotifications().size(), 3u) << "handed over at once and kept in the list";
}

TEST(NotificationManager, every_loss_of_the_focus_keeps_the_scheduled_reminders_in_the_file_and_every_return_reads_them) {
  Manager game;
  game.start();
  for (int cycle = 0; cycle < 3; ++cycle) {
    game.engine.sendApplicationFocus(false);
    const auto records = game.fileRecords();
    ASSERT_EQ(records.size(), 3u) << "cycle " << cycle;
    EXPECT_EQ(records[0].DeliveryTicks, kStart.AddHours(24).Ticks);
    EXPECT_EQ(records[2].Group, "game_channel_0");
    game.engine.sendApplicationFocus(true);
    EXPECT_EQ(game.manager->GetPendingNotifications().size(), 3u);
  }
  // At 30 hours the reminder due at 24 has passed while those at 72 and 120 are still ahead, so
  // the next return of the focus leaves two.
  game.now = kStart.AddHours(30);
  game.engine.sendApplicationFocus(true);
  EXPECT_EQ(game.manager->GetPendingNotifications().size(), 2u) << "the first reminder's time has passed";
  game.engine.quit();
  EXPECT_EQ(game.fileRecords().size(), 2u) << "quitting loses the focus too";
}

TEST(NotificationManager, a_reminder_delivered_in_front_leaves_the_list_and_one_delivered_behind_other_windows_stays) {
  Manager game;
  game.start();
  std::vector<int> delivered;
  game.manager->LocalNotificationDelivered().add(
      [&](PendingNotification& pending) { delivered.push_back(*pending.Notification->Id()); });
  const int first = *game.platform->scheduled[0]->Id();
  game.engine.sendApplicationFocus(false);
  // A separate object stands for what the service reports. The three reminders share one group, so
  // it is the id that tells the manager which pending entry is meant.
  Desktop::DesktopAppNotification shown({}, first, "game_channel_0");
  game.platform->received.raise(shown);
  // Without the focus the report raises no event and removes nothing. The same report after the
  // return raises it once and takes the list from three to two.
  EXPECT_TRUE(delivered.empty());
  game.engine.sendApplicationFocus(true);
  game.platform->received.raise(shown);
  EXPECT_EQ(delivered, std::vector<int>{first});
  EXPECT_EQ(game.manager->GetPendingNotifications().size(), 2u);
}

TEST(NotificationManager, queued_notifications_wait_for_the_background_then_go_out_numbered_in_time_order) {
  Manager game(OperatingMode::Queue);
  game.start();
  ASSERT_TRUE(game.platform->scheduled.empty()) << "the reminders wait in the queue";
  ASSERT_EQ(game.manager->GetPendingNotifications().size(), 3u);
  EXPECT_TRUE(game.manager->GetPendingNotifications()[0]->Notification->Id()) << "an id of the moment";
  game.manager->ScheduleNotification(game.dated(1));
  game.manager->ScheduleNotification(game.dated(0.0002));  // under a second: too soon to be worth it
  game.engine.sendApplicationFocus(false);
  // Three reminders and two dated notifications make five in the queue; the one 0.72 seconds ahead
  // is left out, which gives four.
  ASSERT_EQ(game.platform->scheduled.size(), 4u) << "the one due at once was dropped";
  EXPECT_EQ(game.platform->scheduled.back()->DeliveryTime(), kStart.AddHours(1)) << "handed over last to first";
  // Numbers follow delivery time, the earliest being 1, while the handover runs from the latest:
  // 120 hours gets 4, 72 gets 3, 24 gets 2 and 1 hour gets 1.
  EXPECT_EQ(game.platform->badgesWhenScheduled, (std::vector<std::optional<int>>{4, 3, 2, 1}));
  for (const auto& pending : game.manager->GetPendingNotifications()) {
    EXPECT_FALSE(pending->Notification->BadgeNumber()) << "the numbers were for the service only";
  }
  EXPECT_EQ(game.fileRecords().size(), 4u);
}

TEST(NotificationManager, a_queued_notification_whose_time_passes_in_play_expires) {
  Manager game(OperatingMode::Queue);
  game.start();
  game.manager->ScheduleNotification(game.dated(0.5));
  std::vector<std::string> expired;
  game.manager->LocalNotificationExpired().add([&](PendingNotification& p) { expired.push_back(p.Notification->Title()); });
  game.engine.runFrame(1.0 / 60);
  EXPECT_TRUE(expired.empty());
  // The notification was due at half an hour. The clock jumps to one hour with no change of focus,
  // so it is the per-frame step that finds it expired; the reminders, a day or more ahead, stay.
  game.now = kStart.AddHours(1);
  game.engine.runFrame(1.0 / 60);
  EXPECT_EQ(expired.size(), 1u);
  EXPECT_EQ(game.manager->GetPendingNotifications().size(), 3u);
}

TEST(NotificationManager, clearing_on_return_cancels_everything_and_schedules_again_only_what_was_to_be) {
  struct Case {
    OperatingMode mode;
    std::size_t kept;
  };
  // Both modes clear on return. They differ in what is written on leaving: QueueAndClear stores
  // nothing, while the other stores the entries marked Reschedule.
  for (const Case c : {Case{OperatingMode::QueueAndClear, 0}, Case{OperatingMode::QueueClearAndReschedule, 3}}) {
    Manager game(c.mode);
    game.start();
    game.engine.sendApplicationFocus(false);
    EXPECT_EQ(game.fileRecords().size(), 0u) << "nothing was marked to be scheduled again yet";
    // The pending list is rebuilt from what the platform was given, this time with Reschedule set,
    // so that the second loss of the focus has three marked entries to choose from.
    game.manager->GetPendingNotifications().clear();
    for (const auto& notification : game.platform->scheduled) {
      game.manager->GetPendingNotifications().push_back(std::make_shared<PendingNotification>(notification));
      game.manager->GetPendingNotifications().back()->Reschedule = true;
    }
    game.engine.sendApplicationFocus(false);
    EXPECT_EQ(game.fileRecords().size(), c.kept);
    // The start has already cancelled once, so the return is measured as a difference from the
    // count so far.
    const int cancelled = game.platform->cancelAllCount;
    game.engine.sendApplicationFocus(true);
    EXPECT_EQ(game.platform->cancelAllCount, cancelled + 1);
    EXPECT_EQ(game.manager->GetPendingNotifications().size(), c.kept);
    // The mark has to survive the trip through the file, or the entries would be lost at the next
    // loss of the focus.
    for (const auto& pending : game.manager->GetPendingNotifications()) EXPECT_TRUE(pending->Reschedule);
  }
}

TEST(NotificationManager, a_damaged_file_restores_nothing_is_said_once_and_the_reminders_still_come) {
  game_test::LogRecorder log;
  Manager game;
  // The length is given because the text begins with a zero byte, at which a plain C string would
  // end: five bytes and the seven letters make 12. The file is written before start(), as the
  // first frame reads it.
  std::ofstream(game.file, std::ios::binary) << std::string("\x00\x09\x00\x00\x00garbage", 12);
  game.start();
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(game.platform->scheduled.size(), 3u);
  EXPECT_EQ(game.manager->GetPendingNotifications().size(), 3u) << "the fresh three, nothing of the file";
}

TEST(NotificationManager, without_a_platform_every_operation_does_nothing) {
  game_test::LogRecorder log;
  // The Manager fixture is not used here, since it would supply a platform and a serializer.
  engine::Engine engine;
  auto& manager = engine.world().createObject("Notifications").addComponent<BrioAppNotificationsManager>();
  engine.runFrame(1.0 / 60);
  // The count is taken right after the start, so the one error is the start's own and the calls
  // below are not part of it.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1u) << "no service to hand reminders to";
  EXPECT_FALSE(manager.Platform());
  EXPECT_FALSE(manager.CreateNotification());
  EXPECT_FALSE(manager.ScheduleNotification(nullptr));
  manager.CancelAllNotifications();
  engine.sendApplicationFocus(false);
  EXPECT_TRUE(manager.GetPendingNotifications().empty());
}

}  // namespace
