#pragma once
// Plays an advert, or lets an advert ticket take its place. The shell installs the manager that
// does it; until it does, no advert can be shown and every request answers false.
//
// Callers grant their reward on Given and go on at Close; a callback may still receive Loaded
// after Close. A caller that can be destroyed before its callback runs passes itself as the
// caller: nothing reaches the callback once it is gone.
#include <functional>
#include <memory>
#include <string>

#include "core/switch/ServiceProvider.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/Object.h"

namespace vh {

class AdvertisementManager {
 public:
  enum class ShowAdCallbackState : int {
    Open = 1,
    Click = 2,
    Close = 3,
    Given = 4,
    Abandon = 5,
    Loaded = 6,
    DownloadActive = 7,
    DownloadFailed = 8,
    DownloadFinished = 9,
    Installed = 10,
  };
  using ShowAdCallback = std::function<void(ShowAdCallbackState state, const std::string& placeId, const std::string& msg)>;

  static constexpr int kRewardedAd = 0;
  static constexpr int kInterstitialAd = 1;

  // The play-ad hook's answer: a real advert plays, or the ticket path replaces it once Wait
  // (when there is one) has ended.
  class WaitPlayAd {
   public:
    explicit WaitPlayAd(bool playAd, std::function<bool()> predicate = nullptr)
        : PlayAd(playAd), Wait(predicate ? std::make_shared<engine::WaitUntil>(std::move(predicate)) : nullptr) {}

    bool PlayAd;
    std::shared_ptr<engine::WaitObject> Wait;
  };
  using PlayAdFunc = std::function<WaitPlayAd()>;

  // What the shell installs with ServiceProvider<AdvertisementManager::IAdvertiser>.
  class IAdvertiser {
   public:
    virtual ~IAdvertiser() = default;
    // True when an advert (or a ticket in its place) starts and will report to the callback;
    // false when none is ready or one is playing, and the callback is never called then.
    virtual bool ShowADByAdTicked(int adType, ShowAdCallback callback) = 0;
    // A real advert only, never a ticket; the same answers.
    virtual bool ShowAD(int /*adType*/, ShowAdCallback /*callback*/) { return false; }
  };

  static bool ShowADByAdTicked(int adType, ShowAdCallback callback, const engine::Object* caller = nullptr) {
    IAdvertiser* advertiser = ServiceProvider<IAdvertiser>::Get();
    return advertiser && advertiser->ShowADByAdTicked(adType, WhileAlive(std::move(callback), caller));
  }
  static bool ShowAD(int adType, ShowAdCallback callback, const engine::Object* caller = nullptr) {
    IAdvertiser* advertiser = ServiceProvider<IAdvertiser>::Get();
    return advertiser && advertiser->ShowAD(adType, WhileAlive(std::move(callback), caller));
  }

  // The callback, silent once the caller (when given) is destroyed.
  static ShowAdCallback WhileAlive(ShowAdCallback callback, const engine::Object* caller) {
    if (!caller || !callback) return callback;
    return [alive = caller->AliveToken(), callback = std::move(callback)](ShowAdCallbackState state, const std::string& placeId,
                                                                        const std::string& msg) {
      if (*alive) callback(state, placeId, msg);
    };
  }
};

}  // namespace vh
