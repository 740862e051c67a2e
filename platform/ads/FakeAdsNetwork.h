#pragma once
// A network for tests. Whatever the real SDK would report (initialisation done, loaded, opened,
// rewarded, closed, failures) the test triggers, and it is raised from the fake's own thread,
// in the order triggered. Every call the game makes is recorded.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/IMobileAdsNetwork.h"

namespace engine {

class FakeAdsNetwork;

// What both fake advert kinds share: the unit id, the last request, loaded and destroyed flags.
class FakeAdState {
 public:
  FakeAdState(FakeAdsNetwork& network, std::string kind, std::string adUnitId)
      : mNetwork(network), mKind(std::move(kind)), mAdUnitId(std::move(adUnitId)) {}

  const std::string& AdUnitId() const { return mAdUnitId; }
  bool Destroyed() const;
  int LoadCount() const;
  AdRequest LastRequest() const;

 protected:
  void RecordLoad(const AdRequest& request);
  void TakeShow();  // a loaded advert is used up
  void RecordDestroy();
  void SetLoaded(bool loaded);
  bool Loaded() const;
  void Raise(std::function<void()> event);

 private:
  FakeAdsNetwork& mNetwork;
  std::string mKind;
  std::string mAdUnitId;
  mutable std::mutex mLock;
  bool mLoaded = false;
  bool mDestroyed = false;
  int mLoadCount = 0;
  AdRequest mLastRequest;
};

// The operations both advert kinds share; the kinds add their own events.
template <class Ad>
class FakeAd : public Ad, public FakeAdState {
 public:
  using FakeAdState::FakeAdState;
  void LoadAd(const AdRequest& request) override { RecordLoad(request); }
  bool IsLoaded() const override { return Loaded(); }
  void Show() override { TakeShow(); }
  void Destroy() override { RecordDestroy(); }

  // Raised on the fake's thread.
  void FinishLoading() {
    Raise([this] {
      SetLoaded(true);
      this->OnAdLoaded.Raise();
    });
  }
  void FailLoading(std::string message) {
    Raise([this, message] { this->OnAdFailedToLoad.Raise(message); });
  }
  void Open() {
    Raise([this] { this->OnAdOpening.Raise(); });
  }
  void Close() {
    Raise([this] { this->OnAdClosed.Raise(); });
  }
};

class FakeRewardedAd final : public FakeAd<RewardedAd> {
 public:
  using FakeAd::FakeAd;
  void EarnReward() {
    Raise([this] { OnUserEarnedReward.Raise(); });
  }
  void FailToShow(std::string message) {
    Raise([this, message] { OnAdFailedToShow.Raise(message); });
  }
};

class FakeInterstitialAd final : public FakeAd<InterstitialAd> {
 public:
  using FakeAd::FakeAd;
  void LeaveApplication() {
    Raise([this] { OnAdLeavingApplication.Raise(); });
  }
};

class FakeAdsNetwork final : public IMobileAdsNetwork {
 public:
  FakeAdsNetwork();
  ~FakeAdsNetwork() override;
  FakeAdsNetwork(const FakeAdsNetwork&) = delete;
  FakeAdsNetwork& operator=(const FakeAdsNetwork&) = delete;

  void Initialize(std::function<void()> onComplete) override;
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
  std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
  void ShowMediationTestSuite(const AdRequest& request) override;

  // Runs the kept completion callback on the fake's thread.
  void CompleteInitialization();
  // Runs the event on the fake's thread after those triggered before it.
  void Raise(std::function<void()> event);
  // Blocks until every event triggered so far has been raised.
  void Flush();

  std::vector<std::shared_ptr<FakeRewardedAd>> RewardedAds() const;
  std::vector<std::shared_ptr<FakeInterstitialAd>> InterstitialAds() const;
  // "create rewarded ID", "load rewarded ID", "show rewarded ID", "destroy rewarded ID",
  // "initialize", "test suite", in call order.
  std::vector<std::string> Calls() const;
  void Record(std::string call);
  // The ids of the threads the events were raised on.
  std::vector<std::thread::id> RaisingThreads() const;

 private:
  void Work();

  mutable std::mutex mLock;
  std::condition_variable mWake;
  std::condition_variable mIdle;
  std::deque<std::function<void()>> mEvents;
  bool mBusy = false;
  bool mStop = false;
  std::function<void()> mOnInitialized;
  std::vector<std::shared_ptr<FakeRewardedAd>> mRewarded;
  std::vector<std::shared_ptr<FakeInterstitialAd>> mInterstitial;
  std::vector<std::string> mCalls;
  std::vector<std::thread::id> mRaisingThreads;
  std::thread mWorker;
};

}  // namespace engine
