#pragma once

#include <optional>
#include <string>

#include "engine/core/LocalDateTime.h"

namespace Brio::Messaging {

// One notification of a platform, as the manager sees it: what it says, when
// it comes, and whether the platform's service has it in hand.
class IAppNotification {
 public:
  virtual ~IAppNotification() = default;

  virtual std::optional<int> Id() const = 0;
  virtual void Id(std::optional<int> id) = 0;
  virtual std::string Title() const = 0;
  virtual void Title(std::string title) = 0;
  virtual std::string Body() const = 0;
  virtual void Body(std::string body) = 0;
  virtual std::string Subtitle() const = 0;
  virtual void Subtitle(std::string subtitle) = 0;
  virtual std::string Group() const = 0;
  virtual void Group(std::string group) = 0;
  virtual std::optional<int> BadgeNumber() const = 0;
  virtual void BadgeNumber(std::optional<int> badge) = 0;
  virtual std::optional<engine::LocalDateTime> DeliveryTime() const = 0;
  virtual void DeliveryTime(std::optional<engine::LocalDateTime> time) = 0;
  virtual bool Scheduled() const = 0;
  virtual std::string SmallIcon() const = 0;
  virtual void SmallIcon(std::string icon) = 0;
  virtual std::string LargeIcon() const = 0;
  virtual void LargeIcon(std::string icon) = 0;

  // The service has it in hand: scheduled now, or restored from the pending
  // file of a notification the service still holds.
  virtual void OnScheduled() = 0;
};

}  // namespace Brio::Messaging
