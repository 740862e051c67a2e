/*
 * Runs the choice of a furniture variant through two callbacks. OnCreated unpacks what Show packed
 * and builds the entries from the mark's TemplateItems; a tap reports its id through select at
 * once and shows the variant's name in the bubble. OK, Cancel and destruction all lead to Answer,
 * which calls submit and sets mAnswered, after which taps and buttons are ignored.
 */
#include "home/scene/HomeSelectItemWindow.h"

#include "home/floating/HomeFollowWindow.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageText.h"

namespace vh {

HomeSelectItemWindow* HomeSelectItemWindow::Show(std::uint32_t current, HomeMark* mark, bool hideCancel, ActionBool submit,
                                                 SelectCallback select) {
  // Order and types must match what OnCreated reads by index; the mark therefore goes in as a Ref
  // and not as a plain pointer.
  engine::GameObject* object =
      OpenOnBottomStack(kWindowName, {current, engine::Ref<HomeMark>(mark), hideCancel, std::move(submit), std::move(select)});
  return object ? object->GetComponent<HomeSelectItemWindow>() : nullptr;
}

bool HomeSelectItemWindow::OnCreated(const WindowParams& param) {
  const auto* current = ParamAt<std::uint32_t>(param, 0);
  const auto* mark = ParamAt<engine::Ref<HomeMark>>(param, 1);
  const bool* hideCancel = ParamAt<bool>(param, 2);
  mStartItem = current ? *current : 0;
  mHideCancel = hideCancel && *hideCancel;
  mSubmit = ParamCallbackAt<ActionBool>(param, 3);
  mSelect = ParamCallbackAt<SelectCallback>(param, 4);
  // The click handlers hold a Ref, so a click that arrives after the window is gone does nothing.
  engine::Ref<HomeSelectItemWindow> self(this);
  if (engine::GameObject* ok = OkButton.get())
    DynamicEventGameObject::Get(ok)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnOk();
    });
  if (engine::GameObject* cancel = CancelButton.get()) {
    cancel->SetActive(!mHideCancel);
    DynamicEventGameObject::Get(cancel)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnCancel();
    });
  }
  const HomeMark* place = mark ? mark->get() : nullptr;
  // Without a mark the window still opens, only with no entries to choose from.
  if (!place) return true;
  for (std::uint32_t itemId : place->TemplateItems) {
    engine::GameObject* object = CreateUI(HomeSelectItem::kTemplateName, Grid.get());
    auto* item = object ? object->GetComponent<HomeSelectItem>() : nullptr;
    if (!item) continue;
    item->Initial(itemId);
    item->SetSelected(itemId == mStartItem);
    mItems.emplace_back(item);
    DynamicEventGameObject::Get(object)->Click.Add([self, itemId](engine::PointerEventData&) {
      if (self) self->OnItemClick(itemId);
    });
  }
  return true;
}

void HomeSelectItemWindow::OnItemClick(std::uint32_t itemId) {
  if (mAnswered) return;
  if (mSelect) mSelect(itemId);
  int textId = 0;
  for (const engine::Ref<HomeSelectItem>& item : mItems) {
    if (!item) continue;
    item->SetSelected(item->ItemId() == itemId);
    if (item->ItemId() == itemId) textId = item->TextId();
  }
  if (BubbleDialog* bubble = Bubble.get()) {
    // Ends whatever the bubble still runs from the previous tap before the new name starts.
    engine::StopAllCoroutines(bubble);
    const LanguageText* language = LanguageText::GetSingleton();
    bubble->gameObject()->SetActive(true);
    bubble->Show(language ? language->GetText(textId) : std::string(), BubbleDuration, engine::Color::white(), nullptr, {});
  }
}

void HomeSelectItemWindow::OnOk() {
  if (mAnswered) return;
  // Answered before the destruction, so that OnDestroy finds mAnswered set and doesn't answer
  // again.
  Answer(true);
  engine::Destroy(gameObject());
}

void HomeSelectItemWindow::OnCancel() {
  if (mAnswered || mHideCancel) return;
  Answer(false);
  engine::Destroy(gameObject());
}

void HomeSelectItemWindow::Answer(bool ok) {
  // Set before the callbacks run, so that one of them closing the window can't cause a second
  // answer.
  mAnswered = true;
  // With start item 3 and a tap on 5, Cancel calls select(3) and then submit(false); OK calls only
  // submit(true), and 5 stays.
  if (!ok && mSelect) mSelect(mStartItem);
  if (mSubmit) mSubmit(ok);
}

void HomeSelectItemWindow::OnDestroy() {
  // Reached unanswered when no button closed the window; a hidden Cancel makes this Answer(true),
  // which leaves the last tapped variant in place.
  if (!mAnswered) Answer(mHideCancel);
  WindowBase::OnDestroy();
}

}  // namespace vh
