/*
 * Checks that the device id stays the same across runs that share a data folder and does not
 * contain the machine's own id, and that values set for the id, name and model last until a reset.
 */
#include "platform/device/SystemInfo.h"

#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "tests/platform/device/DeviceTestSupport.h"

namespace engine {
namespace {

class SystemInfoTest : public testing::DeviceFixture {};

TEST_F(SystemInfoTest, DeviceIdIsStableAndNotTheMachineId) {
  std::string id = SystemInfo::deviceUniqueIdentifier();
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

  // A reset followed by the same folder stands for a later run of the program.
  Device::Current().Reset();
  Application::SetPersistentDataPath(mFolder.string());
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

  std::string machineId = files::ReadAll("/etc/machine-id").value_or("");
  // Drops the line break that ends the file; if there is none, find returns npos and substr keeps
  // the whole text.
  machineId = machineId.substr(0, machineId.find('\n'));
  // An empty string is found in any string, so on a machine without this file the check would fail
  // for no reason.
  if (!machineId.empty()) {
    EXPECT_EQ(id.find(machineId), std::string::npos);
  }
}

TEST_F(SystemInfoTest, FactsAreSettableAndReset) {
  // The name and model differ between machines, so they are read first and compared after the
  // reset.
  std::string name = SystemInfo::deviceName();
  std::string model = SystemInfo::deviceModel();
  EXPECT_FALSE(name.empty());
  EXPECT_FALSE(model.empty());

  SystemInfo::SetDeviceUniqueIdentifier("test-device");
  SystemInfo::SetDeviceName("Tester's phone");
  SystemInfo::SetDeviceModel("Pixel Test");
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "test-device");
  EXPECT_EQ(SystemInfo::deviceName(), "Tester's phone");
  EXPECT_EQ(SystemInfo::deviceModel(), "Pixel Test");

  Device::Current().Reset();
  EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), "test-device");
  EXPECT_EQ(SystemInfo::deviceName(), name);
  EXPECT_EQ(SystemInfo::deviceModel(), model);
}

}  // namespace
}  // namespace engine
