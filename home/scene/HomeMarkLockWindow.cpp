/*
 * Offers the repair of a place and, on a tap, takes the gold for it. Show packs the mark, the
 * position and the repair action in the order in which OnCreated reads them by index, so the two
 * must change together. After a payment goes through, the guide is told first, then the repair
 * action runs, and the window destroys itself last.
 */
#include "home/scene/HomeMarkLockWindow.h"

#include <array>

#include "core/events/GameFollow.h"
#include "home/floating/HomeFollowWindow.h"
#include "home/scene/HomeItemInfo.h"
#include "home/scene/HomeItemText.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageText.h"
#include "ui/windows/MsgBox.h"

namespace vh {

HomeMarkLockWindow* HomeMarkLockWindow::Show(HomeMark* mark, engine::Vector3 worldPosition, Action repair) {
  std::array<float, 3> at{worldPosition.x, worldPosition.y, worldPosition.z};
  engine::GameObject* object = OpenOnActiveStack(kWindowName, {engine::Ref<HomeMark>(mark), at, std::move(repair)});
  return object ? object->GetComponent<HomeMarkLockWindow>() : nullptr;
}

bool HomeMarkLockWindow::OnCreated(const WindowParams& param) {
  const auto* mark = ParamAt<engine::Ref<HomeMark>>(param, 0);
  mMark = mark ? *mark : engine::Ref<HomeMark>();
  mRepair = ParamCallbackAt<Action>(param, 2);
  if (engine::GameObject* button = Button.get()) {
    engine::Ref<HomeMarkLockWindow> self(this);
    DynamicEventGameObject::Get(button)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnButtonClick();
    });
  }
  const HomeMark* place = mMark.get();
  if (!place) return true;
  // Taken before the item row is looked up, so a place without a row leaves the texts and position
  // untouched but still has its price.
  mPrice = place->UnlockGold;
  const HomeItemInfo* row = FirstItemRow(*place);
  if (!row) return true;
  if (LanguageTextBox* title = Title.get()) {
    const LanguageText* language = LanguageText::GetSingleton();
    title->SetParams({language ? language->GetText(row->TextId) : std::string()});
  }
  if (engine::Text* gold = GoldText.get()) gold->SetText(std::to_string(mPrice));
  if (const auto* at = ParamAt<std::array<float, 3>>(param, 1)) {
    engine::Transform* moved = Panel ? static_cast<engine::Transform*>(Panel.get()) : transform();
    moved->SetPosition({(*at)[0], (*at)[1], (*at)[2]});
  }
  return true;
}

void HomeMarkLockWindow::OnButtonClick() {
  if (mPaid) return;
  Player* player = CurrentPlayer();
  // A missing player takes the same path as a refused payment. With a price of 500, AddGold(-500)
  // must return true before the repair may start.
  if (!player || !player->AddGold(-mPrice, ResChangeLocation::HomeBlockRepaire)) {
    MsgBox::Show(kNoGoldTextId);
    return;
  }
  // Set before the calls below, so another tap before the object is gone returns at the top and
  // cannot charge twice.
  mPaid = true;
  if (GameFollow* follow = GameFollow::GetSingleton(); follow && mMark) follow->OnMarkRepair(mMark->GetName());
  if (mRepair) mRepair();
  engine::Destroy(gameObject());
}

}  // namespace vh
