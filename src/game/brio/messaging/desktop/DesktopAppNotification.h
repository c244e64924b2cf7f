#pragma once

#include <optional>
#include <string>

#include "engine/services/LocalNotifications.h"
#include "game/brio/messaging/IAppNotification.h"

namespace Brio::Messaging::Desktop {

// A notification of the desktop's service: its record (title, text, icons,
// fire time, number), its id, the channel it goes out on and whether it was
// scheduled. A desktop notification has no subtitle (it reads as empty and
// ignores what is written) and always a fire time; its number of -1 reads
// as no badge, and a new one has none (a desktop shows no badge of its own).
class DesktopAppNotification final : public IAppNotification {
 public:
  explicit DesktopAppNotification(std::string channel) : m_DeliveredChannel(std::move(channel)) { m_Record.Number = -1; }
  // One the service delivered.
  DesktopAppNotification(engine::ScheduledNotification record, int id, std::string channel);

  const engine::ScheduledNotification& Record() const { return m_Record; }

  std::optional<int> Id() const override { return m_Id; }
  void Id(std::optional<int> id) override { m_Id = id; }
  std::string Title() const override { return m_Record.Title; }
  void Title(std::string title) override { m_Record.Title = std::move(title); }
  std::string Body() const override { return m_Record.Body; }
  void Body(std::string body) override { m_Record.Body = std::move(body); }
  std::string Subtitle() const override { return {}; }
  void Subtitle(std::string /*subtitle*/) override {}
  std::string Group() const override { return m_DeliveredChannel; }
  void Group(std::string group) override { m_DeliveredChannel = std::move(group); }
  std::optional<int> BadgeNumber() const override;
  void BadgeNumber(std::optional<int> badge) override { m_Record.Number = badge.value_or(-1); }
  std::optional<engine::LocalDateTime> DeliveryTime() const override { return m_Record.FireTime; }
  // Logs an error and keeps the time for none: a desktop notification always has one.
  void DeliveryTime(std::optional<engine::LocalDateTime> time) override;
  bool Scheduled() const override { return m_bScheduled; }
  std::string SmallIcon() const override { return m_SmallIcon; }
  void SmallIcon(std::string icon) override { m_SmallIcon = std::move(icon); }
  std::string LargeIcon() const override { return m_LargeIcon; }
  void LargeIcon(std::string icon) override { m_LargeIcon = std::move(icon); }
  void OnScheduled() override { m_bScheduled = true; }

 private:
  engine::ScheduledNotification m_Record;
  std::optional<int> m_Id;
  std::string m_DeliveredChannel;
  // The game's icon resources: the desktop shows the game's own icon for them.
  std::string m_SmallIcon;
  std::string m_LargeIcon;
  bool m_bScheduled = false;
};

}  // namespace Brio::Messaging::Desktop
