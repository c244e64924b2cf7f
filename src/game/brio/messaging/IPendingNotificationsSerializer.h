#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/brio/messaging/IAppNotificationsPlatform.h"
#include "game/brio/messaging/PendingNotification.h"

namespace Brio::Messaging {

using PendingNotifications = std::vector<std::shared_ptr<PendingNotification>>;
using AppNotifications = std::vector<std::shared_ptr<IAppNotification>>;

// Keeps the pending notifications while the game is away.
class IPendingNotificationsSerializer {
 public:
  virtual ~IPendingNotificationsSerializer() = default;

  // False, with an error logged, when they could not be kept.
  virtual bool Serialize(const PendingNotifications& notifications) = 0;
  // The notifications kept, made by the platform; nothing when none were
  // kept or they cannot be read.
  virtual std::optional<AppNotifications> Deserialize(IAppNotificationsPlatform& platform) = 0;
};

}  // namespace Brio::Messaging
