/*
 * Describes the two wardrobe components to the registry, pairing each component name and field
 * name with the C++ type or member it stands for. The names are plain strings that the compiler
 * can't check against the members, so renaming a member leaves its registered name as it was.
 */
#include "player/wardrobe/WardrobeRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/wardrobe/ProfileAvatarItem.h"
#include "player/wardrobe/ProfileAvatarNode.h"

namespace vh {

void RegisterWardrobeComponents(engine::Registry& registry) {
  using engine::Field;
  using I = ProfileAvatarItem;
  registry.Register<I>("ProfileAvatarItem",
                       {Field("Icon", &I::Icon), Field("NameTextId", &I::NameTextId), Field("Button", &I::Button),
                        Field("BackgroundButton", &I::BackgroundButton), Field("ButtonImage", &I::ButtonImage),
                        Field("ButtonText", &I::ButtonText), Field("ButtonADImage", &I::ButtonADImage),
                        Field("ButtonValue", &I::ButtonValue), Field("ButtonValueIcon", &I::ButtonValueIcon),
                        Field("NewItemText", &I::NewItemText), Field("BackgroundImage", &I::BackgroundImage),
                        Field("StateColors", &I::StateColors), Field("StateSprite", &I::StateSprite),
                        Field("UsedColor", &I::UsedColor)});
  using N = ProfileAvatarNode;
  // The delegates and private state are not listed. Private members start from their initialisers,
  // so the page opens on part type 1.
  registry.Register<N>("ProfileAvatarNode",
                       {Field("IconButton", &N::IconButton), Field("Grid", &N::Grid), Field("ScrollModifier", &N::ScrollModifier),
                        Field("ScrollModifierThreshold", &N::ScrollModifierThreshold),
                        Field("ScrollModifierItemCount", &N::ScrollModifierItemCount)});
}

}  // namespace vh
