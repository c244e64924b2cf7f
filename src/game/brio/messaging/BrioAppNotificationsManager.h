#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/Listeners.h"
#include "game/brio/messaging/AppNotificationChannel.h"
#include "game/brio/messaging/IPendingNotificationsSerializer.h"

namespace Brio::Messaging {

// How the manager holds notifications back. Flags: Queue keeps dated
// notifications in the pending list until the game goes to the background;
// ClearOnForegrounding cancels the service's notifications when it comes
// back; RescheduleAfterClearing then schedules again those that were to be.
enum class OperatingMode : int {
  NoQueue = 0,
  Queue = 1,
  ClearOnForegrounding = 2,
  QueueAndClear = 3,
  RescheduleAfterClearing = 4,
  QueueClearAndReschedule = 7,
};
constexpr bool Has(OperatingMode mode, OperatingMode flag) {
  return (static_cast<int>(mode) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// The game's local notifications: at its start it cancels every reminder
// the game had scheduled and schedules three, 24, 72 and 120 hours later,
// with the texts "notifTitle" and "notifBody". Around that, the pending list
// of what was scheduled, kept in "notifications.bin" of the data folder each
// time the game loses the focus (quitting too) and read back when it comes
// back. On the desktop, the platform is the engine's local notifications.
class BrioAppNotificationsManager : public engine::Component {
 public:
  static constexpr const char* DefaultFilename = "notifications.bin";
  static constexpr std::chrono::duration<double> MinimumNotificationTime{2.0};
  static constexpr int kReminderHours[] = {24, 72, 120};

  // The scene's settings: how notifications are held back, and whether
  // queued ones are numbered as badges.
  explicit BrioAppNotificationsManager(OperatingMode mode = OperatingMode::NoQueue, bool autoBadging = true)
      : m_Mode(mode), m_bAutoBadging(autoBadging) {}
  ~BrioAppNotificationsManager() override;

  // The manager of the world's game, or none.
  static BrioAppNotificationsManager* Instance(const engine::World& world) { return world.service<BrioAppNotificationsManager>(); }

  // None without a platform.
  std::shared_ptr<IAppNotification> CreateNotification();
  // None without a notification or a platform.
  std::shared_ptr<PendingNotification> ScheduleNotification(const std::shared_ptr<IAppNotification>& notification);
  void CancelNotification(int id);
  void CancelAllNotifications();
  void DismissNotification(int id);
  void DismissAllNotifications();

  OperatingMode Mode() const { return m_Mode; }
  bool AutoBadging() const { return m_bAutoBadging; }
  bool bInitialized() const { return m_bInitialized; }
  IAppNotificationsPlatform* Platform() const { return m_Platform.get(); }
  void Platform(std::unique_ptr<IAppNotificationsPlatform> platform) { m_Platform = std::move(platform); }
  PendingNotifications& GetPendingNotifications() { return m_PendingNotifications; }
  IPendingNotificationsSerializer* Serializer() const { return m_Serializer.get(); }
  void Serializer(std::unique_ptr<IPendingNotificationsSerializer> serializer) { m_Serializer = std::move(serializer); }

  engine::Listeners<PendingNotification&>& LocalNotificationDelivered() { return m_LocalNotificationDelivered; }
  engine::Listeners<PendingNotification&>& LocalNotificationExpired() { return m_LocalNotificationExpired; }

 protected:
  void onCreate() override { world().services().provide(*this); }
  void onStart() override;
  void onUpdate() override;
  void onApplicationFocus(bool focused) override;
  // Quitting is losing the focus for good: the pending list is kept then too.
  void onApplicationQuit() override { onApplicationFocus(false); }
  void onDestroy() override;

 private:
  // The desktop's platform on the engine's service, with its channels; none
  // (said in the log) when there is no service or it refuses a channel.
  std::unique_ptr<IAppNotificationsPlatform> CreatePlatform(const std::vector<AppNotificationChannel>& channels);
  void ScheduleReminders();
  void OnNotificationReceived(IAppNotification& delivered);
  void OnForegrounding();
  void OnBackgrounding();
  void NumberQueuedBadges();
  PendingNotifications EntriesToKeep() const;


  OperatingMode m_Mode;
  bool m_bAutoBadging;
  bool m_bInitialized = false;
  bool m_bInForeground = true;
  std::unique_ptr<IAppNotificationsPlatform> m_Platform;
  engine::Listeners<IAppNotification&>::Id m_ReceivedSubscription = 0;
  PendingNotifications m_PendingNotifications;
  std::unique_ptr<IPendingNotificationsSerializer> m_Serializer;
  engine::Listeners<PendingNotification&> m_LocalNotificationDelivered;
  engine::Listeners<PendingNotification&> m_LocalNotificationExpired;
};

}  // namespace Brio::Messaging
