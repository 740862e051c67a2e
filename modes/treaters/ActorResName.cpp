/*
 * Sorts asset names into body-part slots by comparing the part's text with each BodyPartName in
 * lower case.
 */
#include "modes/treaters/ActorResName.h"

#include "platform/text/AsciiText.h"

namespace vh {

void ActorResName::AddPart(const std::string& resName, const std::string& part) {
  const std::string lower = engine::text::AsciiLower(part);
  for (int i = 0; i < ActorBase::kBodyPartCount; ++i) {
    const std::string name = engine::text::AsciiLower(ActorBase::BodyPartNameText(static_cast<ActorBase::BodyPartName>(i)));
    if (name == lower) {
      ResNames[static_cast<std::size_t>(i)] = resName;
      return;
    }
  }
  // Reached when no part matched, as for cat2 with its empty part. A later name for the same slot
  // replaces the earlier one.
  ResNames[static_cast<std::size_t>(ActorBase::BodyPartName::Body)] = resName;
}

}  // namespace vh
