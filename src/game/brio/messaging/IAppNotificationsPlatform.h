#pragma once

#include <memory>

#include "engine/core/Listeners.h"
#include "game/brio/messaging/IAppNotification.h"

namespace Brio::Messaging {

// A platform's local-notification service as the manager drives it.
class IAppNotificationsPlatform {
 public:
  virtual ~IAppNotificationsPlatform() = default;

  // Raised for each notification the service delivers.
  virtual engine::Listeners<IAppNotification&>& NotificationReceived() = 0;

  virtual std::shared_ptr<IAppNotification> CreateNotification() = 0;
  // False, with an error logged, for no notification or one of another
  // platform's kind.
  virtual bool ScheduleNotification(const std::shared_ptr<IAppNotification>& notification) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
};

}  // namespace Brio::Messaging
