/*
 * Works out the gold and experience of a finished scene, shows them and books them as the window
 * is created. OnCreated picks a layout by scene type; the layout sets mAwardGold and mExp, so the
 * booking has to follow it. Stamina is the exception: SpecialLayout books it itself. Afterwards
 * mAwardGold remains as the amount that the double-gold offer books a second time.
 */
#include "selection/result/MoonAwardWindow.h"

#include <string>

#include "core/events/ResChangeLocation.h"
#include "platform/log/Debug.h"
#include "platform/object/RectTransform.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {

using Family = SceneInfo::ProtoType;
constexpr int kFullMoons = 5;

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { SetShown(object.get(), shown); }

void Bind(const engine::Ref<engine::GameObject>& object, DynamicEventGameObject::PointerEventDataHandler handler) {
  if (engine::GameObject* target = object.get()) DynamicEventGameObject::Get(target)->Click.Add(std::move(handler));
}

// Shifts from the current position, so calling it twice moves the object twice; the depth is kept.
void Move(engine::GameObject* object, float dx, float dy) {
  if (!object) return;
  engine::Transform* transform = object->transform();
  const engine::Vector3 at = transform->localPosition();
  transform->SetLocalPosition({at.x + dx, at.y + dy, at.z});
}

}  // namespace

bool MoonAwardWindow::OnCreated(const WindowParams& param) {
  const int* shown = ParamAt<int>(param, 0);
  const int* found = ParamAt<int>(param, 1);
  const int* moonLevel = ParamAt<int>(param, 2);
  SceneData* const* data = ParamAt<SceneData*>(param, 3);
  // Refuses the window before anything is booked. Only the extra gold at position 4 may be
  // missing, and then counts as 0.
  if (!shown || !found || !moonLevel || !data || !*data || !(*data)->SceneInfo()) return false;
  const int* extraGold = ParamAt<int>(param, 4);
  const int extra = extraGold ? *extraGold : 0;
  // A type that ends in the default case below has no layout to change this, so it is paid the
  // extra gold alone.
  mAwardGold = extra;
  mMoonLevel = *moonLevel;
  mSceneInfo = (*data)->SceneInfo();
  // The record's own name goes first; the gold and experience are booked under the name chosen
  // here.
  mSceneName = (*data)->sceneName.empty() ? mSceneInfo->SceneName() : (*data)->sceneName;
  mType = SceneManager::GetSceneType(mSceneInfo.get());
  switch (mType) {
    case Family::PT_Normal: NormalLayout(*mSceneInfo, *shown, *found, extra); break;
    case Family::PT_Speaial:
    case Family::PT_SpecialEndless: SpecialLayout(*mSceneInfo, *shown, extra, true); break;
    // Shares the special layout but never shows a time.
    case Family::PT_Text: SpecialLayout(*mSceneInfo, *shown, extra, false); break;
    case Family::PT_MonthSupply:
    case Family::PT_PlayerMaker:
    case Family::PT_Cooperation:
    case Family::PT_Spring2021:
      if (MoonList) MoonList->gameObject()->SetActive(false);
      // The full level makes NormalLayout hide its star tip, since 5 is not below kFullMoons. It
      // does not raise the award, which depends there on the found count.
      mMoonLevel = kFullMoons;
      NormalLayout(*mSceneInfo, *shown, *found, extra);
      break;
    case Family::PT_NoData:
      if (MoonList) MoonList->gameObject()->SetActive(false);
      // The passed level is kept here, because TowerLayout multiplies the award by it.
      TowerLayout(*mSceneInfo, extra);
      break;
    default: break;
  }
  const PlayerData* record = CurrentRecord();
  const bool infinite = record && record->infiniteAdTicket;
  // Exactly one of the two nodes is shown: the advert one unless the player has infinite tickets.
  SetShown(AdNode, !infinite);
  SetShown(NoAdNode, infinite);
  Bind(DoubleGoldButton, DynamicEventGameObject::PointerEventDataHandler::Bind(this, &MoonAwardWindow::DoubleGold_Click));
  Bind(ExitButton, DynamicEventGameObject::PointerEventDataHandler::Bind(this, &MoonAwardWindow::Exit_Click));
  Bind(ExitButton2, DynamicEventGameObject::PointerEventDataHandler::Bind(this, &MoonAwardWindow::Exit_Click));
  if (Player* player = CurrentPlayer()) {
    // Runs after the layout, which has replaced the starting value of mAwardGold by the full
    // award.
    player->SceneAddGold(mSceneName, mAwardGold, ResChangeLocation::GameScene);
    player->AddExpDelay(mSceneName, mExp, ResChangeLocation::GameScene);
  }
  return true;
}

