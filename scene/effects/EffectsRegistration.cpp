/*
 * Makes the effect components known to the registry under text names. TextureLine alone also lists
 * fields, pairing each name with its member.
 */
#include "scene/effects/EffectsRegistration.h"

#include "platform/reflect/Registry.h"
#include "scene/effects/DecreaseEffect.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/effects/RadarEffect.h"
#include "scene/effects/TextureLine.h"

namespace vh {

void RegisterSceneEffectsComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<HintKeyEffect>("HintKeyEffect");
  registry.Register<RadarEffect>("RadarEffect");
  // The field names are strings apart from the members, so renaming a member leaves its registered
  // name unchanged.
  registry.Register<TextureLine>("TextureLine", {Field("Target", &TextureLine::Target),
                                                 Field("TextureOffsetSpeed", &TextureLine::TextureOffsetSpeed),
                                                 Field("Tile", &TextureLine::Tile), Field("Width", &TextureLine::Width)});
  registry.Register<DecreaseEffect>("DecreaseEffect");
}

}  // namespace vh
