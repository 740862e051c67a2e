/*
 * Collects functions that open script API areas and runs them on a new domain, the script
 * manager's own area first and the added ones in the order they came.
 */
#include "core/script/bindings/GameBindings.h"

#include <algorithm>
#include <vector>

namespace vh {
namespace {
// A function-local static is built on first use, so an opener can be added at any point of
// start-up.
std::vector<GameBindingOpener>& Openers() {
  static std::vector<GameBindingOpener> openers;
  return openers;
}
}  // namespace

void AddGameBindingOpener(GameBindingOpener open) {
  auto& openers = Openers();
  if (open && std::find(openers.begin(), openers.end(), open) == openers.end()) openers.push_back(open);
}

void OpenGameBindings(engine::LuaDomain& domain) {
  OpenScriptManagerBinding(domain);
  for (GameBindingOpener open : Openers()) open(domain);
}

}  // namespace vh
