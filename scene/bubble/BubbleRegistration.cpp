/*
 * Enters the scene's bubble and talk components in the registry, each under a string name with a
 * list of named fields that point at its public members. The strings are separate from the C++
 * identifiers, so renaming a member does not change the name it is registered under.
 */
#include "scene/bubble/BubbleRegistration.h"

#include "platform/reflect/Registry.h"
#include "scene/bubble/ActorBubble.h"
#include "scene/bubble/ActorDialog.h"
#include "scene/bubble/BubbleDialog.h"
#include "scene/bubble/TalkGuideIcon.h"

namespace vh {

void RegisterSceneBubbleComponents(engine::Registry& registry) {
  using engine::Field;
  // Only the two references and the two fade times are listed; the state of a running bubble, such
  // as mNeedEndNow, is set by Show.
  registry.Register<BubbleDialog>("BubbleDialog", {Field("BubbleText", &BubbleDialog::BubbleText),
                                                   Field("Background", &BubbleDialog::Background),
                                                   Field("FadeInTime", &BubbleDialog::FadeInTime),
                                                   Field("FadeOutTime", &BubbleDialog::FadeOutTime)});
  registry.Register<ActorBubble>("ActorBubble", {Field("Sole", &ActorBubble::Sole)});
  registry.Register<ActorDialog>(
      "ActorDialog", {Field("WhenActorClick", &ActorDialog::WhenActorClick), Field("WhenIconClick", &ActorDialog::WhenIconClick),
                      Field("Random", &ActorDialog::Random), Field("BubbleAnchor", &ActorDialog::BubbleAnchor),
                      Field("Words", &ActorDialog::Words),
                      Field("OverrideActorDialogTime", &ActorDialog::OverrideActorDialogTime),
                      Field("ActorDialogTime", &ActorDialog::ActorDialogTime)});
  // The actor and scene references are not fields here, because ActorInitial fills them.
  registry.Register<TalkGuideIcon>("TalkGuideIcon", {Field("GuideIcon", &TalkGuideIcon::GuideIcon)});
}

}  // namespace vh
