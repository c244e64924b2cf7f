/*
 * Keeps a list of pending notifications in step with the platform and with a file as the game
 * gains and loses focus. In Queue mode a timed notification only joins the list: onUpdate drops it
 * once its time has passed, and OnBackgrounding hands what is left to the platform. Otherwise the
 * platform gets it at once. Losing focus also writes the file, and regaining it rebuilds the list
 * from that file alone, so entries left out by EntriesToKeep are forgotten.
 */
#include "game/brio/messaging/BrioAppNotificationsManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/services/Localization.h"
#include "game/brio/messaging/AppNotificationSerializer.h"
#include "game/brio/messaging/desktop/DesktopNotificationsPlatform.h"

namespace Brio::Messaging {
namespace {

using engine::LocalDateTime;

// A notification without a delivery time is never due, and one timed exactly at the moment is not
// due yet.
bool IsDue(const IAppNotification& notification, LocalDateTime moment) {
  return notification.DeliveryTime() && *notification.DeliveryTime() < moment;
}

// A queued notification's id: any 32-bit hash of the moment serves.
int IdOfTheMoment(LocalDateTime now) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : now.ToCompactText()) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  const auto signedHash = static_cast<std::int32_t>(hash);
  // The absolute value of INT_MIN does not fit an int, so that one hash is mapped to INT_MAX; ids
  // are therefore never negative.
  return signedHash == INT_MIN ? INT_MAX : std::abs(signedHash);
}

}  // namespace

BrioAppNotificationsManager::~BrioAppNotificationsManager() = default;

// The order matters: the platform must exist before OnForegrounding uses it, and ScheduleReminders
// comes last because it cancels whatever was just restored and starts the reminders afresh.
// Without a data folder there is no serializer, and the list does not outlive the session.
void BrioAppNotificationsManager::onStart() {
  m_bInitialized = true;
  const std::vector<AppNotificationChannel> channels{{"game_channel_0", "Game channel", "Game notifications"}};
  if (!m_Platform) m_Platform = CreatePlatform(channels);
  if (!m_Platform) return;
  m_PendingNotifications.clear();
  m_ReceivedSubscription =
      m_Platform->NotificationReceived().add([this](IAppNotification& delivered) { OnNotificationReceived(delivered); });
  const engine::DataFolder* folder = engine().dataFolder();
  if (!m_Serializer && folder) m_Serializer = std::make_unique<AppNotificationSerializer>(folder->pathOf(DefaultFilename));
  OnForegrounding();
  ScheduleReminders();
}

// The list of channels must not be empty, as its first becomes the default. One refused channel
// gives up the whole platform, and the other methods then do nothing or return null.
std::unique_ptr<IAppNotificationsPlatform> BrioAppNotificationsManager::CreatePlatform(
    const std::vector<AppNotificationChannel>& channels) {
  engine::LocalNotifications* service = world().service<engine::LocalNotifications>();
  if (!service) {
    engine::Log::error("[Notifications] No local-notification service: no reminder until the game starts again");
    return nullptr;
  }
  auto platform = std::make_unique<Desktop::DesktopNotificationsPlatform>(*service);
  platform->DefaultChannelId = channels.front().Id;
  for (const AppNotificationChannel& channel : channels) {
    if (!platform->RegisterChannel(channel)) {
      engine::Log::error("[Notifications] The channel \"" + channel.Id +
                         "\" was refused: no reminder until the game starts again");
      return nullptr;
    }
  }
  return platform;
}

void BrioAppNotificationsManager::ScheduleReminders() {
  engine::Log::info("Adding notifications");
  // Reminders from an earlier run would otherwise stay scheduled beside the new ones.
  CancelAllNotifications();
  const std::string title = engine::translate(world(), "notifTitle");
  const std::string body = engine::translate(world(), "notifBody");
  const LocalDateTime now = LocalDateTime::Now();
  for (const int hours : kReminderHours) {
    std::shared_ptr<IAppNotification> notification = CreateNotification();
    if (!notification) continue;
    notification->DeliveryTime(now.AddHours(hours));
    notification->Title(title);
    notification->Body(body);
    notification->LargeIcon("l_icon");
    notification->SmallIcon("s_icon");
    ScheduleNotification(notification);
  }
}

