#pragma once

#include <memory>
#include <string>

#include "engine/services/LocalNotifications.h"
#include "game/brio/messaging/AppNotificationChannel.h"
#include "game/brio/messaging/IAppNotificationsPlatform.h"

namespace Brio::Messaging::Desktop {

// The desktop's local notifications (the engine's service, which hands them
// to the desktop as the player's switch allows) behind the manager's
// platform: notifications go out on the default channel unless told
// otherwise, and those the service delivers while the game runs are passed
// on to NotificationReceived.
class DesktopNotificationsPlatform final : public IAppNotificationsPlatform {
 public:
  explicit DesktopNotificationsPlatform(engine::LocalNotifications& service);
  ~DesktopNotificationsPlatform() override;
  DesktopNotificationsPlatform(const DesktopNotificationsPlatform&) = delete;
  DesktopNotificationsPlatform& operator=(const DesktopNotificationsPlatform&) = delete;

  std::string DefaultChannelId;
  // The icon a notification with icons of its own shows on the desktop: the
  // game's, as the icon theme names it once installed.
  std::string DesktopIcon = "org.tundrel.Tundrel";

  // False, with an error logged, when the service refuses the channel.
  bool RegisterChannel(const AppNotificationChannel& channel);

  engine::Listeners<IAppNotification&>& NotificationReceived() override { return m_NotificationReceived; }
  std::shared_ptr<IAppNotification> CreateNotification() override;
  bool ScheduleNotification(const std::shared_ptr<IAppNotification>& gameNotification) override;
  void CancelNotification(int id) override { m_Service.cancel(id); }
  // A notification already shown belongs to the desktop's own history: the
  // game never held it, so it has nothing to take back.
  void DismissNotification(int /*id*/) override {}
  void CancelAllScheduledNotifications() override { m_Service.cancelAll(); }
  void DismissAllDisplayedNotifications() override {}
  // A desktop game keeps running behind other windows: nothing to do.
  void OnForeground() override {}
  void OnBackground() override {}

 private:
  engine::LocalNotifications& m_Service;
  engine::Listeners<const engine::LocalNotifications::Received&>::Id m_Subscription = 0;
  engine::Listeners<IAppNotification&> m_NotificationReceived;
};

}  // namespace Brio::Messaging::Desktop
