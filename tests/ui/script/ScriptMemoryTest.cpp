/*
 * Runs a small script module under a 2 MB memory cap and checks that a call asking for more fails
 * with a logged message, while the same module can still be called afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/script/ScriptFixture.h"

namespace {

class ScriptMemoryTest : public vhtest::ScriptFixture {};

// The start scene's ScriptMemoryLimitMB caps what the downloaded module may hold.
TEST_F(ScriptMemoryTest, TheStartSceneSettingCapsTheModulesMemory) {
  scriptMemoryLimitMB = 2;
  StartScripts({{std::string(kModule) + "_dll", engine::AssetType::Text, R"lua(
local Memory = Class("Memory")
function Memory.Grow(bytes) Kept = string.rep("x", bytes) return #Kept end
)lua"}});
  ASSERT_NE(scripts().Environment(), nullptr);
  EXPECT_EQ(vhtest::AsInt(scripts().CallStaticFunction("ClientScript.Memory", "Grow", {1024})), 1024);
  log.Clear();
  // 4 * 1024 * 1024 is 4194304 bytes, twice the cap, so the call yields no value.
  EXPECT_FALSE(scripts().CallStaticFunction("ClientScript.Memory", "Grow", {4 * 1024 * 1024}).has_value());
  EXPECT_TRUE(log.Contains("script aborted: it asked for more memory than its domain may hold"));
  EXPECT_EQ(vhtest::AsInt(scripts().CallStaticFunction("ClientScript.Memory", "Grow", {10})), 10);
}

}  // namespace