std::shared_ptr<IAppNotification> BrioAppNotificationsManager::CreateNotification() {
  return m_Platform ? m_Platform->CreateNotification() : nullptr;
}

std::shared_ptr<PendingNotification> BrioAppNotificationsManager::ScheduleNotification(
    const std::shared_ptr<IAppNotification>& notification) {
  if (!notification || !m_Platform) return nullptr;
  // The platform takes it now unless it is both queued and timed. A queued one without an id gets
  // one here, so that it can be cancelled or matched on delivery while it waits.
  if (!Has(m_Mode, OperatingMode::Queue) || !notification->DeliveryTime()) {
    m_Platform->ScheduleNotification(notification);
  } else if (!notification->Id()) {
    notification->Id(IdOfTheMoment(LocalDateTime::Now()));
  }
  auto pending = std::make_shared<PendingNotification>(notification);
  m_PendingNotifications.push_back(pending);
  return pending;
}

void BrioAppNotificationsManager::onUpdate() {
  if (!Has(m_Mode, OperatingMode::Queue)) return;
  const LocalDateTime now = LocalDateTime::Now();
  // Going backwards, an erase shifts only entries already looked at.
  for (std::size_t i = m_PendingNotifications.size(); i-- > 0;) {
    if (!IsDue(*m_PendingNotifications[i]->Notification, now)) continue;
    // This copy of the pointer keeps the entry alive for the listeners after it has left the list.
    const std::shared_ptr<PendingNotification> expired = m_PendingNotifications[i];
    m_PendingNotifications.erase(m_PendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
    m_LocalNotificationExpired.raise(*expired);
  }
}

void BrioAppNotificationsManager::CancelNotification(int id) {
  if (!m_Platform) return;
  m_Platform->CancelNotification(id);
  const auto found = std::find_if(m_PendingNotifications.begin(), m_PendingNotifications.end(),
                                  [id](const auto& pending) { return pending->Notification->Id() == id; });
  if (found != m_PendingNotifications.end()) m_PendingNotifications.erase(found);
}

void BrioAppNotificationsManager::CancelAllNotifications() {
  if (!m_Platform) return;
  m_Platform->CancelAllScheduledNotifications();
  m_PendingNotifications.clear();
}

// Concerns only what is already on display; the pending list is untouched, unlike with
// CancelNotification.
void BrioAppNotificationsManager::DismissNotification(int id) {
  if (m_Platform) m_Platform->DismissNotification(id);
}

void BrioAppNotificationsManager::DismissAllNotifications() {
  if (m_Platform) m_Platform->DismissAllDisplayedNotifications();
}

void BrioAppNotificationsManager::OnNotificationReceived(IAppNotification& delivered) {
  if (!m_bInForeground) return;
  engine::Log::info("OnNotificationReceived (title: " + delivered.Title() + ")");
  const auto found = std::find_if(m_PendingNotifications.begin(), m_PendingNotifications.end(),
                                  [&](const auto& pending) { return pending->Notification->Id() == delivered.Id(); });
  if (found == m_PendingNotifications.end()) return;
  const std::shared_ptr<PendingNotification> pending = *found;
  m_LocalNotificationDelivered.raise(*pending);
  // Erased by value, not through the iterator, because a listener may have changed the list and
  // made the iterator invalid.
  std::erase(m_PendingNotifications, pending);
}

void BrioAppNotificationsManager::onApplicationFocus(bool focused) {
  // OnForegrounding and OnBackgrounding use the platform without checking it, so focus changes
  // before onStart or after onDestroy must stop here.
  if (!m_Platform || !m_bInitialized) return;
  m_bInForeground = focused;
  if (focused) {
    OnForegrounding();
  } else {
    OnBackgrounding();
  }
}

void BrioAppNotificationsManager::OnBackgrounding() {
  m_Platform->OnBackground();
  if (Has(m_Mode, OperatingMode::Queue)) {
    const LocalDateTime soon = LocalDateTime::Now().AddSeconds(MinimumNotificationTime.count());
    // Entries still unscheduled and due before the minimum time from now are dropped rather than
    // handed over late.
    std::erase_if(m_PendingNotifications, [soon](const auto& pending) {
      return !pending->Notification->Scheduled() && IsDue(*pending->Notification, soon);
    });
    // A single badge set by the caller turns automatic numbering off for the whole list.
    const bool bBadged = m_bAutoBadging && std::none_of(m_PendingNotifications.begin(), m_PendingNotifications.end(),
                                                         [](const auto& p) { return p->Notification->BadgeNumber(); });
    if (bBadged) NumberQueuedBadges();
    for (std::size_t i = m_PendingNotifications.size(); i-- > 0;) {
      const auto& notification = m_PendingNotifications[i]->Notification;
      if (!notification->Scheduled()) m_Platform->ScheduleNotification(notification);
    }
    // The automatic numbers are taken off again; if they stayed, the check above would take them
    // for the caller's own next time and never renumber.
    if (bBadged) {
      for (const auto& pending : m_PendingNotifications) {
        if (pending->Notification->DeliveryTime()) pending->Notification->BadgeNumber(std::nullopt);
      }
    }
  }
  if (m_Serializer) m_Serializer->Serialize(EntriesToKeep());
}

// Sorts by delivery time, entries without one last, then counts up over those timed and not yet
// scheduled. Entries at 10:00, at no time and at 9:00 end as 9:00 with badge 1, 10:00 with badge
// 2, and the untimed one without.
void BrioAppNotificationsManager::NumberQueuedBadges() {
  std::stable_sort(m_PendingNotifications.begin(), m_PendingNotifications.end(), [](const auto& a, const auto& b) {
    const auto timeA = a->Notification->DeliveryTime(), timeB = b->Notification->DeliveryTime();
    if (!timeA || !timeB) return timeA.has_value() && !timeB.has_value();
    return *timeA < *timeB;
  });
  int badge = 1;
  for (const auto& pending : m_PendingNotifications) {
    if (!pending->Notification->Scheduled() && pending->Notification->DeliveryTime()) {
      pending->Notification->BadgeNumber(badge++);
    }
  }
}

// Chooses what the next foregrounding may restore. Without clearing, that is whatever the platform
// has scheduled; with clearing, only entries also marked Reschedule and timed, or none when
// rescheduling is off.
PendingNotifications BrioAppNotificationsManager::EntriesToKeep() const {
  PendingNotifications kept;
  const bool bCleared = Has(m_Mode, OperatingMode::ClearOnForegrounding);
  if (bCleared && !Has(m_Mode, OperatingMode::RescheduleAfterClearing)) return kept;
  for (const auto& pending : m_PendingNotifications) {
    const IAppNotification& notification = *pending->Notification;
    const bool bKept = bCleared ? pending->Reschedule && notification.Scheduled() && notification.DeliveryTime()
                                : notification.Scheduled();
    if (bKept) kept.push_back(pending);
  }
  return kept;
}

void BrioAppNotificationsManager::OnForegrounding() {
  m_PendingNotifications.clear();
  m_Platform->OnForeground();
  const std::optional<AppNotifications> loaded =
      m_Serializer ? m_Serializer->Deserialize(*m_Platform) : std::optional<AppNotifications>();
  const LocalDateTime now = LocalDateTime::Now();
  if (Has(m_Mode, OperatingMode::ClearOnForegrounding)) {
    m_Platform->CancelAllScheduledNotifications();
    if (!loaded || !Has(m_Mode, OperatingMode::RescheduleAfterClearing)) return;
    for (const auto& notification : *loaded) {
      if (!notification->DeliveryTime() || *notification->DeliveryTime() <= now) continue;
      // The mark is not in the file, so it is set again here; without it EntriesToKeep would drop
      // the entry at the next backgrounding.
      if (const auto pending = ScheduleNotification(notification)) pending->Reschedule = true;
    }
    return;
  }
  if (!loaded) return;
  for (const auto& notification : *loaded) {
    if (!notification->DeliveryTime() || *notification->DeliveryTime() <= now) continue;
    // Kept in the file because the service had it: it still has.
    notification->OnScheduled();
    m_PendingNotifications.push_back(std::make_shared<PendingNotification>(notification));
  }
}

void BrioAppNotificationsManager::onDestroy() {
  // The handler captured this manager, so it is removed first, while the platform that holds the
  // subscription still exists.
  if (m_Platform) m_Platform->NotificationReceived().remove(m_ReceivedSubscription);
  m_Platform.reset();
  m_bInForeground = false;
  world().services().withdraw(*this);
}

}  // namespace Brio::Messaging
