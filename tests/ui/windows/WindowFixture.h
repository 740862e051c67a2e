#pragma once
// A 1080 x 1920 canvas with the three window roots, an event system and a script driver, a
// started resource manager over bundles written to a temporary streaming folder, and a window
// manager with its first active stack.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/resources/ResourceManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"

namespace vhtest {

// Writes every call it receives to a shared journal as "<Label>:<call>".
class RecordingWindow : public vh::WindowBase {
 public:
  std::string Label;
  static std::vector<std::string>& Journal();

  bool OnCreated(const vh::WindowParams& param) override;
  void OnClosed() override { Journal().push_back(Label + ":OnClosed"); }
  void OnAppearance() override { Journal().push_back(Label + ":OnAppearance"); }
  void OnDisappearance() override { Journal().push_back(Label + ":OnDisappearance"); }
  void OnBackClick() override {
    Journal().push_back(Label + ":OnBackClick");
    WindowBase::OnBackClick();
  }
};

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture();
  ~WindowFixture() override;

  // A window template: RecordingWindow with a label and the two template flags.
  static std::string WindowJson(const std::string& label, bool fullScreen = false, bool hud = false);
  void WriteBundle(const std::string& group, const std::vector<std::pair<std::string, std::string>>& templates);
  // The demo content's template text of content/ui/<uiGroup>/<name>.template.json.
  static std::string ContentTemplate(const std::string& uiGroup, const std::string& name);
  // Bundle "ui_" + uiGroup holding those demo templates.
  void WriteContentBundle(const std::string& uiGroup, const std::vector<std::string>& names);
  bool Loaded(const std::string& group) { return resources->AsssetBundleLoaded(group); }
  void BackKey();
  std::vector<std::string> Visible(vh::WindowStack* stack) const;

  TestGame game;
  LogCapture log;
  engine::EventSystem* eventSystem = nullptr;
  engine::InputDriver driver;
  vh::ResourceManager* resources = nullptr;
  vh::WindowManager* windows = nullptr;
  vh::WindowStack* active = nullptr;

 private:
  std::filesystem::path mRoot;
};

}  // namespace vhtest
