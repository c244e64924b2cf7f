/*
 * Carries notifications both ways between the manager and the engine's service: scheduling fills a
 * service record from the game's notification and writes the resulting id back, while delivery
 * wraps the service's record for the listeners.
 */
#include "game/brio/messaging/desktop/DesktopNotificationsPlatform.h"

#include "engine/core/Log.h"
#include "game/brio/messaging/desktop/DesktopAppNotification.h"

namespace Brio::Messaging::Desktop {

DesktopNotificationsPlatform::DesktopNotificationsPlatform(engine::LocalNotifications& service) : m_Service(service) {
  m_Subscription = m_Service.onReceived().add([this](const engine::LocalNotifications::Received& received) {
    // This notification lives only for the duration of the call, so a listener must copy what it
    // needs and keep no pointer to it.
    DesktopAppNotification notification(received.Notification, received.Id, received.Channel);
    m_NotificationReceived.raise(notification);
  });
}

// The subscribed lambda captures this, so it has to leave the service first; the service, held by
// reference, must outlive the platform.
DesktopNotificationsPlatform::~DesktopNotificationsPlatform() { m_Service.onReceived().remove(m_Subscription); }

bool DesktopNotificationsPlatform::RegisterChannel(const AppNotificationChannel& channel) {
  return m_Service.registerChannel({.Id = channel.Id,
                                    .Name = channel.Name,
                                    .Description = channel.Description,
                                    .bHighPriority = channel.HighPriority});
}

std::shared_ptr<IAppNotification> DesktopNotificationsPlatform::CreateNotification() {
  return std::make_shared<DesktopAppNotification>(DefaultChannelId);
}

bool DesktopNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IAppNotification>& gameNotification) {
  if (!gameNotification) {
    engine::Log::error("[Notifications] ScheduleNotification was given no notification (gameNotification)");
    return false;
  }
  auto* notification = dynamic_cast<DesktopAppNotification*>(gameNotification.get());
  if (!notification) {
    engine::Log::error("[Notifications] Notification provided to ScheduleNotification isn't a DesktopAppNotification.");
    return false;
  }
  engine::ScheduledNotification record = notification->Record();
  // Group and the icons live outside the record, so they are filled in on a copy at each
  // scheduling.
  record.Channel = notification->Group();
  record.Icon = notification->LargeIcon().empty() && notification->SmallIcon().empty() ? "" : DesktopIcon;
  // A first scheduling passes no id and stores the one returned; scheduling the same notification
  // again passes that id back.
  notification->Id(m_Service.schedule(record, notification->Id()));
  notification->OnScheduled();
  return true;
}

}  // namespace Brio::Messaging::Desktop
