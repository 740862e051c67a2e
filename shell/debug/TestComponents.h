#pragma once
// Log-only checks a template may place: life events and a timed toggle, rect size changes, a
// line count and an enum name.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace vh {

class TestEvent : public engine::Component {
 public:
  engine::Ref<engine::Text> timeText;
  bool testb = false;
  float testf = 0.0f;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnClick();
};

class TestTranfromChange : public engine::Component {
 public:
  void OnRectTransformDimensionsChange() override;
};

class test3 : public engine::Component {
 public:
  void Start() override;
};

class test4 : public engine::Component {
 public:
  enum class testenum : int { a = 0, b = 1 };
  static const char* Name(testenum value);
  void Start() override;
};

}  // namespace vh
