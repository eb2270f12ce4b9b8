#pragma once
// Hands reminder notifications to the device's notification service (NotificationScheduler):
// set one, set a repeating one, cancel one. Delays are in seconds. A headless run schedules
// nothing and only logs; where the device has no reminder service the game logs that once and
// carries on.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace rl {

struct NotificationRequest;

class LocalNotification {
public:
    enum class NotificationExecuteMode { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };

    // The mobile integration's manager class and main activity (settings of the platform bridge).
    static inline std::string fullClassName = "net.rushline.notifications.NotificationManager";
    static inline std::string mainActivityClassName = "net.rushline.game.MainActivity";
    static constexpr std::string_view kSmallIcon = "notify_icon_small";

    static void SendNotification(int id, int64_t delay, std::string_view title, std::string_view message,
                                 glm::vec4 bgColor, bool sound = true, bool vibrate = true, bool lights = true,
                                 std::string_view bigIcon = "",
                                 NotificationExecuteMode executeMode = NotificationExecuteMode::Inexact);
    // First after `delay`, then every `timeout` seconds.
    static void SendRepeatingNotification(int id, int64_t delay, int64_t timeout, std::string_view title,
                                          std::string_view message, glm::vec4 bgColor, bool sound = true,
                                          bool vibrate = true, bool lights = true, std::string_view bigIcon = "");
    // Whole seconds of the span; white, sound, vibration and lights on, no big icon, inexact.
    static void SendNotification(int id, std::chrono::duration<double> delay, std::string_view title,
                                 std::string_view message);
    static void CancelNotification(int id);

    // 0xRRGGBB of a colour with channels 0..1 (alpha dropped).
    static int ToRgb(glm::vec4 color);

private:
    static NotificationRequest Request(int id, int64_t delay, std::string_view title, std::string_view message,
                                       glm::vec4 bgColor, bool sound, bool vibrate, bool lights,
                                       std::string_view bigIcon);
    static void Hand(const NotificationRequest& request);
};

}  // namespace rl
