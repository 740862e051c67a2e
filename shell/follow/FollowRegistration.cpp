/*
 * Installs the makers of three game-event listeners and registers the review and follow components
 * with the engine's registry. The makers create nothing here; a listener comes into being when its
 * maker is called.
 */
#include "shell/follow/FollowRegistration.h"

#include "core/startup/StartupFollows.h"
#include "platform/reflect/Registry.h"
#include "shell/follow/BIFollow.h"
#include "shell/follow/FollowManager.h"
#include "shell/follow/RequestReviewWindow.h"
#include "shell/follow/ReviewTrigerFollow.h"
#include "shell/follow/TTTrackerFollow.h"

namespace vh {

void RegisterShellFollowComponents(engine::Registry& registry) {
  using engine::Field;
  // Bound by reference so that the makers are stored in the object Installed returns and not in a
  // copy.
  StartupFollows& follows = StartupFollows::Installed();
  follows.MakeReviewTrigerFollow = [] { return std::make_shared<ReviewTrigerFollow>(); };
  follows.MakeBIFollow = [] { return std::make_shared<BIFollow>(); };
  follows.MakeTTTrackerFollow = [] { return std::make_shared<TTTrackerFollow>(); };
  // The strings are the names the registry knows; a C++ member can be renamed without touching the
  // string beside it.
  registry.Register<RequestReviewWindow>(
      "RequestReviewWindow", {Field("GoToGooglePlayButton", &RequestReviewWindow::GoToGooglePlayButton),
                              Field("CloseButton", &RequestReviewWindow::CloseButton),
                              Field("StoreUrl", &RequestReviewWindow::StoreUrl)});
  registry.Register<FollowManager>("FollowManager");
  registry.Register<FollowItem>(
      "FollowItem", {Field("Target", &FollowItem::Target), Field("FollowPosX", &FollowItem::FollowPosX),
                     Field("FollowPosY", &FollowItem::FollowPosY), Field("FollowPosZ", &FollowItem::FollowPosZ),
                     Field("FollowRotation", &FollowItem::FollowRotation), Field("FollowScale", &FollowItem::FollowScale),
                     Field("FollowUnscale", &FollowItem::FollowUnscale)});
}

}  // namespace vh
