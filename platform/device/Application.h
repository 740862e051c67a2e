#pragma once
// Application facts the game reads: data folders, platform, version, frame rate, network
// reachability, language and locale, opening links and quitting. The state lives in the
// current Device; the setters serve start-up, the app's command line and tests.
#include <string>

#include "platform/device/Device.h"

namespace engine {

class Application {
 public:
  // Writable folder for saves, logs, caches and downloads.
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // Read-only folder of the files shipped with the application.
  static std::string streamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  // True in the development editors (Windows, macOS, Linux).
  static bool isEditor();

  static std::string version();
  static void SetVersion(std::string version);

  // Only stored here; the frame loop reads it. -1 means the platform's default rate.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);
  static Locale systemLocale();
  static void SetSystemLocale(Locale locale);

  // Hands an http or https address to the opener; any other address is refused and logged,
  // so that a configured or downloaded link can never start another program.
  static void OpenURL(const std::string& url);
  // The default opener only logs; an empty opener restores it.
  static void SetUrlOpener(UrlOpener opener);
  // Whether OpenURL would pass the address on.
  static bool IsOpenableUrl(const std::string& url);

  // Asks the frame loop to end after this frame and saves the stored preferences.
  static void Quit();
  static bool quitRequested();
};

}  // namespace engine
