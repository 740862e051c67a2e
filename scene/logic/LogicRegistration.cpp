/*
 * Registers SceneLogic with the registry under its type name, with two flags as fields that a
 * scene template can set.
 */
#include "scene/logic/LogicRegistration.h"

#include "scene/logic/SceneLogic.h"

namespace vh {

void RegisterSceneLogicComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<SceneLogic>(SceneLogic::kTypeName, {Field("isConsiderOrder", &SceneLogic::isConsiderOrder),
                                                        Field("ShowHintFindoutButton", &SceneLogic::ShowHintFindoutButton)});
}

}  // namespace vh
