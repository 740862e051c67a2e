/*
 * Inverts the dialogs' word lists into a map from text id to object names, then writes it as two
 * texts that run in step: line n of one holds an id, line n of the other the names using it.
 */
#include "scene/bubble/DialogIdPrinter.h"

#include <map>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/log/Debug.h"
#include "scene/bubble/ActorDialog.h"

namespace vh {

bool DialogIdPrinter::PrintDialogId(const engine::GameObject* root, const std::filesystem::path& folder) {
  if (!root) return false;
  std::map<int, std::vector<std::string>> users;
  // An object that lists an id twice is named twice on that id's line.
  for (const ActorDialog* dialog : root->GetComponentsInChildren<ActorDialog>(true))
    for (int id : dialog->Words) users[id].push_back(dialog->gameObject()->name());
  std::string ids;
  std::string names;
  for (const auto& [id, objects] : users) {
    ids += std::to_string(id) + "\r\n";
    for (const std::string& name : objects) names += name + " ";
    names += "\r\n";
  }
  bool written = true;
  for (const auto& [file, text] : {std::pair{kTextIdFile, &ids}, std::pair{kActorNameFile, &names}}) {
    // A failed file does not stop the loop, so the other one is still tried.
    if (engine::files::WriteAtomic(folder / file, *text)) continue;
    engine::Debug::LogError(std::string("PrintDialogId could not write ") + file);
    written = false;
  }
  return written;
}

}  // namespace vh
