#pragma once
// A developer aid: lists the text ids the actor dialogs under a scene use, and which dialog
// objects use each, in two UTF-8 files of a folder. Nothing in play calls it.
#include <filesystem>

#include "platform/object/GameObject.h"

namespace vh {

class DialogIdPrinter {
 public:
  static constexpr const char* kTextIdFile = "scene_textId.txt";
  static constexpr const char* kActorNameFile = "scene_actorName.txt";

  DialogIdPrinter() = delete;

  // False (logged) when a file cannot be written.
  [[nodiscard]] static bool PrintDialogId(const engine::GameObject* root, const std::filesystem::path& folder);
};

}  // namespace vh
