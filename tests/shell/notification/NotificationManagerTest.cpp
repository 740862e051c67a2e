/*
 * The tests watch how tagged notifications become calls to the Android plugin, which a recording
 * bridge turns into lines of text. Entries wait in the manager until a pause, when earlier ids are
 * cancelled and those still in the future are sent with ids from 1; a resume cancels them and
 * empties the list. Two further tests use the Android backend directly, with and without the
 * plugin class.
 */
#include "shell/notification/NotificationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "shell/notification/AndroidLocalNotification.h"
#include "tests/support/TestGame.h"
#include "tests/support/android/RecordingAndroidBridge.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kPlugin = "com.vesperhollow.notification.LocalNotification";

// The expected line of one scheduling call. The message appears twice because the plugin takes it
// in two places, and the delay is in milliseconds.
std::string Sent(int id, long long millis, const std::string& title, const std::string& message) {
  return std::string(kPlugin) + ".SetNotification(int " + std::to_string(id) + ", long " + std::to_string(millis) +
         ", string \"" + title + "\", string \"" + message + "\", string \"" + message +
         "\", int 1, int 1, int 1, string \"icon\", string \"icon\", int 16777215, int 0, "
         "string \"com.vesperhollow.game.MainActivity\")";
}
std::string Cancelled(int id) { return std::string(kPlugin) + ".CancelNotification(int " + std::to_string(id) + ")"; }

class NotificationManagerTest : public ::testing::Test {
 protected:
  NotificationManagerTest() {
    // The class must be known before the manager starts, as the backend makes no call to a class
    // the bridge does not know.
    bridge.classes = {kPlugin};
    game.clock().SetUnixMillis(1767787200000);
    manager = engine::GameObject::Create("Global")->AddComponent<vh::NotificationManager>();
    game.Step();  // the manager starts: the backend clears, with nothing sent yet
  }

  vhtest::TestGame game;
  vhtest::RecordingAndroidBridge bridge;
  vh::NotificationManager* manager = nullptr;
};

// "Moon" was due 90.7 seconds after the start and the pause comes 10 seconds in, so 80 whole
// seconds are sent as 80000. "soon" was due after 5 seconds and is dropped without taking an id.
TEST_F(NotificationManagerTest, APauseSchedulesTheFutureEntriesAndDropsThoseDue) {
  EXPECT_EQ(vh::NotificationManager::GetSingleton(), manager);
  manager->SetNotification("daily", 30s, "Old", "replaced");
  manager->SetNotification("daily", 90.7s, "Moon", "The moon is up");  // same tag: the second stays
  manager->SetNotification("soon", 5s, "Soon", "due before the pause");
  // The callback runs before the entries are sent, so what it adds goes out in the same pause,
  // with its full 3600 seconds counted from then.
  manager->GenerateNotification.Add([this] { manager->SetNotification("late", 3600s, "Late", "added at the pause"); });
  game.clock().SetUnixMillis(1767787200000 + 10000);  // ten seconds later "soon" is due
  manager->OnApplicationPause(true);
  EXPECT_EQ(bridge.calls, (std::vector<std::string>{Sent(1, 80000, "Moon", "The moon is up"),
                                                     Sent(2, 3600000, "Late", "added at the pause")}));
  EXPECT_EQ(manager->Notifications().size(), 2u);
  EXPECT_FALSE(manager->Notifications().contains("soon"));

  bridge.calls.clear();
  manager->OnApplicationPause(false);
  EXPECT_EQ(bridge.calls, (std::vector<std::string>{Cancelled(1), Cancelled(2)}));
  EXPECT_TRUE(manager->Notifications().empty());
}

TEST_F(NotificationManagerTest, IdsStartFromOneAfterAClearAndAnEmptyPauseStillCancels) {
  manager->SetNotification("a", 90.7s, "A", "a");
  manager->OnApplicationPause(true);
  bridge.calls.clear();
  // Paused again without a resume: the earlier ids are cancelled, the entry is sent as id 1 again.
  manager->OnApplicationPause(true);
  // The cancel comes before the send; in the other order it would remove the notification just
  // scheduled under the same id.
  EXPECT_EQ(bridge.calls, (std::vector<std::string>{Cancelled(1), Sent(1, 90000, "A", "a")}));
  manager->RemoveNotification("a");
  // Removing a tag that is not there does nothing.
  manager->RemoveNotification("absent");
  bridge.calls.clear();
  manager->OnApplicationPause(true);
  EXPECT_EQ(bridge.calls, std::vector<std::string>{Cancelled(1)});
}

TEST(AndroidLocalNotificationTest, TheRepeatingCallAndTheColourFollowThePluginsArgumentOrder) {
  vhtest::RecordingAndroidBridge bridge;
  bridge.classes = {kPlugin};
  // Seconds become milliseconds, so 60 and 7200 are sent as 60000 and 7200000. The colour is
  // packed into one number: 18 * 65536 + 52 * 256 + 86 = 1193046. The three flags arrive as 1, 0
  // and 1.
  vh::AndroidLocalNotification::SendRepeatingNotification(3, 60, 7200, "T", "M", {18, 52, 86}, true, false, true, "big",
                                                          "small");
  EXPECT_EQ(bridge.calls, std::vector<std::string>{std::string(kPlugin) +
                                                   ".SetRepeatingNotification(int 3, long 60000, string \"T\", string "
                                                   "\"M\", string \"M\", long 7200000, int 1, int 0, int 1, string "
                                                   "\"big\", string \"small\", int 1193046, "
                                                   "string \"com.vesperhollow.game.MainActivity\")"});
}

TEST(AndroidLocalNotificationTest, WithoutThePluginClassEveryCallDoesNothing) {
  vhtest::TestGame game;
  vhtest::RecordingAndroidBridge bridge;  // knows no class, as on Linux
  vh::AndroidLocalNotification notification;
  notification.SendNotification(std::chrono::duration<double>(10), "T", "M");
  notification.ClearNotification();
  EXPECT_TRUE(bridge.calls.empty());
  // The id stays 0, so a send that reached no plugin uses up no id.
  EXPECT_EQ(notification.id(), 0);
}

}  // namespace
