/*
 * Makes the scene root, its nested records and the components around it known to the registry
 * under string names, with the members that can be set by name. Records go in first, then Scene,
 * whose fields hold them, then the smaller components. Members filled while the scene runs, such
 * as a slot's actor or a found effect's callback, are left out. A new settable member needs its
 * own entry beside the others of its type.
 */
#include "scene/root/RootRegistration.h"

#include "scene/root/ActorSound.h"
#include "scene/root/ActorTag.h"
#include "scene/root/FoundKeyEffect.h"
#include "scene/root/ImgColorOnDayNight.h"
#include "scene/root/Scene.h"
#include "scene/root/SceneFarFarAway.h"
#include "scene/root/SceneFirstShowTV.h"
#include "scene/root/SwitchDayNight.h"

namespace vh {

void RegisterSceneRootComponents(engine::Registry& registry) {
  using engine::Field;
  using Sound = Scene::SceneSoundClips;
  // The record is named after the Scene field that holds it, SceneSound; the C++ type is
  // SceneSoundClips.
  registry.RegisterRecord<Sound>("Scene.SceneSound", {Field("BGM", &Sound::BGM), Field("BGM2", &Sound::BGM2),
                                                      Field("SceneClick", &Sound::SceneClick),
                                                      Field("KeyFindOut", &Sound::KeyFindOut), Field("Win", &Sound::Win)});
  using Effect = Scene::StartEffect;
  // The zoom of the background as play starts: a ScaleTime of 0 or less turns it off.
  registry.RegisterRecord<Effect>("Scene.SceneEffectOnStart", {Field("ScaleTime", &Effect::ScaleTime),
                                                              Field("ScaleFrom", &Effect::ScaleFrom),
                                                              Field("ScaleTo", &Effect::ScaleTo)});
  using Names = Scene::InterludeNames;
  // Two template names; an empty one means no interlude at that end.
  registry.RegisterRecord<Names>("Scene.SceneInterlude", {Field("Begin", &Names::Begin), Field("End", &Names::End)});
  // The scene's info, data and group name are not fields: they come through SceneInitial.
  registry.Register<Scene>(
      "Scene", {Field("Background", &Scene::Background), Field("KeyEffectCacheNode", &Scene::KeyEffectCacheNode),
                Field("ActorsNode", &Scene::ActorsNode), Field("SelectedActorsNode", &Scene::SelectedActorsNode),
                Field("FarNode", &Scene::FarNode), Field("DisableInputTimeOnStart", &Scene::DisableInputTimeOnStart),
                Field("UIRiseTime", &Scene::UIRiseTime), Field("EveryPlay", &Scene::EveryPlay),
                Field("SceneSound", &Scene::SceneSound), Field("SceneEffectOnStart", &Scene::SceneEffectOnStart),
                Field("PlayOnce", &Scene::PlayOnce), Field("SceneInterlude", &Scene::SceneInterlude),
                Field("LogicBackgroundNodes", &Scene::LogicBackgroundNodes),
                Field("LogicBackgroundColors", &Scene::LogicBackgroundColors), Field("StringParam", &Scene::StringParam),
                Field("HasTV", &Scene::HasTV), Field("ActorTreater", &Scene::ActorTreater),
                Field("KeyEffectObjectScale", &Scene::KeyEffectObjectScale)});
  registry.Register<SceneFarFarAway>("SceneFarFarAway",
                                     {Field("SceneRoot", &SceneFarFarAway::SceneRoot), Field("MoveRate", &SceneFarFarAway::MoveRate)});
  // Registered by name alone, with no fields to set.
  registry.Register<SceneFirstShowTV>("SceneFirstShowTV");
  registry.Register<FoundKeyEffect>("FoundKeyEffect", {Field("Ani", &FoundKeyEffect::Ani), Field("ScaleNode", &FoundKeyEffect::ScaleNode),
                                                       Field("AniName", &FoundKeyEffect::AniName)});
  // The scene and the sheet are not fields: they come through ActorTag::Initial.
  registry.Register<ActorTag>("ActorTag", {Field("RequireTag", &ActorTag::RequireTag), Field("Tag", &ActorTag::Tag)});
  registry.Register<ActorSound>("ActorSound", {Field("SceneRoot", &ActorSound::SceneRoot)});
  registry.Register<SwitchDayNight>("SwitchDayNight", {Field("SceneRoot", &SwitchDayNight::SceneRoot)});
  // TargetImage may stay unset, since Awake then takes the image on the same object.
  registry.Register<ImgColorOnDayNight>("ImgColorOnDayNight", {Field("DayColor", &ImgColorOnDayNight::DayColor),
                                                               Field("NightColor", &ImgColorOnDayNight::NightColor),
                                                               Field("TargetImage", &ImgColorOnDayNight::TargetImage)});
}

}  // namespace vh