void MoonAwardWindow::NormalLayout(const SceneInfo& info, int shown, int found, int extra) {
  const PlayerData* record = CurrentRecord();
  // Without a player record the factor is 1, so the award is not multiplied.
  const int doubled = record ? record->GetDoubleGold() : 1;
  SetShown(TimeImage, false);
  SetShown(MoonTipsNode, false);
  if (MoonList) {
    MoonList->SetCount(kFullMoons);
    MoonList->SetMoon(mMoonLevel, SceneManager::GetMoonType(&info));
  }
  if (StarText) StarText->SetText(std::to_string(shown));
  // The extra gold is not multiplied: extra 10, 4 found, base 5 and factor 2 give 10 + 40 = 50.
  mAwardGold = extra + found * info.BaseAward * doubled;
  // Clamped before the cast, because a negative product would become a huge unsigned number.
  mExp = static_cast<std::uint32_t>(std::max(0, found * info.ExpAward));
  WriteAwards();
  const std::vector<int>& thresholds = info.MoonLevels();
  // With fewer thresholds than moons the next one is unknown: no tip rather than a wrong one.
  const bool next = mMoonLevel >= 0 && mMoonLevel < kFullMoons && static_cast<std::size_t>(mMoonLevel) < thresholds.size();
  SetShown(StarTipsNode, next);
  // The list counts from 0, so the current level is also the index of the next threshold: level 2
  // reads the third entry.
  if (next && StarTipsText) StarTipsText->SetParams({std::to_string(thresholds[static_cast<std::size_t>(mMoonLevel)])});
}

void MoonAwardWindow::SpecialLayout(const SceneInfo& info, int shown, int extra, bool withTime) {
  const PlayerData* record = CurrentRecord();
  const int doubled = record ? record->GetDoubleGold() : 1;
  SetShown(StarNode, false);
  SetShown(StarTipsNode, false);
  if (MoonList) {
    MoonList->SetCount(3);
    MoonList->SetMoon(mMoonLevel, SceneManager::GetMoonType(&info));
  }
  // A negative limit means that no time is shown, whatever the caller asked for.
  const bool time = withTime && info.LimitedTime >= 0;
  SetShown(TimeImage, time);
  if (time && TimeText) TimeText->SetText(std::to_string(shown) + "s");
  mExp = static_cast<std::uint32_t>(std::max(0, mMoonLevel * info.ExpAward));
  // Paid per moon, not per found actor: level 3, base 20, factor 2 and extra 5 give 125, and level
  // 0 leaves only the extra.
  mAwardGold = extra + mMoonLevel * info.BaseAward * doubled;
  // Must come before the stamina part, which overwrites the experience text written here. The
  // experience itself is still booked by OnCreated.
  WriteAwards();
  const std::vector<int>& awards = info.StaminaAwards();
  // With no stamina list the node goes on showing experience; with a list it shows the stamina
  // award or is hidden.
  if (!awards.empty()) {
    // Level 0, or a level past the list, has no stamina award.
    const int index = mMoonLevel - 1;
    const int stamina = index >= 0 && static_cast<std::size_t>(index) < awards.size() ? awards[static_cast<std::size_t>(index)] : 0;
    if (stamina != 0) {
      if (ExpText) ExpText->SetText("+" + std::to_string(stamina));
      // Booked inside the layout, so running the layout again would pay it again.
      if (PlayerData* player = CurrentRecord()) player->AddStamina(static_cast<float>(stamina));
    } else {
      SetShown(ExpNode, false);
    }
  }
  if (engine::GameObject* tips = MoonTipsNode.get())
    DynamicEventGameObject::Get(tips)->Click.Add([](engine::PointerEventData&) { MsgBox::Show(kMoonTipsTextId); });
}

void MoonAwardWindow::TowerLayout(const SceneInfo& info, int extra) {
  const PlayerData* record = CurrentRecord();
  const int doubled = record ? record->GetDoubleGold() : 1;
  SetShown(StarNode, false);
  SetShown(StarTipsNode, false);
  SetShown(MoonTipsNode, false);
  SetShown(TimeImage, false);
  if (TimeText) TimeText->gameObject()->SetActive(false);
  if (MoonList) MoonList->SetCount(3);
  Move(ExpNode.get(), 50, -40);
  // The parent is moved, not the text alone, so whatever else sits under it moves along, by the
  // same offset as the experience node.
  if (GoldText && GoldText->transform()->parent()) Move(GoldText->transform()->parent()->gameObject(), 50, -40);
  mExp = static_cast<std::uint32_t>(std::max(0, mMoonLevel * info.ExpAward));
  mAwardGold = extra + mMoonLevel * info.BaseAward * doubled;
  WriteAwards();
}

// Needs both amounts to be final, so the layouts call it after setting them.
void MoonAwardWindow::WriteAwards() {
  if (GoldText) GoldText->SetText(std::to_string(mAwardGold));
  if (ExpText) ExpText->SetText(std::to_string(mExp));
}

// Offers the whole award, extra gold included; Offer itself turns away repeated taps.
void MoonAwardWindow::DoubleGold_Click(engine::PointerEventData&) { mDoubleGold.Offer(this, mSceneInfo, mSceneName, mAwardGold); }

void MoonAwardWindow::Exit_Click(engine::PointerEventData&) {
  // Once the reward is taken, the offer closes the window after its popup, so leaving here as well
  // would start a second switch.
  if (mDoubleGold.Taken()) return;
  LeaveToSelector(this);
}

}  // namespace vh
