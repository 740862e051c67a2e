/*
 * Fills one recycled row of the tower's floor list and reports a tap on the current floor. Initial
 * changes the look only for finished and current floors; a higher floor keeps the locked look that
 * ScrollCellReturn restores. A used cell must therefore go through ScrollCellReturn before it is
 * filled again.
 */
#include "selection/tower/TowerListItem.h"

#include <string>

#include "platform/log/Debug.h"
#include "scene/data/SceneInfo.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

void TowerListItem::Initial(const WindowParams& params) {
  const auto* row = ParamAt<std::shared_ptr<const SceneInfo>>(params, 0);
  const std::uint32_t* number = ParamAt<std::uint32_t>(params, 1);
  const bool* hasPackage = ParamAt<bool>(params, 2);
  const std::uint32_t* current = ParamAt<std::uint32_t>(params, 3);
  // The first four parameters are required, and without them the cell is left untouched. The
  // callback is optional; without it a tap does nothing.
  if (!row || !*row || !number || !hasPackage || !current) {
    engine::Debug::LogError("TowerListItem needs [scene row, floor, has package, current floor, enter]");
    return;
  }
  if (Avatar) Avatar->SetActive(*hasPackage);
  mCallback = ParamCallbackAt<EnterFloor>(params, 4);
  if (SteamaCount) SteamaCount->SetText(std::to_string((*row)->Stamina));
  mIndex = *number;
  if (LanguageTextBox* label = floor.get()) {
    std::vector<std::string> values = label->Params();
    if (values.empty()) values.emplace_back();
    values[0] = std::to_string(mIndex);
    label->SetParams(std::move(values));
  }
  // With current floor 3, floors 1 and 2 are shown as finished, floor 3 can be entered, and floor
  // 4 matches neither branch.
  if (mIndex < *current) {
    if (EnterNode) EnterNode->SetActive(false);
    if (SteamNode) SteamNode->SetActive(false);
    Paint(Img_Enter.get(), kFinished);
    if (Finished) Finished->SetActive(true);
  } else if (mIndex == *current) {
    Paint(Img_Enter.get(), kCurrent);
    if (BtnStatus) BtnStatus->SetTextId(kEnterTextId);
    if (Enter) {
      DynamicEventGameObject::PointerEvent& click = DynamicEventGameObject::Get(Enter.get())->Click;
      const auto handler = DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TowerListItem::EnterScene);
      click.Remove(handler);  // a cell filled twice still enters once
      click.Add(handler);
    }
  }
}

void TowerListItem::ScrollCellReturn() {
  // The handler must go, or a cell reused for a locked floor would still react to taps.
  if (Enter)
    DynamicEventGameObject::Get(Enter.get())
        ->Click.Remove(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TowerListItem::EnterScene));
  if (EnterNode) EnterNode->SetActive(true);
  if (SteamNode) SteamNode->SetActive(true);
  if (Finished) Finished->SetActive(false);
  Paint(BackGround.get(), kBackgroundLocked);
  Paint(Img_Enter.get(), kLocked);
  if (BtnStatus) BtnStatus->SetTextId(kLockedTextId);
  transform()->SetLocalScale({1, 1, 1});
}

void TowerListItem::EnterScene(engine::PointerEventData&) {
  if (mCallback) mCallback(mIndex);
}

void TowerListItem::Paint(engine::Image* image, StatusColor status) const {
  if (!image) return;
  // The colours come from a list that may be too short; the image then keeps its colour and a
  // warning is logged.
  if (static_cast<std::size_t>(status) >= Status.size()) {
    engine::Debug::LogWarning("TowerListItem: no status colour " + std::to_string(status));
    return;
  }
  image->SetColor(Status[static_cast<std::size_t>(status)]);
}

}  // namespace vh
