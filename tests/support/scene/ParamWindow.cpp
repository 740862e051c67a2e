/*
 * OnCreated adds each window's name and parameters to one static list, which Last and Names read.
 * The list lasts as long as the process, so a test that needs a fresh start has to clear Opened()
 * first.
 */
#include "tests/support/scene/ParamWindow.h"

#include "platform/object/GameObject.h"

namespace vhtest {

std::vector<ParamWindow::Opening>& ParamWindow::Opened() {
  static std::vector<Opening> opened;
  return opened;
}

const vh::WindowParams* ParamWindow::Last(const std::string& name) {
  // Searched from the newest entry back. The pointer returned goes into the vector, so a later
  // opening can invalidate it.
  for (auto it = Opened().rbegin(); it != Opened().rend(); ++it)
    if (it->first == name) return &it->second;
  return nullptr;
}

std::vector<std::string> ParamWindow::Names() {
  std::vector<std::string> names;
  for (const Opening& opening : Opened()) names.push_back(opening.first);
  return names;
}

bool ParamWindow::OnCreated(const vh::WindowParams& param) {
  std::string name = gameObject()->name();
  const std::string clone = "(Clone)";
  // "Shop(Clone)" has 11 characters and loses the last 7, leaving "Shop".
  if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
    name.resize(name.size() - clone.size());
  Opened().emplace_back(name, param);
  return true;
}

void RegisterParamWindow(engine::Registry& registry) { registry.Register<ParamWindow>(ParamWindow::kTypeName); }

std::string ParamWindowJson(const std::string& name) {
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": "ParamWindow"}]})";
}

}  // namespace vhtest
