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
  bool TakeShow();  // true when it was loaded (and is no longer)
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

class FakeRewardedAd final : public RewardedAd, public FakeAdState {
 public:
  using FakeAdState::FakeAdState;
  void LoadAd(const AdRequest& request) override { RecordLoad(request); }
  bool IsLoaded() const override { return Loaded(); }
  void Show() override;
  void Destroy() override { RecordDestroy(); }

  // Raised on the fake's thread.
  void FinishLoading();
  void FailLoading(std::string message);
  void Open();
  void EarnReward();
  void Close();
  void FailToShow(std::string message);
};

class FakeInterstitialAd final : public InterstitialAd, public FakeAdState {
 public:
  using FakeAdState::FakeAdState;
  void LoadAd(const AdRequest& request) override { RecordLoad(request); }
  bool IsLoaded() const override { return Loaded(); }
  void Show() override;
  void Destroy() override { RecordDestroy(); }

  // Raised on the fake's thread.
  void FinishLoading();
  void FailLoading(std::string message);
  void Open();
  void LeaveApplication();
  void Close();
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
