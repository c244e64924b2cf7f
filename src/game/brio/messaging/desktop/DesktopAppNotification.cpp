/*
 * Bridges the interface's optional values and the engine record's plain fields: an absent badge is
 * stored as a number, an absent time is refused.
 */
#include "game/brio/messaging/desktop/DesktopAppNotification.h"

#include "engine/core/Log.h"

namespace Brio::Messaging::Desktop {

// m_bScheduled stays false here, since only OnScheduled sets it, so a delivered notification reads
// as not scheduled.
DesktopAppNotification::DesktopAppNotification(engine::ScheduledNotification record, int id, std::string channel)
    : m_Record(std::move(record)), m_Id(id), m_DeliveredChannel(std::move(channel)) {}

std::optional<int> DesktopAppNotification::BadgeNumber() const {
  if (m_Record.Number == -1) return std::nullopt;
  return m_Record.Number;
}

void DesktopAppNotification::DeliveryTime(std::optional<engine::LocalDateTime> time) {
  if (!time) {
    engine::Log::error("[Notifications] A desktop notification needs a delivery time (value): it keeps its own");
    return;
  }
  m_Record.FireTime = *time;
}

}  // namespace Brio::Messaging::Desktop
