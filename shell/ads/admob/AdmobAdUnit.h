#pragma once
// What both units of the mobile-ads advertiser share: the request function handed over by the
// advertiser, and the handling of the SDK's events. Every event comes on an SDK thread and is
// only posted to the main-thread queue; there it reaches the unit only while the unit lives.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "shell/ads/units/AdUnitBase.h"

namespace vh::ads {

class AdmobAdUnit : public AdUnitBase {
 public:
  using CreateAdRequestFunc = std::function<engine::AdRequest()>;

  void Initial(IAdInteractionListener* listener, const std::string& userId, const std::string& codeId, int type, int id,
               const Params& param) override;

 protected:
  // "rewarded" or "interstitial", as the log texts name the kind.
  explicit AdmobAdUnit(std::string kind) : mKind(std::move(kind)) {}

  engine::AdRequest NewRequest() const;
  const std::string& Kind() const { return mKind; }
  // A handler for an SDK event: it posts the work, which runs on the unit if it still lives.
  template <class Unit, class Base, class... Args>
  static std::function<void(Args...)> Posted(std::weak_ptr<Unit> unit, void (Base::*work)(Args...));

  void HandleLoaded();
  void HandleFailedToLoad(std::string message);
  void HandleOpening();
  void HandleClosed();
  // The earned reward of a rewarded advert, the leave of an interstitial.
  void HandleGiven(const char* log);

 private:
  static void Post(std::function<void()> task);

  std::string mKind;
  CreateAdRequestFunc mCreateAdRequestFunc;
};

template <class Unit, class Base, class... Args>
std::function<void(Args...)> AdmobAdUnit::Posted(std::weak_ptr<Unit> unit, void (Base::*work)(Args...)) {
  return [unit = std::move(unit), work](Args... args) {
    Post([unit, work, args...] {
      if (std::shared_ptr<Unit> live = unit.lock()) ((*live).*work)(args...);
    });
  };
}

}  // namespace vh::ads
