/*
 * Lets a test watch and steer what the payment code reaches through its interfaces. Finished
 * achievements and raised ghosts are appended to vectors the test reads, while the ghost and store
 * answers come from fields the test fills beforehand. A purchase is only queued by the store, so
 * the test must answer it later, oldest first. Delivered and restored goods go to whichever
 * payment sink the ServiceProvider holds at that moment, and the caller's own callback follows.
 */
#pragma once
// Recording stand-ins for the seams the payment sink books through.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "player/pay/IAchievementFinisher.h"
#include "player/pay/IPaymentSinks.h"
#include "player/pay/IStoreBridge.h"
#include "player/pay/PayGoods.h"
#include "core/switch/ServiceProvider.h"
#include "scene/services/GhostCheck.h"

namespace vhtest {

class RecordingAchievements final : public vh::IAchievementFinisher {
 public:
  std::vector<int> finished;
  void Finish(int templateId) override { finished.push_back(templateId); }
};

class FakeGhosts final : public vh::GhostCheck::IGhostService {
 public:
  std::vector<std::string> found;
  // Raising a ghost through a follower does not add it to found. An id counts as found only once
  // the test has pushed it.
  bool CheckIsFound(const std::string& ghostId) override {
    return std::find(found.begin(), found.end(), ghostId) != found.end();
  }
  void OnCheckCountIsEnough(int, int, const std::string&) override {}
};

class GhostFollower final : public vh::FollowBase {
 public:
  std::vector<std::string> raised;
  // The view is copied into an owned string, because the characters behind it need not outlive the
  // call.
  void OnFindGhost(std::string_view ghostId) override { raised.emplace_back(ghostId); }
};

// A store whose answers the test gives: each purchase waits until Deliver or Refuse, and a
// delivery reaches the installed payment sink before the purchase's callback, as the bridges do.
class FakeStore final : public vh::IStoreBridge {
 public:
  struct PendingBuy {
    std::string productId;
    vh::PaySuccessFunc success;
    vh::AuthFailFunc fail;
  };
  std::vector<std::string> bought;
  std::vector<PendingBuy> pending;
  std::vector<vh::PayProductInfo> products;
  std::vector<std::string> restoreAnswer;
  int restores = 0;
  std::string loginType = "Guest";
  std::vector<std::string> loginsAvailable = {"Guest"};

  void Buy(const std::string& productId, vh::PaySuccessFunc success, vh::AuthFailFunc fail) override {
    bought.push_back(productId);
    pending.push_back({productId, std::move(success), std::move(fail)});
  }
  // Answers the oldest purchase.
  void Deliver() {
    PendingBuy buy = TakeOldest();
    if (vh::IPaymentSinks* sinks = vh::ServiceProvider<vh::IPaymentSinks>::Get()) sinks->OnPaySuccess(buy.productId);
    if (buy.success) buy.success(buy.productId);
  }
  void Refuse(const vh::AuthError& error) {
    PendingBuy buy = TakeOldest();
    if (buy.fail) buy.fail(error);
  }
  // Answers within the call, unlike Buy: each id in restoreAnswer reaches the sink first, then
  // success gets the whole list. The failure callback is ignored.
  void CheckRestore(vh::RestoreSuccessFunc success, vh::AuthFailFunc, const std::string&) override {
    ++restores;
    for (const std::string& productId : restoreAnswer)
      if (vh::IPaymentSinks* sinks = vh::ServiceProvider<vh::IPaymentSinks>::Get()) sinks->OnPaySuccess(productId);
    if (success) success(restoreAnswer);
  }
  std::vector<vh::PayProductInfo>& GetProductInfoList() override { return products; }
  // The share's answer: success unless shareError is set.
  std::optional<vh::AuthError> shareError;
  std::vector<std::string> sharedPictures;
  void SharePic(const std::string& picPath, vh::SocialShareType, vh::ShareSuccessFunc success, vh::AuthFailFunc fail) override {
    sharedPictures.push_back(picPath);
    if (shareError) {
      if (fail) fail(*shareError);
    } else if (success) {
      success();
    }
  }
  bool LoginAvailable(const std::string& type) override {
    return std::find(loginsAvailable.begin(), loginsAvailable.end(), type) != loginsAvailable.end();
  }
  std::string GetLoginType() override { return loginType; }

 private:
  // Needs a non-empty queue. The entry is moved out and erased before its callback runs, so a
  // callback that buys again appends to pending without disturbing the purchase being answered.
  PendingBuy TakeOldest() {
    PendingBuy buy = std::move(pending.front());
    pending.erase(pending.begin());
    return buy;
  }
};

}  // namespace vhtest
