#pragma once
// The subscription test panel: a button that buys the test subscription, a button that opens
// the window telling whether the double-experience right is on, and that window.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class TestSubcribeWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "TestSubscribeWindow";
  static constexpr const char* kUIGroup = "testsubscribe";

  engine::Ref<engine::Text> TestScribeText;

  bool OnCreated(const WindowParams& param) override;
};

// Buys pay id "12" through the global pay; on success message box 1.
class TestSubcribeClickBuy : public engine::Component {
 public:
  void Awake() override;
};

// Opens the test window.
class TestSubcribeClickShow : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace vh
