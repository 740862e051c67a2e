/*
 * Offers two boxes whose opened state is a nonzero integer preference under keys chosen by the
 * opener. A silver click goes straight to Book, a gold click only after an advert. Book checks the
 * package, stores the flag, disables the button and calls the pipeline, whose end leads to
 * AwardsFinished.
 */
#include "player/gifts/GoldSilverWindow.h"

#include "core/switch/ServiceProvider.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "player/award/IAwardPipeline.h"
#include "player/gifts/RewardedAdvert.h"

namespace vh {

// A key never stored reads as 0, a closed box. Being static, it also lets CoinGuideIcon ask
// without a window.
bool GoldSilverWindow::IsClaimed(const std::string& key) { return engine::PlayerPrefs::GetInt(key, 0) != 0; }

bool GoldSilverWindow::OnCreated(const WindowParams& param) {
  const auto* goldKey = ParamAt<std::string>(param, 0);
  const auto* silverKey = ParamAt<std::string>(param, 1);
  const auto* goldPackage = ParamAt<std::string>(param, 2);
  const auto* silverPackage = ParamAt<std::string>(param, 3);
  // All four strings are required, and the check comes before any member is set or handler added.
  if (!goldKey || !silverKey || !goldPackage || !silverPackage) return false;
  GoldKeyName = *goldKey;
  SilverKeyName = *silverKey;
  GoldPackageId = *goldPackage;
  SilverPackageId = *silverPackage;
  mFunc = ParamCallbackAt<Action>(param, 4);
  if (Btn_Gold) {
    Btn_Gold->SetInteractable(!IsClaimed(GoldKeyName));
    Btn_Gold->onClick().Add(engine::Callback<void()>::Bind(this, &GoldSilverWindow::OnGlodTraureClick));
  }
  if (Btn_Sliver) {
    Btn_Sliver->SetInteractable(!IsClaimed(SilverKeyName));
    Btn_Sliver->onClick().Add(engine::Callback<void()>::Bind(this, &GoldSilverWindow::OnSilverTraureClick));
  }
  return true;
}

void GoldSilverWindow::OnGlodTraureClick() {
  if (IsClaimed(GoldKeyName)) return;
  // Nothing is marked until the advert is given, so an advert broken off leaves the gold box
  // closed and its button usable.
  PlayRewardedAdvert(this, FollowWatchAdType::GoldTreaureBox, [this] {
    Book(GoldKeyName, GoldPackageId, ResChangeLocation::GoldBoxAward, Btn_Gold.get());
  });
}

void GoldSilverWindow::OnSilverTraureClick() {
  if (IsClaimed(SilverKeyName)) return;
  Book(SilverKeyName, SilverPackageId, ResChangeLocation::SliverBoxAward, Btn_Sliver.get());
}

void GoldSilverWindow::Book(const std::string& key, const std::string& packageId, ResChangeLocation place,
                            engine::Button* button) {
  IAwardPipeline* pipeline = ServiceProvider<IAwardPipeline>::Get();
  if (!pipeline || !pipeline->GetAwardListByPackageId(packageId)) {
    // An unknown package books nothing: the box stays closed.
    engine::Debug::LogError("Treasure box package not found: " + packageId);
    return;
  }
  // The box is marked as it is handed over: the pipeline books the whole package at once, so
  // a close or a kill while its popups show never opens it twice.
  engine::PlayerPrefs::SetInt(key, 1);
  // Saved at once, before the award is handed over, so the flag does not wait for a later save.
  engine::PlayerPrefs::Save();
  if (button) button->SetInteractable(false);
  pipeline->ShowAndAddAwardToPlayerDataByPackageId(packageId, place, Action::Bind(this, &GoldSilverWindow::AwardsFinished),
                                                   1, true);
}

void GoldSilverWindow::AwardsFinished() {
  // The opener's callback runs after each award and again in OnClosed, so it must bear repeated
  // calls; CoinGuideIcon's does, as it only sets the icon from the stored flags.
  mFunc();
  // With just one box opened the window stays for the other.
  if (IsClaimed(GoldKeyName) && IsClaimed(SilverKeyName)) engine::Destroy(gameObject());
}

void GoldSilverWindow::OnClosed() { mFunc(); }

}  // namespace vh
