/*
 * Ties the tutorial's components, their fields and its explanation window to the names they are
 * registered under.
 */
#include "home/guide/GuideRegistration.h"

#include "home/guide/HomeBlockGuide.h"
#include "home/guide/HomeMarkGuide.h"
#include "platform/reflect/Registry.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {
namespace {

// The explanation of the variant choice; its template holds everything it shows.
class HomeMarkSelectGuideWindow : public WindowBase {};

}  // namespace

void RegisterHomeGuideComponents(engine::Registry& registry) {
  using engine::Field;
  // All fields but GuideMark are inherited from HomeBlock and still have to be listed here by
  // hand.
  registry.Register<HomeBlockGuide>(
      "HomeBlockGuide",
      {Field("UnlockPoint", &HomeBlockGuide::UnlockPoint), Field("RequireLevel", &HomeBlockGuide::RequireLevel),
       Field("TextId", &HomeBlockGuide::TextId), Field("LockColor", &HomeBlockGuide::LockColor),
       Field("UnlockTime", &HomeBlockGuide::UnlockTime), Field("HideOnActive", &HomeBlockGuide::HideOnActive),
       Field("PreUnlockBlock", &HomeBlockGuide::PreUnlockBlock), Field("GuideMark", &HomeBlockGuide::GuideMark)});
  // GuideEnd is left out of the list: HomeBlockGuide subscribes to it in code when it is
  // initialised.
  registry.Register<HomeMarkGuide>(
      "HomeMarkGuide", {Field("UnlockPoint", &HomeMarkGuide::UnlockPoint), Field("TemplateItems", &HomeMarkGuide::TemplateItems),
                        Field("UnlockGold", &HomeMarkGuide::UnlockGold), Field("DamageImage", &HomeMarkGuide::DamageImage),
                        Field("MarkUnlockTime", &HomeMarkGuide::MarkUnlockTime)});
  // Uses the same constant with which HomeMarkGuide opens the window, so the registered and the
  // requested name cannot drift apart.
  RegisterWindow<HomeMarkSelectGuideWindow>(registry, kSelectGuideWindow);
}

}  // namespace vh
