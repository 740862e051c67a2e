#pragma once
// The two treasure boxes of a scene's treasure actor: the silver box is free, the gold box
// needs a rewarded advert; each opens once, its stored preference key set to 1 when its award
// is handed over.
#include <string>

#include "core/events/ResChangeLocation.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class GoldSilverWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "GoldSilverWindow";
  static constexpr const char* kUIGroup = "threereward";

  engine::Ref<engine::Button> Btn_Gold;
  engine::Ref<engine::Button> Btn_Sliver;

  // [gold key, silver key, gold package id, silver package id, Action onChange]
  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override;

  void OnGlodTraureClick();
  void OnSilverTraureClick();

  static bool IsClaimed(const std::string& key);

 private:
  void Book(const std::string& key, const std::string& packageId, ResChangeLocation place, engine::Button* button);
  void AwardsFinished();

  std::string GoldKeyName;
  std::string SilverKeyName;
  std::string GoldPackageId;
  std::string SilverPackageId;
  Action mFunc;
};

}  // namespace vh
