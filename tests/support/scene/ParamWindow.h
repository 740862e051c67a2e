#pragma once
// A window that keeps the name (its template's) and parameters it was opened with, and a template of it for a
// test bundle. Register it once with RegisterParamWindow.
#include <string>
#include <utility>
#include <vector>

#include "platform/reflect/Registry.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowParams.h"

namespace vhtest {

class ParamWindow : public vh::WindowBase {
 public:
  static constexpr const char* kTypeName = "ParamWindow";
  using Opening = std::pair<std::string, vh::WindowParams>;

  static std::vector<Opening>& Opened();
  // The parameters of the last window of that name; null when none opened.
  static const vh::WindowParams* Last(const std::string& name);
  static std::vector<std::string> Names();

  bool OnCreated(const vh::WindowParams& param) override;
};

void RegisterParamWindow(engine::Registry& registry);
// The template text of a window of that name.
std::string ParamWindowJson(const std::string& name);

}  // namespace vhtest
