/*
 * Wires the subscription test panel: one button pays through the global shop and another opens a
 * window that prints the record's double-experience flag. The buttons add their click handlers in
 * Awake and share no state with the window. The window reads the flag once, on creation, so a
 * purchase made while it is open does not change its text.
 */
#include "player/shopdebug/TestSubcribeWindow.h"

#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/shop/GlobalNewShopWindow.h"
#include "player/shop/ShopHelpers.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/MsgBox.h"

namespace vh {

bool TestSubcribeWindow::OnCreated(const WindowParams&) {
  const PlayerData* record = CurrentRecord();
  // A missing record reads as False, just like a record without the right.
  if (engine::Text* text = TestScribeText.get())
    text->SetText(std::string("Double exp: ") + (record && record->doubleExp ? "True" : "False"));
  return true;
}

void TestSubcribeClickBuy::Awake() {
  DynamicEventGameObject::Get(gameObject())->Click.Add([](engine::PointerEventData&) {
    GlobalNewShopWindow::Pay("12", [](const std::string&) { MsgBox::Show(1); }, nullptr);
  });
}

void TestSubcribeClickShow::Awake() {
  DynamicEventGameObject::Get(gameObject())->Click.Add([](engine::PointerEventData&) {
    OpenShopWindow(TestSubcribeWindow::kWindowName, TestSubcribeWindow::kUIGroup, {});
  });
}

}  // namespace vh
