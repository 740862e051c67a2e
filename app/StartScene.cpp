/*
 * Fills the default component registry with the engine's and the game's types, then reads a scene
 * file, parses it against that registry and instantiates the result. LoadStartScene drives the
 * sequence, and RegisterGameComponents supplies its first step by calling the modules'
 * registration functions one after another. That step also makes a few Install calls that do not
 * take the registry, among them the one for the asset resolver. A failure to read, parse or
 * instantiate gives false, on which RunGame returns 1 without entering the frame loop.
 */
#include "app/StartScene.h"

#include "core/config/ConfigManager.h"
#include "core/config/TableRegistration.h"
#include "core/events/GameFollow.h"
#include "core/log/LogManager.h"
#include "core/net/GameServer.h"
#include "core/net/HttpManager.h"
#include "core/resources/ResourceBundleRegistration.h"
#include "core/script/ScriptRegistration.h"
#include "core/startup/ProcedureRegistration.h"
#include "core/startup/StartupRegistration.h"
#include "core/switch/SwitchRegistration.h"
#include "core/util/UtilRegistration.h"
#include "home/setup/HomeRegistration.h"
#include "modes/daynight/DayNightRegistration.h"
#include "modes/adventure/AdventureRegistration.h"
#include "modes/passthrough/PassThroughRegistration.h"
#include "modes/runs/RunsRegistration.h"
#include "modes/survival/SurvivalRegistration.h"
#include "modes/volume/VolumeRegistration.h"
#include "modes/text/TextRegistration.h"
#include "modes/puzzles/PuzzlesRegistration.h"
#include "modes/endless/EndlessRegistration.h"
#include "modes/difference/DifferenceRegistration.h"
#include "modes/timed/TimedRegistration.h"
#include "modes/treaters/TreatersRegistration.h"
#include "modes/windows/ModeWindowsRegistration.h"
#include "platform/assets/BundleAssetResolver.h"
#include "platform/builtins/AnimRegistration.h"
#include "platform/builtins/AudioRegistration.h"
#include "platform/builtins/TweenRegistration.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "platform/ui/UiRegistration.h"
#include "player/data/PlayerRegistration.h"
#include "player/myself/MyselfRegistration.h"
#include "player/windows/PlayerWindowsRegistration.h"
#include "player/shop/ShopRegistration.h"
#if VH_DEBUG_TOOLS
#include "player/shopdebug/ShopDebugRegistration.h"
#include "player/profiledebug/ProfileDebugPanel.h"
#endif
#include "player/displays/DisplaysRegistration.h"
#include "player/levelaward/LevelAwardRegistration.h"
#include "player/gifts/GiftsRegistration.h"
#include "player/sign/SignRegistration.h"
#include "player/spin/SpinRegistration.h"
#include "player/mail/MailRegistration.h"
#include "player/profile/ProfileRegistration.h"
#include "player/rank/RankRegistration.h"
#include "scene/actor/ActorRegistration.h"
#include "scene/bubble/BubbleRegistration.h"
#include "scene/interlude/InterludeRegistration.h"
#include "scene/loading/SceneRegistration.h"
#include "scene/logic/LogicRegistration.h"
#include "scene/motion/MotionRegistration.h"
#include "scene/root/RootRegistration.h"
#include "scene/effects/EffectsRegistration.h"
#include "scene/hud/HudRegistration.h"
#include "scene/tips/TipsRegistration.h"
#include "selection/achievement/AchievementRegistration.h"
#include "selection/award/AwardRegistration.h"
#include "selection/entry/EntryRegistration.h"
#include "selection/ghost/GhostRegistration.h"
#include "selection/modeentry/ModeEntryRegistration.h"
#include "selection/playermade/PlayerMadeRegistration.h"
#include "selection/profileachievements/ProfileAchievements.h"
#include "selection/result/ResultRegistration.h"
#include "selection/selector/SelectorRegistration.h"
#include "selection/tower/TowerRegistration.h"
#include "selection/widgets/WidgetsRegistration.h"
#include "shell/ads/AdsRegistration.h"
#include "shell/auth/AuthRegistration.h"
#if defined(VH_DEBUG_TOOLS)
#include "shell/debug/DebugRegistration.h"
#endif
#include "shell/follow/FollowRegistration.h"
#include "shell/mainwindow/MainWindowRegistration.h"
#include "shell/opening/OpeningRegistration.h"
#include "shell/notification/NotificationRegistration.h"
#include "shell/permission/PermissionRegistration.h"
#include "shell/playtime/PlayTimeRegistration.h"
#include "shell/setup/SetupRegistration.h"
#include "ui/activity/ActivityRegistration.h"
#include "ui/effects/EffectsRegistration.h"
#include "ui/input/InputRegistration.h"
#include "ui/screen/ScreenRegistration.h"
#include "ui/servicewindows/ServiceWindowsRegistration.h"
#include "ui/script/UiScriptRegistration.h"
#include "ui/sound/SoundRegistration.h"
#include "ui/startup/UiStartupRegistration.h"
#include "ui/text/TextRegistration.h"
#include "ui/views/ViewsRegistration.h"
#include "ui/windows/WindowRegistration.h"

