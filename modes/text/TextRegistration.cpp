/*
 * Gives the registry the names and members through which the puzzle's records, components and
 * window can be filled from data. Members left out of these lists are run-time state that the
 * classes set themselves.
 */
#include "modes/text/TextRegistration.h"

#include "modes/text/NameTextIdTemplate.h"
#include "modes/text/SceneTextLogic.h"
#include "modes/text/SceneTextMark.h"
#include "modes/text/SceneTextWindow.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

void RegisterTextComponents(engine::Registry& registry) {
  using engine::Field;
  using Word = NameTextIdTemplate::NameTextId;
  registry.RegisterRecord<Word>("NameTextIdTemplate.NameTextId", {Field("Name", &Word::Name), Field("TextId", &Word::TextId)});
  registry.RegisterRecord<NameTextIdTemplate>("NameTextIdTemplate", {Field("NameTextIds", &NameTextIdTemplate::NameTextIds)});
  // Actor, TextId and ClassName are not listed because SceneTextMark::Initial fills them.
  registry.Register<SceneTextMark>("SceneTextMark", {Field("ImageNameList", &SceneTextMark::ImageNameList)});
  registry.Register<SceneTextLogic>(SceneTextLogic::kTypeName,
                                    {Field("isConsiderOrder", &SceneTextLogic::isConsiderOrder),
                                     Field("NameTextIdTemplate", &SceneTextLogic::NameTextIdTemplate),
                                     Field("SpritePreName", &SceneTextLogic::SpritePreName)});
  // The first two lists are read by slot index, entry 0 for slot 0. They may be shorter than
  // three, as SlotLoop checks their size. The other six fields are inherited, and a window
  // registered without them here would not have them filled.
  RegisterWindow<SceneTextWindow>(
      registry, SceneTextWindow::kWindowName,
      {Field("TagNameText", &SceneTextWindow::TagNameText), Field("TagNameTweenRPos", &SceneTextWindow::TagNameTweenRPos),
       Field("BGTweenPos", &SceneTextWindow::BGTweenPos), Field("TVIconTweenPos", &SceneTextWindow::TVIconTweenPos),
       Field("HintTweenPos", &SceneTextWindow::HintTweenPos), Field("FinishProgress", &SceneTextWindow::FinishProgress),
       Field("ProgressText", &SceneTextWindow::ProgressText), Field("BubbleNode", &SceneTextWindow::BubbleNode)});
}

}  // namespace vh
