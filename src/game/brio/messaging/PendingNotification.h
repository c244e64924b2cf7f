#pragma once

#include <memory>
#include <utility>

#include "game/brio/messaging/IAppNotification.h"

namespace Brio::Messaging {

// A notification the manager keeps in its pending list, and whether it is to
// be scheduled again after the service's notifications were cleared.
class PendingNotification {
 public:
  explicit PendingNotification(std::shared_ptr<IAppNotification> notification)
      : Notification(std::move(notification)) {}

  bool Reschedule = false;
  const std::shared_ptr<IAppNotification> Notification;
};

}  // namespace Brio::Messaging
