/*
 * Registers the flying-comment components and the five achievement components with their fields,
 * then installs the factory for the achievement listener. The factory is only stored here: the
 * tables are read and the listener is made when it is called.
 */
#include "selection/achievement/AchievementRegistration.h"

#include "core/startup/StartupFollows.h"
#include "platform/reflect/Registry.h"
#include "selection/achievement/AchievementFollow.h"
#include "selection/achievement/AchievementIcon.h"
#include "selection/achievement/AchievementItem.h"
#include "selection/achievement/AchievementShowWindow.h"
#include "selection/achievement/AchievementWindow.h"
#include "selection/barrage/BarrageManager.h"
#include "selection/barrage/BarrageRegistration.h"
#include "selection/widgets/WindowFields.h"

namespace vh {

namespace {

using engine::Field;

}  // namespace

void RegisterAchievementComponents(engine::Registry& registry) {
  RegisterBarrageComponents(registry);
  // The two window classes pass their lists through WindowFields, while the plain components hand
  // theirs over directly.
  registry.Register<AchievementShowWindow>(
      "AchievementShowWindow",
      WindowFields<AchievementShowWindow>({Field("ShowTime", &AchievementShowWindow::ShowTime), Field("Grid", &AchievementShowWindow::Grid)}));
  registry.Register<AchievementShowItem>("AchievementShowItem",
                                         {Field("SoundClip", &AchievementShowItem::SoundClip), Field("Icon", &AchievementShowItem::Icon),
                                          Field("TweenAlpha", &AchievementShowItem::TweenAlpha)});
  registry.Register<AchievementItem>("AchievementItem",
                                     {Field("HeadIcon", &AchievementItem::HeadIcon), Field("TitleText", &AchievementItem::TitleText),
                                      Field("DescText", &AchievementItem::DescText), Field("AchPointText", &AchievementItem::AchPointText)});
  using I = AchievementIcon;
  registry.Register<I>("AchievementIcon", {Field("Icon", &I::Icon), Field("LockImage", &I::LockImage), Field("Count", &I::Count),
                                           Field("ButtonText", &I::ButtonText), Field("ButtonTextColor", &I::ButtonTextColor),
                                           Field("Button", &I::Button), Field("ButtonColor", &I::ButtonColor)});
  using W = AchievementWindow;
  // Registered under the class's own constant, so the name has a single place to change.
  registry.Register<W>(W::kWindowName, WindowFields<W>({Field("IconGrid", &W::IconGrid), Field("AchGrid", &W::AchGrid),
                                                  Field("AchieveCount", &W::AchieveCount), Field("CloseButton", &W::CloseButton)}));
  // The listener has to be made by make_shared, because its toast callback relies on
  // weak_from_this.
  StartupFollows::Installed().MakeAchievementFollow = [] {
    auto follow = std::make_shared<AchievementFollow>();
    // Loads the templates and makes this listener the current one before anyone receives it.
    follow->Initial();
    // The manager is looked up when the factory runs; if there is none, AppendFollowTrigger
    // ignores the null.
    follow->AppendFollowTrigger(BarrageManager::GetSingleton());
    return follow;
  };
}

}  // namespace vh
