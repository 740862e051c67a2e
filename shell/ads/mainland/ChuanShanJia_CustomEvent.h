#pragma once
// The mainland network's ids as the mediation custom event would use them; no behaviour.
#include <string>

#include "platform/object/Component.h"

namespace vh::ads {

class ChuanShanJia_CustomEvent : public engine::Component {
 public:
  std::string Name;
  std::string iOSAppId;
  std::string AndroidAppId;
  std::string iOSCodeId;
  std::string AndroidCodeId;
};

}  // namespace vh::ads
