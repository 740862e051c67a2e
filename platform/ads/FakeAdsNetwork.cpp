/*
 * Imitates an advert network by recording calls as text and raising events from its own worker
 * thread. Raise queues an event and wakes the worker, which runs events one at a time in queue
 * order; Flush waits for it to finish. The network keeps shared pointers to the ads it creates, so
 * they can be fetched later. Each ad state has a lock separate from the network's.
 */
#include "platform/ads/FakeAdsNetwork.h"

#include <utility>

namespace engine {

bool FakeAdState::Destroyed() const {
  std::lock_guard lock(mLock);
  return mDestroyed;
}

int FakeAdState::LoadCount() const {
  std::lock_guard lock(mLock);
  return mLoadCount;
}

AdRequest FakeAdState::LastRequest() const {
  std::lock_guard lock(mLock);
  return mLastRequest;
}

void FakeAdState::RecordLoad(const AdRequest& request) {
  {
    std::lock_guard lock(mLock);
    ++mLoadCount;
    mLastRequest = request;
  }
  // Recorded after the ad's lock is released, so the ad's lock and the network's are not held
  // together.
  mNetwork.Record("load " + mKind + " " + mAdUnitId);
}

void FakeAdState::TakeShow() {
  {
    std::lock_guard lock(mLock);
    // Showing uses up the loaded advert; Loaded stays false until SetLoaded(true).
    mLoaded = false;
  }
  mNetwork.Record("show " + mKind + " " + mAdUnitId);
}

void FakeAdState::RecordDestroy() {
  {
    std::lock_guard lock(mLock);
    mDestroyed = true;
    mLoaded = false;
  }
  mNetwork.Record("destroy " + mKind + " " + mAdUnitId);
}

void FakeAdState::SetLoaded(bool loaded) {
  std::lock_guard lock(mLock);
  mLoaded = loaded;
}

bool FakeAdState::Loaded() const {
  std::lock_guard lock(mLock);
  return mLoaded;
}

void FakeAdState::Raise(std::function<void()> event) { mNetwork.Raise(std::move(event)); }

// The worker uses the lock, queue and flags at once, so mWorker must be declared after them in the
// class.
FakeAdsNetwork::FakeAdsNetwork() : mWorker([this] { Work(); }) {}

FakeAdsNetwork::~FakeAdsNetwork() {
  {
    std::lock_guard lock(mLock);
    mStop = true;
  }
  mWake.notify_all();
  // The worker runs the events still queued before it ends, so this can block on them. It must not
  // happen on the worker thread, which cannot join itself.
  mWorker.join();
}

void FakeAdsNetwork::Initialize(std::function<void()> onComplete) {
  // Record takes the same lock, so it comes before the guard.
  Record("initialize");
  std::lock_guard lock(mLock);
  // Only stored here; CompleteInitialization raises it.
  mOnInitialized = std::move(onComplete);
}

std::shared_ptr<RewardedAd> FakeAdsNetwork::CreateRewardedAd(const std::string& adUnitId) {
  Record("create rewarded " + adUnitId);
  auto ad = std::make_shared<FakeRewardedAd>(*this, "rewarded", adUnitId);
  std::lock_guard lock(mLock);
  mRewarded.push_back(ad);
  return ad;
}

std::shared_ptr<InterstitialAd> FakeAdsNetwork::CreateInterstitialAd(const std::string& adUnitId) {
  Record("create interstitial " + adUnitId);
  auto ad = std::make_shared<FakeInterstitialAd>(*this, "interstitial", adUnitId);
  std::lock_guard lock(mLock);
  mInterstitial.push_back(ad);
  return ad;
}

void FakeAdsNetwork::ShowMediationTestSuite(const AdRequest&) { Record("test suite"); }

void FakeAdsNetwork::CompleteInitialization() {
  std::function<void()> onComplete;
  {
    std::lock_guard lock(mLock);
    onComplete = mOnInitialized;
  }
  if (onComplete) Raise(std::move(onComplete));
}

void FakeAdsNetwork::Raise(std::function<void()> event) {
  {
    std::lock_guard lock(mLock);
    mEvents.push_back(std::move(event));
  }
  mWake.notify_all();
}

void FakeAdsNetwork::Flush() {
  std::unique_lock lock(mLock);
  // An event leaves the queue before it runs, so an empty queue alone would end the wait too
  // early. Calling Flush from inside an event would wait for ever.
  mIdle.wait(lock, [this] { return mEvents.empty() && !mBusy; });
}

std::vector<std::shared_ptr<FakeRewardedAd>> FakeAdsNetwork::RewardedAds() const {
  std::lock_guard lock(mLock);
  return mRewarded;
}

std::vector<std::shared_ptr<FakeInterstitialAd>> FakeAdsNetwork::InterstitialAds() const {
  std::lock_guard lock(mLock);
  return mInterstitial;
}

std::vector<std::string> FakeAdsNetwork::Calls() const {
  std::lock_guard lock(mLock);
  return mCalls;
}

void FakeAdsNetwork::Record(std::string call) {
  std::lock_guard lock(mLock);
  mCalls.push_back(std::move(call));
}

std::vector<std::thread::id> FakeAdsNetwork::RaisingThreads() const {
  std::lock_guard lock(mLock);
  return mRaisingThreads;
}

void FakeAdsNetwork::Work() {
  std::unique_lock lock(mLock);
  for (;;) {
    mWake.wait(lock, [this] { return mStop || !mEvents.empty(); });
    if (mEvents.empty()) return;  // stopping with nothing left
    std::function<void()> event = std::move(mEvents.front());
    mEvents.pop_front();
    mBusy = true;
    mRaisingThreads.push_back(std::this_thread::get_id());
    // Unlocked while the event runs, so the event itself may call Raise or Record.
    lock.unlock();
    event();
    lock.lock();
    mBusy = false;
    // If event A raises B, the queue is not empty after A, so Flush is woken only once B has run
    // too.
    if (mEvents.empty()) mIdle.notify_all();
  }
}

}  // namespace engine
