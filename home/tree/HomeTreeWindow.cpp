/*
 * Shows the watering button and count, and books one watering per local day. OnCreated copies the
 * tree's view, which points to the same record, so what OnBtnClick writes is what the tree reads
 * in its callback.
 */
#include "home/tree/HomeTreeWindow.h"

#include "core/events/GameFollow.h"
#include "core/time/DateTimeUtil.h"
#include "platform/object/World.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

bool HomeTreeWindow::OnCreated(const WindowParams& param) {
  if (const auto* view = ParamAt<HomeMarkTree>(param, 0)) mMarkData = *view;
  mCallBack = ParamCallbackAt<Action>(param, 1);
  engine::Ref<HomeTreeWindow> self(this);
  if (engine::Button* button = Btn_Wastering.get())
    button->onClick().Add([self] {
      if (self) self->OnBtnClick();
    });
  if (engine::GameObject* close = CloseButton.get())
    DynamicEventGameObject::Get(close)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnCloseWindow();
    });
  Refresh();
  return true;
}

void HomeTreeWindow::Refresh() {
  // Kept as a member so the click obeys the state the button shows.
  mCanWater = mMarkData.NeedsWater();
  if (LanguageTextBox* text = Btn_Text.get()) text->SetTextId(mCanWater ? kWaterTextId : kWateredTextId);
  if (engine::Button* button = Btn_Wastering.get()) button->SetInteractable(mCanWater);
  if (LanguageTextBox* times = WasteringTimes.get()) {
    // Only the first parameter is replaced; others set on the text stay as they are.
    std::vector<std::string> params = times->Params();
    if (params.empty()) params.resize(1);
    params[0] = std::to_string(mMarkData.TotalWasteringTimes());
    times->SetParams(std::move(params));
  }
}

void HomeTreeWindow::OnBtnClick() {
  if (!mCanWater || !mMarkData.HasRecord()) return;
  mMarkData.SetLastWasteringTime(static_cast<std::uint32_t>(DateTimeUtil::GetTimeStamp()));
  mMarkData.SetTotalWasteringTimes(mMarkData.TotalWasteringTimes() + 1);
  // Called after both writes, because the tree works out the stage from the new count: 6 becomes 7
  // and offers an award.
  if (mCallBack) mCallBack();
  Refresh();
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnTreeLevelUp();
}

void HomeTreeWindow::OnCloseWindow() { engine::Destroy(gameObject()); }

}  // namespace vh
