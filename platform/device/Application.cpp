/*
 * Static getters and setters over the fields of the one context that Device::Current() returns, so
 * no state is held here. Getters return copies, and a setter takes effect at the next read.
 * Changing the persistent data path also switches the stored preferences, because PrefsStore
 * compares its folder with that path on every call. OpenURL passes an address through
 * IsOpenableUrl before the installed opener sees it, and Quit saves the preferences before it
 * raises the flag that quitRequested reports.
 */
#include "platform/device/Application.h"

#include <algorithm>
#include <utility>

#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/text/AsciiText.h"

namespace engine {
namespace {

// Control characters and spaces are never part of a well-formed address; refusing them keeps
// an address from smuggling extra lines or arguments to the opener.
bool HasOnlyAddressCharacters(const std::string& url) {
  // The parameter is unsigned so that UTF-8 bytes pass: as a signed char, 0xC3 would be negative
  // and fail the test against 0x20.
  return std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c != 0x7F; });
}

}  // namespace

std::string Application::persistentDataPath() { return Device::Current().mPersistentDataPath; }

void Application::SetPersistentDataPath(std::string path) { Device::Current().mPersistentDataPath = std::move(path); }

std::string Application::streamingAssetsPath() { return Device::Current().mStreamingAssetsPath; }

void Application::SetStreamingAssetsPath(std::string path) { Device::Current().mStreamingAssetsPath = std::move(path); }

RuntimePlatform Application::platform() { return Device::Current().mPlatform; }

void Application::SetPlatform(RuntimePlatform platform) { Device::Current().mPlatform = platform; }

bool Application::isEditor() {
  RuntimePlatform platform = Device::Current().mPlatform;
  return platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::OSXEditor ||
         platform == RuntimePlatform::LinuxEditor;
}

std::string Application::version() { return Device::Current().mVersion; }

void Application::SetVersion(std::string version) { Device::Current().mVersion = std::move(version); }

int Application::targetFrameRate() { return Device::Current().mTargetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { Device::Current().mTargetFrameRate = framesPerSecond; }

NetworkReachability Application::internetReachability() { return Device::Current().mReachability; }

void Application::SetInternetReachability(NetworkReachability reachability) {
  Device::Current().mReachability = reachability;
}

SystemLanguage Application::systemLanguage() { return Device::Current().mSystemLanguage; }

void Application::SetSystemLanguage(SystemLanguage language) { Device::Current().mSystemLanguage = language; }

Locale Application::systemLocale() { return Device::Current().mLocale; }

void Application::SetSystemLocale(Locale locale) { Device::Current().mLocale = std::move(locale); }

bool Application::IsOpenableUrl(const std::string& url) {
  std::string lower = text::AsciiLower(url);
  bool web = lower.starts_with("http://") || lower.starts_with("https://");
  size_t hostStart = lower.find("://") + 3;
  return web && url.size() > hostStart && url[hostStart] != '/' && HasOnlyAddressCharacters(url);
}

void Application::OpenURL(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Debug::LogWarning("OpenURL refused, not an http or https address: " + url);
    return;
  }
  Device::Current().mUrlOpener(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
  // Calling an empty std::function throws, so the field must always hold a callable; OpenURL calls
  // it without a check.
  Device::Current().mUrlOpener = opener ? std::move(opener) : UrlOpener(LogUrlOpener);
}

void Application::Quit() {
  PlayerPrefs::Save();
  Device::Current().mQuitRequested = true;
}

bool Application::quitRequested() { return Device::Current().mQuitRequested; }

}  // namespace engine
