// The demo module as shipped in content/il: its hint window opens a blinking badge through
// CreateScriptUI and closes itself after its lifetime.
#include <gtest/gtest.h>

#include "ui/script/ScriptBind.h"
#include "ui/script/ScriptBindWindow.h"
#include "platform/io/Files.h"
#include "platform/object/GameObject.h"
#include "tests/ui/script/ScriptFixture.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

namespace {

// A file that cannot be read gives an empty string instead of stopping here, so the caller has to
// check for it, as the test does with the module's code.
std::string ContentFile(const std::string& name) {
  return engine::files::ReadAll(std::string(VH_CONTENT_DIR) + "/il/" + name).value_or("");
}

TEST_F(ScriptFixture, DemoHintWindowShowsABlinkingBadgeAndClosesItself) {
  const std::string code = ContentFile("ClientScriptModule_dll.lua");
  ASSERT_FALSE(code.empty());
  // The resource names have to start with the module name passed as the last argument, which here
  // replaces the fixture's default, kModule.
  StartScripts({{"ClientScriptModule_dll", engine::AssetType::Text, code},
                {"ClientScriptModule_pdb", engine::AssetType::Text, ContentFile("ClientScriptModule_pdb.txt")}},
               true, "ClientScriptModule");
  ASSERT_NE(scripts().Environment(), nullptr);
  EXPECT_EQ(AsText(scripts().CallStaticFunction("ClientScript.Demo", "Version", {})), "demo-1");

  // The window is later asked for from group "demo", which is stored as bundle "ui_demo".
  WriteBundle("ui_demo",
              {{"HintWindow", engine::AssetType::Template,
                R"({"name": "HintWindow", "rect": {}, "components": [{"type": "ScriptBindWindow", "fields": {"ClassName": "DemoHintWindow"}}]})"},
               {"HintBadge", engine::AssetType::Template,
                R"({"name": "HintBadge", "rect": {}, "components": [{"type": "ScriptBind", "fields": {"ClassName": "DemoBadge", "NeedUpdate": true}}], "children": [{"name": "Glow", "rect": {}}]})"}});
  // The two parameters reach the script's constructor: the text to show and the lifetime in
  // seconds.
  engine::GameObject* window = active->CreateWindow("HintWindow", "demo", {std::string("Find the key"), 2.0});
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(log.Contains("hint shown: Find the key"));
  // The window's template has no children, so this one can only be the badge the script made.
  ASSERT_EQ(window->children().size(), 1u);
  engine::GameObject* badge = window->children().front().get();
  auto* bind = badge->GetComponent<vh::ScriptBind>();
  ASSERT_TRUE(bind && bind->Instance());
  EXPECT_EQ(AsText(bind->Instance()->GetMemberValue("label")), "Find the key");

  // At 1.1 seconds the lifetime of 2.0 has not passed and the window is still on the stack; the
  // next second brings the total to 2.1 and it must be gone.
  game.StepSeconds(1.1);
  EXPECT_EQ(AsInt(bind->Instance()->GetMemberValue("blinks")), 2);
  EXPECT_EQ(active->Stack().size(), 1u);
  game.StepSeconds(1.0);
  EXPECT_TRUE(active->Stack().empty());
  EXPECT_TRUE(log.Contains("hint closed: Find the key"));
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << log.Messages().back();
}

}  // namespace

}  // namespace vhtest
