/*
 * Describes the procedure components and the shared resource holder to the registry, each under a
 * text name with the members it exposes.
 */
#include "core/startup/ProcedureRegistration.h"

#include "core/startup/GameProcedure.h"
#include "core/startup/GlobalResHelper.h"
#include "core/startup/StartupProcedure.h"
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterProcedureComponents(engine::Registry& registry) {
  using engine::Field;
  // These two records are the types of the PropSprite and PropText fields listed for
  // GlobalResHelper below.
  registry.RegisterRecord<GamePropSprite>("GamePropSprite", {Field("Sprites", &GamePropSprite::Sprites)});
  registry.RegisterRecord<GamePropText>("GamePropText", {Field("TextIds", &GamePropText::TextIds)});
  registry.Register<GlobalResHelper>("GlobalResHelper", {Field("AudioClips", &GlobalResHelper::AudioClips),
                                                         Field("Sprites", &GlobalResHelper::Sprites),
                                                         Field("PropSprite", &GlobalResHelper::PropSprite),
                                                         Field("PropText", &GlobalResHelper::PropText)});
  // The empty list leaves out the public callbacks OnInitialFinished and OnDownloadConfigFinished,
  // so they have to be set from code.
  registry.Register<StartupProcedure>("StartupProcedure", {});
  registry.Register<GameProcedure>("GameProcedure", {});
}

}  // namespace vh
