/*
 * Tells the registry about the player-made scenes window and its list cell, pairing each field
 * name with the member it belongs to.
 */
#include "selection/playermade/PlayerMadeRegistration.h"

#include "platform/reflect/Registry.h"

#include "selection/playermade/PlayerMakerItem.h"
#include "selection/playermade/PlayerMakerWindow.h"
#include "selection/widgets/WindowFields.h"

namespace vh {

// The names are strings, so the compiler checks only the member pointers: a renamed member needs
// its string looked at by hand. The window's list passes through WindowFields, while the cell's is
// given as it is. The cell's private state, such as its index and row, is left out because Initial
// sets it at run time.
void RegisterPlayerMadeComponents(engine::Registry& registry) {
  using engine::Field;
  using W = PlayerMakerWindow;
  registry.Register<W>(W::kWindowName,
                       WindowFields<W>({Field("PlayerMakerList", &W::PlayerMakerList), Field("PlayerMakerContent", &W::PlayerMakerContent),
                                        Field("initOnStart", &W::initOnStart), Field("BgSprite", &W::BgSprite),
                                        Field("BackButton", &W::BackButton), Field("SubmitButton", &W::SubmitButton),
                                        Field("CachedTime", &W::CachedTime)}));
  using I = PlayerMakerItem;
  registry.Register<I>(I::kTemplateName,
                       {Field("SceneName", &I::SceneName), Field("AuthorName", &I::AuthorName), Field("LikeStatus", &I::LikeStatus),
                        Field("Progress", &I::Progress), Field("LikeNum", &I::LikeNum), Field("SteaminaCount", &I::SteaminaCount),
                        Field("PlayerMakeImage", &I::PlayerMakeImage), Field("LikeButton", &I::LikeButton),
                        Field("LikeButtonImage", &I::LikeButtonImage)});
}

}  // namespace vh
