/*
 * Small components that log the engine calls they receive, so that the order of life events can be
 * read from the output. TestEvent also runs a stopwatch that a click starts and stops.
 */
#include "shell/debug/TestComponents.h"

#include <algorithm>
#include <string_view>

#include "platform/log/Debug.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

void TestEvent::Awake() {
  engine::Debug::Log("Awake");
  engine::Ref<TestEvent> self(this);
  DynamicEventGameObject::Get(gameObject())->Click.Add([self](engine::PointerEventData&) {
    if (TestEvent* test = self.get()) test->OnClick();
  });
}
void TestEvent::Start() { engine::Debug::Log("Start"); }
void TestEvent::OnEnable() { engine::Debug::Log("OnEnable"); }
void TestEvent::OnDisable() { engine::Debug::Log("OnDisable"); }
void TestEvent::OnDestroy() { engine::Debug::Log("OnDestroy"); }

void TestEvent::Update() {
  if (!testb) return;
  // Unscaled time keeps the count at real speed whatever the time scale. The total is not reset,
  // so a second start continues from the old value.
  testf += engine::Time::unscaledDeltaTime();
  if (timeText) timeText->SetText(std::to_string(testf));
}

void TestEvent::OnClick() {
  engine::Debug::Log("OnClick");
  testb = !testb;
}

void TestTranfromChange::OnRectTransformDimensionsChange() { engine::Debug::Log(gameObject()->name()); }

void test3::Start() {
  constexpr std::string_view kText = "first line\nsecond line\nthird line";
  // Counts the separators, not the lines, so the three-line text logs 2.
  engine::Debug::Log("count : " + std::to_string(std::count(kText.begin(), kText.end(), '\n')));
}

const char* test4::Name(testenum value) { return value == testenum::a ? "a" : "b"; }

void test4::Start() { engine::Debug::Log(Name(testenum::b)); }

}  // namespace vh
