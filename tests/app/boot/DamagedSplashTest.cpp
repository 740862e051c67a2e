/*
 * Boots the start scene once per kind of damage to the ui_startup bundle, then checks the log and
 * the window stack. Each case works on its own copy of the streaming assets in a temp folder, so
 * the source assets stay intact. The damage must be done before the boot, and the log capture must
 * exist by then, because the expectations read messages logged during it.
 */
#include <unistd.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "tests/app/boot/DemoBoot.h"
#include "tests/support/LogCapture.h"
#include "ui/windows/WindowManager.h"

namespace {

namespace fs = std::filesystem;

// A zip archive of the given files, as a bundle file.
void WriteZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& files) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, data] : files) {
    // The 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so the
    // strings in files must stay alive until then.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

struct Damage {
  const char* name;
  std::function<void(const fs::path& bundle)> apply;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedSplashTest : public ::testing::TestWithParam<Damage> {};

// Whatever is wrong with the splash's bundle, start-up names the failure and still reaches the
// opening window.
TEST_P(DamagedSplashTest, StartUpSkipsTheSplashAndReachesTheOpeningWindow) {
  engine::Device::Current().Reset();
  const fs::path root = fs::temp_directory_path() / (std::string("vh_damaged_splash_") + GetParam().name + "_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "data");
  fs::copy(VH_STREAMING_ASSETS, root / "assets", fs::copy_options::recursive);
  GetParam().apply(root / "assets" / "ui_startup");
  engine::Application::SetPersistentDataPath((root / "data").string());
  engine::Application::SetStreamingAssetsPath((root / "assets").string());

  vhtest::LogCapture log;
  {
    // The inner block destroys the boot and its game before the folder with their assets and data
    // is removed.
    vhtest::DemoBoot boot;
    ASSERT_TRUE(boot.Boot());

    EXPECT_TRUE(log.Contains("The splash cannot be shown; start-up goes on without it."));
    EXPECT_TRUE(log.Contains("GameProcedure Do."));
    EXPECT_TRUE(log.Contains("OnStartupWindowFinished"));
    vh::WindowManager* windows = vh::WindowManager::GetSingleton();
    ASSERT_NE(windows, nullptr);
    ASSERT_NE(windows->ActiveWindowStack(), nullptr);
    const auto& stack = windows->ActiveWindowStack()->Stack();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back().mWindowName, "GlobalOpeningWindow");
  }
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSplashTest,
    ::testing::Values(
        Damage{"truncated",
               [](const fs::path& bundle) {
                 // Read in full before the stream below opens, since trunc empties the file at
                 // once.
                 auto bytes = engine::files::ReadAll(bundle.string());
                 ASSERT_TRUE(bytes);
                 // Integer halving keeps 500 of 1001 bytes. A zip's central directory stands at
                 // the end, so the remaining half has lost it.
                 std::ofstream(bundle, std::ios::binary | std::ios::trunc) << bytes->substr(0, bytes->size() / 2);
               }},
        Damage{"bad_index",
               [](const fs::path& bundle) {
                 // The archive opens and has the template entry; it is the index that does not
                 // parse as JSON.
                 WriteZip(bundle, {{"index.json", "{\"StartupWindow\": [not json"},
                                   {"assets/startupwindow.template.json", "{}"}});
               }},
        Damage{"missing_entry",
               [](const fs::path& bundle) {
                 // Here the index is valid JSON but points to an entry that the archive does not
                 // hold.
                 WriteZip(bundle, {{"index.json",
                                    R"({"StartupWindow": {"type": "template", "file": "assets/startupwindow.template.json"}})"}});
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
