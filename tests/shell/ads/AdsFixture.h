#pragma once
// The advertisement manager on the test loop: a global object with the game event hub, the
// sound manager and the window layer, a ui_global bundle holding the test advert window, and
// the manager's object, to which each test adds its advertisers.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "platform/object/GameObject.h"
#include "shell/ads/AdvertisementManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/sound/SoundManager.h"

namespace vh {
class WindowManager;
}  // namespace vh

namespace adstest {

using State = vh::AdvertisementManager::ShowAdCallbackState;

// Hears the follow event of a missing advert.
class NoReadyFollow : public vh::FollowBase {
 public:
  void OnAdNoReady(int type) override { types.push_back(type); }
  std::vector<int> types;
};

// The states a callback received, in order.
struct CallbackLog {
  std::vector<State> states;
  vh::AdvertisementManager::ShowAdCallback Callback() {
    return [this](State state, const std::string&, const std::string&) { states.push_back(state); };
  }
};

// A configuration with one PackageSetting per entry: {ad name, enable, rewarded ids,
// interstitial ids}; platform "android", area "global".
struct Entry {
  std::string name;
  bool enable = true;
  std::vector<std::string> rewarded{"r0", "r1"};
  std::vector<std::string> interstitial{"i0"};
};
std::string ConfigXml(const std::vector<Entry>& entries, const std::vector<std::string>& testDevices = {"dev1", "dev2"});

class AdsFixture {
 public:
  AdsFixture();
  ~AdsFixture();
  AdsFixture(const AdsFixture&) = delete;
  AdsFixture& operator=(const AdsFixture&) = delete;

  template <class T>
  T* Add() {
    return adsObject->AddComponent<T>();
  }
  void SetConfig(const std::string& xml);
  // The hook: ticket path when playAd is false; waits until `waitOpen` is false when given.
  static vh::AdvertisementManager::PlayAdFunc Hook(bool playAd, const bool* waitOpen = nullptr);
  std::vector<std::string> OpenWindows() const;

  vhtest::TestGame game;
  vhtest::LogCapture log;
  engine::GameObject* adsObject = nullptr;
  vh::ads::AdvertisementManager* manager = nullptr;
  vh::SoundManager* sound = nullptr;
  vh::WindowManager* windows = nullptr;
  std::shared_ptr<NoReadyFollow> follow = std::make_shared<NoReadyFollow>();

 private:
  std::filesystem::path mRoot;
};

}  // namespace adstest

namespace adstest {

// An advertiser whose answers the test sets; it reports through the kept callback.
class ScriptedAdvertiser : public engine::Component, public vh::ads::IAdvertiser {
 public:
  std::string name = "scripted";
  bool accept = true;
  bool ready = true;
  bool showAnswer = true;
  int initialCalls = 0;
  int showCalls = 0;
  std::string userId;

  std::string AdName() const override { return name; }
  bool Initial(const std::string& user, vh::ads::IAdvertiserCallback* cb, const vh::ads::AdvertisementSetting&) override {
    ++initialCalls;
    userId = user;
    callback = cb;
    return accept;
  }
  bool ShowAD(int) override {
    ++showCalls;
    return showAnswer;
  }
  bool IsReady(int) override { return ready; }
  void Release() override {}
  bool SupportPlatform() const override { return accept; }
  void Report(State state) { callback->OnShowAd(state, "", ""); }

  vh::ads::IAdvertiserCallback* callback = nullptr;
};

}  // namespace adstest
