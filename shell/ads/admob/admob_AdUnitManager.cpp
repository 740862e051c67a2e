/*
 * Starts the mobile-ads SDK and builds its advert units. Initial only begins the start-up and
 * returns; OnSdkInitialized later reports success and then calls BeginUpdateAdUnit. NewAdUnit
 * makes a unit by type and hands it a function that leads back to CreateAdRequest, so the units
 * share the same request settings.
 */
#include "shell/ads/admob/admob_AdUnitManager.h"

#include "core/events/ActionDispatcher.h"
#include "platform/ads/MediationTestSuite.h"
#include "platform/ads/MobileAds.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "shell/ads/admob/admob_InterstitialAdUnit.h"
#include "shell/ads/admob/admob_RewardedAdUnit.h"
#include "shell/ads/units/NoReadyAdUnit.h"

namespace vh::ads {

bool admob_AdUnitManager::SupportPlatform() const {
  const engine::RuntimePlatform platform = engine::Application::platform();
  return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}

bool admob_AdUnitManager::Initial(const std::string& userId, IAdvertiserCallback* cb, const AdvertisementSetting& adSetting) {
  // When the base class refuses, the SDK is left untouched.
  if (!AdUnitManager::Initial(userId, cb, adSetting)) return false;
  engine::MobileAds::SetiOSAppPauseOnBackground(true);
  // The completion comes on an SDK thread: it only posts, and the task finds the advertiser
  // only while it lives.
  ActionDispatcher::GetSingleton();
  engine::MobileAds::Initialize([self = engine::Ref<admob_AdUnitManager>(this)] {
    ActionDispatcher::PostTask([self] {
      if (admob_AdUnitManager* advertiser = self.get()) advertiser->OnSdkInitialized();
    });
  });
  return true;
}

void admob_AdUnitManager::OnSdkInitialized() {
  engine::Debug::Log(kAdmobInitialLog);
  if (IAdvertiserCallback* callback = AdCallback()) callback->OnInitial(true, "");
  BeginUpdateAdUnit();
}

std::shared_ptr<AdUnitBase> admob_AdUnitManager::NewAdUnit(int type, int id) {
  const std::string codeId = GetCodeId(type, id);
  // The code id is tested before the type: an empty one gives a placeholder even for type 2, while
  // type 2 with a code id gives null.
  if (codeId.empty()) return std::make_shared<NoReadyAdUnit>();
  std::shared_ptr<AdUnitBase> unit;
  if (type == 1) unit = std::make_shared<admob_InterstitialAdUnit>();
  else if (type == 0) unit = std::make_shared<admob_RewardedAdUnit>();
  else return nullptr;
  // A Ref instead of a bare this lets a unit outlive the advertiser; it then gets a plain request.
  const engine::Ref<admob_AdUnitManager> self(this);
  AdmobAdUnit::CreateAdRequestFunc createRequest = [self] {
    const admob_AdUnitManager* advertiser = self.get();
    return advertiser ? advertiser->CreateAdRequest() : engine::AdRequest{};
  };
  // The first parameter must have exactly the type CreateAdRequestFunc. A bare lambda would be
  // held under its own closure type, and the any_cast in AdmobAdUnit::Initial would not find it.
  unit->Initial(this, KeptUserId(), codeId, type, id, {createRequest});
  return unit;
}

engine::AdRequest admob_AdUnitManager::CreateAdRequest() const {
  engine::AdRequest::Builder builder;
  builder.TagForChildDirectedTreatment(false).AddExtra("color_bg", "000000");
  if (AdSetting())
    for (const std::string& device : AdSetting()->TestDevice) builder.AddTestDevice(device);
  return builder.Build();
}

void admob_AdUnitManager::MediationTestSuite_init() const {
  // The request is set before Show, so the suite opens with the same test devices as the units.
  engine::MediationTestSuite::SetAdRequest(CreateAdRequest());
  engine::MediationTestSuite::Show();
}

void admob_AdUnitManager::InitialCustomEvent() {
  if (GADCustomEvent::CustomEventAdapter* adapter = CustomEventAdapter.get()) adapter->Initial();
}

}  // namespace vh::ads
