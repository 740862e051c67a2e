/*
 * Publishes the advertising classes to the engine's registry under fixed text names, with the
 * fields that can be filled from outside, and then installs the advertisement manager as the
 * provider behind the core's advert interface. One function does all of it and keeps no state of
 * its own. The manager itself is looked up only when the installed function is called.
 */
#include "shell/ads/AdsRegistration.h"

#include "core/advert/AdvertisementManager.h"
#include "platform/reflect/Registry.h"
#include "shell/ads/AdvertisementManager.h"
#include "shell/ads/admob/admob.h"
#include "shell/ads/admob/admob_AdUnitManager.h"
#include "shell/ads/customevent/CustomEventAdapter.h"
#include "shell/ads/editor/EditorAdvertiser.h"
#include "shell/ads/editor/EditorAdvertiserWindow.h"
#include "shell/ads/mainland/ChuanShanJia_CustomEvent.h"
#include "shell/ads/mainland/chuanshanjia.h"
#include "shell/ads/mainland/chuanshanjia_cn.h"
#include "shell/ads/mainland/chuanshanjia_ios_cn.h"
#include "shell/ads/mainland/upltv.h"
#include "shell/ads/units/AdmobDebugWindow.h"
#include "ui/windows/RegisterWindow.h"

namespace vh::ads {
namespace {
using engine::Field;
}  // namespace

void RegisterAdsComponents(engine::Registry& registry) {
  // Only the two names are listed as fields; the asset pointer is left out because
  // TextResource::Get fills it at run time. The record is the type of the manager's AdConfig
  // field, registered next.
  registry.RegisterRecord<TextResource>("TextResource", {Field("group", &TextResource::group), Field("name", &TextResource::name)});
  // In this namespace the bare name means vh::ads::AdvertisementManager, the component, and not
  // the core's vh::AdvertisementManager. Listing CloseTimeout lets a set value replace its default
  // of 300 seconds.
  registry.Register<AdvertisementManager>("AdvertisementManager", {Field("AdConfig", &AdvertisementManager::AdConfig),
                                                                   Field("CloseTimeout", &AdvertisementManager::CloseTimeout)});
  registry.Register<admob_AdUnitManager>("admob_AdUnitManager", {Field("Expire", &admob_AdUnitManager::Expire),
                                                                 Field("CustomEventAdapter", &admob_AdUnitManager::CustomEventAdapter)});
  registry.Register<admob>("admob");
  // The text name leaves out the C++ namespace, as it also does for CustomEventAdapter below.
  registry.Register<ChuanShanJia_Unity_CN::chuanshanjia>("chuanshanjia", {Field("Expire", &ChuanShanJia_Unity_CN::chuanshanjia::Expire)});
  registry.Register<chuanshanjia_cn>("chuanshanjia_cn", {Field("SdkAppName", &chuanshanjia_cn::SdkAppName),
                                                         Field("AppLogAppId", &chuanshanjia_cn::AppLogAppId),
                                                         Field("AppLogAppName", &chuanshanjia_cn::AppLogAppName),
                                                         Field("debug", &chuanshanjia_cn::debug)});
  registry.Register<chuanshanjia_ios_cn>("chuanshanjia_ios_cn");
  registry.Register<upltv>("upltv");
  registry.Register<EditorAdvertiser>("EditorAdvertiser", {Field("Expire", &EditorAdvertiser::Expire)});
  registry.Register<ChuanShanJia_CustomEvent>("ChuanShanJia_CustomEvent", {Field("Name", &ChuanShanJia_CustomEvent::Name),
                                                                           Field("iOSAppId", &ChuanShanJia_CustomEvent::iOSAppId),
                                                                           Field("AndroidAppId", &ChuanShanJia_CustomEvent::AndroidAppId),
                                                                           Field("iOSCodeId", &ChuanShanJia_CustomEvent::iOSCodeId),
                                                                           Field("AndroidCodeId", &ChuanShanJia_CustomEvent::AndroidCodeId)});
  registry.Register<GADCustomEvent::CustomEventAdapter>("CustomEventAdapter",
                                                        {Field("DebugLogWindow", &GADCustomEvent::CustomEventAdapter::DebugLogWindow)});
  RegisterWindow<EditorAdvertiserWindow>(registry, EditorAdvertiserWindow::kWindowName);
  RegisterWindow<AdmobDebugWindow>(registry, "AdmobDebugWindow", {Field("LogText", &AdmobDebugWindow::LogText)});
  // Passes a function instead of a pointer, so the singleton need not exist yet when registration
  // runs. The core interface is written with vh:: because the bare AdvertisementManager here names
  // the component class, which derives from that interface.
  ServiceProvider<vh::AdvertisementManager::IAdvertiser>::Install([] { return AdvertisementManager::GetSingleton(); });
}

}  // namespace vh::ads
