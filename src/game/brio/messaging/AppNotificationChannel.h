/*
 * Plain settings for a notification channel: the constructor takes the three texts, and the other
 * fields start from defaults that the caller may change before registering it.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brio::Messaging {

enum class NotificationStyle : int { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode : int { Secret = -1, Private = 0, Public = 1 };

// A channel the platform's notifications go out on, and how they show.
struct AppNotificationChannel {
  AppNotificationChannel(std::string id, std::string name, std::string description)
      : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = false;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  PrivacyMode Privacy = PrivacyMode::Public;
  // No value means that no pattern was set, which stays distinct from a pattern that is empty.
  std::optional<std::vector<int>> VibrationPattern;
};

}  // namespace Brio::Messaging
