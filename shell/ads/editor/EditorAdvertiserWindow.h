#pragma once
// The editor advertiser's test advert; its look comes from its template.
#include "ui/windows/WindowBase.h"

namespace vh::ads {

class EditorAdvertiserWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "EditorAdvertiserWindow";
  static constexpr const char* kUIGroup = "global";
};

}  // namespace vh::ads