namespace vh::app {
namespace {

// Components of the start scene whose modules have no registration function of their own yet.
void RegisterServiceComponents(engine::Registry& registry) {
  // Each entry ties a C++ type to the text name it is registered under. The first three are
  // registered by name alone, with no fields listed.
  registry.Register<GameFollow>("GameFollow");
  registry.Register<ConfigManager>("ConfigManager");
  registry.Register<HttpManager>("HttpManager");
  // Each field pairs a text name with a pointer to the member. The compiler checks the pointer but
  // not the text, so renaming a member forces a change to the pointer while the string keeps its
  // old spelling. Scene data that uses these names depends on the strings, so they should change
  // only together with that data.
  registry.Register<GameServer>("GameServer", {engine::Field("Offline", &GameServer::Offline),
                                               engine::Field("Compression", &GameServer::Compression),
                                               engine::Field("GlobalUrl", &GameServer::GlobalUrl),
                                               engine::Field("Router_Login", &GameServer::Router_Login),
                                               engine::Field("Router_UpdatePlayerData", &GameServer::Router_UpdatePlayerData),
                                               engine::Field("Router_LoadPlayerData", &GameServer::Router_LoadPlayerData),
                                               engine::Field("Router_LoadRank", &GameServer::Router_LoadRank),
                                               engine::Field("Router_GetRankRefreshInfo", &GameServer::Router_GetRankRefreshInfo),
                                               engine::Field("Router_GetWeekRankAward", &GameServer::Router_GetWeekRankAward),
                                               engine::Field("Router_GetSvrTime", &GameServer::Router_GetSvrTime),
                                               engine::Field("Router_Mail", &GameServer::Router_Mail),
                                               engine::Field("Router_Like", &GameServer::Router_Like),
                                               engine::Field("Router_Pay", &GameServer::Router_Pay),
                                               engine::Field("Timeout", &GameServer::Timeout)});
  // The two switches are listed as fields in the same way as the server's settings, so a new
  // setting has to be added here as well as to the class.
  registry.Register<LogManager>("LogManager", {engine::Field("UseNetLog", &LogManager::UseNetLog),
                                               engine::Field("UseFileLog", &LogManager::UseFileLog)});
}

}  // namespace

// A new module needs both its include above and its call here, before LoadStartScene parses
// anything. The types go into the registry passed in, but the Install calls take no registry, so
// calling this with a separate registry does not keep their effects apart. Nothing here guards
// against a second call: it would repeat each registration and each install.
void RegisterGameComponents(engine::Registry& registry) {
  engine::RegisterUiComponents(registry);
  engine::RegisterTweenComponents(registry);
  engine::RegisterAnimComponents(registry);
  engine::RegisterAudioComponents(registry);
  RegisterStartupComponents(registry);
  RegisterProcedureComponents(registry);
  RegisterSwitchComponents(registry);
  RegisterResourceBundleComponents(registry);
  RegisterTableComponents(registry);
  RegisterUtilComponents(registry);
  RegisterScriptComponents(registry);
  // This one is the local function above, which covers the service types; the calls around it come
  // from the modules' own headers.
  RegisterServiceComponents(registry);
  RegisterUiScreenComponents(registry);
  RegisterUiTextComponents(registry);
  RegisterUiInputComponents(registry);
  RegisterUiEffectsComponents(registry);
  RegisterUiSoundComponents(registry);
  RegisterUiViewsComponents(registry);
  RegisterUiWindowComponents(registry);
  RegisterUiScriptComponents(registry);
  RegisterUiServiceWindowsComponents(registry);
  RegisterUiStartupComponents(registry);
  RegisterUiActivityComponents(registry);
  RegisterSceneComponents(registry);
  RegisterSceneActorComponents(registry);
  RegisterSceneRootComponents(registry);
  RegisterSceneBubbleComponents(registry);
  RegisterSceneMotionComponents(registry);
  RegisterSceneInterludeComponents(registry);
  RegisterSceneTipsComponents(registry);
  RegisterSceneHudComponents(registry);
  RegisterSceneEffectsComponents(registry);
  RegisterSceneLogicComponents(registry);
  RegisterModeWindowComponents(registry);
  RegisterTimedLogicComponents(registry);
  RegisterTreaterComponents(registry);
  RegisterDayNightComponents(registry);
  RegisterRunsComponents(registry);
  RegisterSurvivalComponents(registry);
  RegisterPassThroughComponents(registry);
  RegisterVolumeComponents(registry);
  RegisterAdventureComponents(registry);
  // A different function from RegisterUiTextComponents above, and both calls are needed. The
  // includes likewise hold two headers named TextRegistration.h, one under modes/text and one
  // under ui/text, so the folder in the path matters.
  RegisterTextComponents(registry);
  RegisterPuzzlesComponents(registry);
  RegisterEndlessComponents(registry);
  RegisterDifferenceComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterMyselfComponents(registry);
  RegisterPlayerWindowsComponents(registry);
  RegisterShopComponents(registry);
#if VH_DEBUG_TOOLS
  // The shop debug include at the top stands under the same condition as these two calls, so the
  // include and the calls have to change together.
  RegisterShopDebugComponents(registry);
  InstallShopDebugTools();
#endif
  RegisterLevelAwardComponents(registry);
  RegisterPlayerDisplaysComponents(registry);
  RegisterGiftsComponents(registry);
  RegisterSignComponents(registry);
  RegisterSpinComponents(registry);
  RegisterMailComponents(registry);
  RegisterProfileComponents(registry);
  RegisterRankComponents(registry);
#if VH_DEBUG_TOOLS
  // Declared by a header that is included under the same condition, so this call cannot move
  // outside the block.
  InstallProfileDebugTools();
#endif
  RegisterAchievementComponents(registry);
  // Unlike its neighbours, this call is not handed the registry. It is made in all builds, whereas
  // the two debug installs depend on VH_DEBUG_TOOLS.
  InstallProfileAchievements();
  RegisterGhostComponents(registry);
  RegisterAwardComponents(registry);
  RegisterSelectionWidgetsComponents(registry);
  RegisterEntryComponents(registry);
  RegisterModeEntryComponents(registry);
  RegisterPlayerMadeComponents(registry);
  RegisterTowerComponents(registry);
  RegisterSelectorComponents(registry);
  RegisterResultComponents(registry);
  RegisterHomeComponents(registry);
  RegisterAuthComponents(registry);
  RegisterShellFollowComponents(registry);
  RegisterOpeningComponents(registry);
  RegisterMainWindowComponents(registry);
  RegisterPermissionComponents(registry);
  RegisterNotificationComponents(registry);
  RegisterPlayTimeComponents(registry);
  RegisterSetupComponents(registry);
#if defined(VH_DEBUG_TOOLS)
  RegisterDebugComponents(registry);
#endif
  // The ads module keeps its registration function in a namespace of its own, hence the qualifier.
  ads::RegisterAdsComponents(registry);
  // Installed here so that the resolver is in place before LoadStartScene parses and instantiates
  // the scene. It is global and outlives this call: RunGame clears it with
  // SetAssetResolver(nullptr) once the world has gone down.
  engine::BundleAssetResolver::Install();
}

// RunGame calls this after it has made the runtime and registered the startup services, and starts
// --play only when the answer is true. A false answer does not undo the registrations or the
// installed resolver. RunGame's scope exits, set up before the call, remove the providers and the
// resolver on that path too.
bool LoadStartScene(const std::string& path) {
  engine::Registry& registry = engine::Registry::Default();
  // Has to come before Parse, which is handed this registry to read the scene with. It also runs
  // before the file is read, so even a missing file leaves the registry filled.
  RegisterGameComponents(registry);

  auto text = engine::files::ReadAll(path);
  if (!text) {
    engine::Debug::LogError("Cannot read the start scene " + path);
    return false;
  }
  // The template's name is fixed, whichever path --scene gave; the path itself appears only in the
  // log messages. Parse gets the text by dereferencing, which is why the read is checked first.
  auto scene = engine::Template::Parse("startscene", *text, registry);
  if (!scene) {
    engine::Debug::LogError("The start scene " + path + " is not a valid scene file.");
    return false;
  }
  // Only success is reported: the pointer is compared with null and not kept, so a caller that
  // needs the created object has to find it by other means.
  return engine::Instantiate(*scene) != nullptr;
}

}  // namespace vh::app
