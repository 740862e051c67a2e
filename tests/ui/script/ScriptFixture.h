#pragma once
// A started resource manager over a temporary streaming folder holding bundle "il" with a test
// module, a script manager started after it, and a window manager with its first active stack.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/resources/ResourceManager.h"
#include "core/script/ScriptManager.h"
#include "platform/assets/Asset.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/windows/WindowManager.h"

namespace vhtest {

struct ModuleFile {
  std::string name;
  engine::AssetType type;
  std::string data;
};

class ScriptFixture : public ::testing::Test {
 protected:
  static constexpr const char* kModule = "TestModule";
  // The test module: the classes the host tests call.
  static const char* ModuleSource();

  ScriptFixture();
  ~ScriptFixture() override;

  // Writes bundle "il" and starts the script manager; useHot as the start scene sets it.
  void StartScripts(const std::vector<ModuleFile>& files, bool useHot = true, const std::string& module = kModule);
  void StartScripts() { StartScripts({{std::string(kModule) + "_dll", engine::AssetType::Text, ModuleSource()}}); }
  void WriteBundle(const std::string& group, const std::vector<ModuleFile>& files);
  // A global of the script module, read through a static function of the test module.
  std::any Global(const std::string& name);
  vh::ScriptInstance& scripts() { return *manager->DefaultScriptInstance(); }

  // The start scene's memory cap of the script domain, set before the scripts start.
  int scriptMemoryLimitMB = 64;
  TestGame game;
  LogCapture log;
  vh::ResourceManager* resources = nullptr;
  vh::ScriptManager* manager = nullptr;
  vh::WindowManager* windows = nullptr;
  vh::WindowStack* active = nullptr;

 private:
  std::filesystem::path mRoot;
};

std::int64_t AsInt(const std::any& value);
std::string AsText(const std::any& value);

}  // namespace vhtest
