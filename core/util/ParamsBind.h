#pragma once
// A named set of editor-set values on a scene or UI object, for the scripts on that object;
// one object may carry several sets, which the script host finds by name.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

class ParamsBind : public engine::Component {
 public:
  std::string ParamsName;
  std::vector<engine::Ref<engine::GameObject>> GameObjectParams;
  std::vector<std::string> StringParams;
  std::vector<int> IntParams;
  std::vector<float> FloatParams;
  std::vector<engine::Color> ColorParams;
};

}  // namespace vh
