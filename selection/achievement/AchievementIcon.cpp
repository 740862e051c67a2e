/*
 * Shows one milestone by comparing the player's points with the points its row asks for, and lets
 * a ready one be claimed. SetData chooses among the three looks and binds the click only for the
 * ready one. Button_Click then opens the reward choice with the first award of the package and
 * hands it a callback. That callback writes the claim to the player record, switches the icon
 * through ShowClaimed and tells the game's follow hub.
 */
#include "selection/achievement/AchievementIcon.h"

#include "core/events/GameFollow.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "player/award/IAwardPipeline.h"
#include "core/switch/ServiceProvider.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "selection/widgets/RowFields.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

namespace {

constexpr const char* kThreeRewardWindow = "ThreeRewardSelectWindow";
constexpr const char* kThreeRewardGroup = "threereward";

// Accepts a column written as text or as a whole number: 7 and "7" both give "7". An absent value
// or one of another type gives an empty text.
std::string TextOf(const engine::JsonData* value) {
  if (!value) return {};
  if (value->IsString()) return value->GetString();
  if (value->IsInteger()) return std::to_string(value->GetLong());
  return {};
}

}  // namespace

void AchievementIcon::SetButtonColour(std::size_t index) {
  engine::GameObject* button = Button.get();
  auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
  // An array too short for the index leaves the present colour in place.
  if (image && index < ButtonColor.size()) image->SetColor(ButtonColor[index]);
}

void AchievementIcon::SetButtonTextColour(std::size_t index) {
  auto* text = ButtonText ? ButtonText->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (text && index < ButtonTextColor.size()) text->SetColor(ButtonTextColor[index]);
}

void AchievementIcon::SetData(const engine::JsonData& row) {
  mPackageId = TextOf(row.Find("PackageId"));
  mId = IntOf(row, "IconId");
  if (Icon) Icon->SetSprite(UIUtility::CreateSpriteByRawGroup(TextOf(row.Find("ResName")), kGroupName));
  const PlayerData* record = CurrentRecord();
  const std::int32_t points = record ? record->achievementPoint : 0;
  const std::int32_t needed = IntOf(row, "AchievementPoint");
  // A milestone of 100 points stays locked at 99 and opens at 100. A missing player record counts
  // as 0 points.
  if (points < needed) {
    if (Icon) Icon->SetColor(engine::Color{0, 0, 0, 1});
    if (LockImage) LockImage->SetActive(true);
    if (Count) {
      Count->gameObject()->SetActive(true);
      Count->SetText(std::to_string(needed));
    }
    SetButtonColour(Locked);
    if (ButtonText) ButtonText->gameObject()->SetActive(false);
    return;
  }
  if (Icon) Icon->SetColor(engine::Color::white());
  if (LockImage) LockImage->SetActive(false);
  if (Count) Count->gameObject()->SetActive(false);
  if (ButtonText) ButtonText->gameObject()->SetActive(true);
  if (record && record->GetAchievementStatus(mId)) {
    ShowClaimed();
    return;
  }
  if (Count) Count->SetText(std::to_string(kClaimTextId));
  if (ButtonText) ButtonText->SetTextId(kClaimTextId);
  SetButtonColour(Ready);
  SetButtonTextColour(Ready);
  // mBound keeps a second SetData from adding a second handler, which would run Button_Click twice
  // for one tap. The handler holds a Ref and tests it, as the icon may be gone when the click
  // arrives.
  if (engine::GameObject* button = Button.get(); button && !mBound) {
    mBound = true;
    engine::Ref<AchievementIcon> self(this);
    DynamicEventGameObject::Get(button)->Click.Add([self](engine::PointerEventData&) {
      if (AchievementIcon* icon = self.get()) icon->Button_Click();
    });
  }
}

void AchievementIcon::ShowClaimed() {
  mClaimed = true;
  SetButtonColour(Claimed);
  if (ButtonText) ButtonText->SetTextId(kClaimedTextId);
  SetButtonTextColour(Claimed);
}

void AchievementIcon::Button_Click() {
  // The binding stays on the object; a claimed milestone ignores it.
  if (mClaimed) return;
  IAwardPipeline* awards = ServiceProvider<IAwardPipeline>::Get();
  const engine::JsonData* list = awards ? awards->GetAwardListByPackageId(mPackageId) : nullptr;
  if (!list || !list->IsArray() || list->Count() == 0) {
    engine::Debug::LogWarning("Achievement milestone " + std::to_string(mId) + " has no award in package " + mPackageId);
    return;
  }
  // Only the first entry of the package is passed on to the choice window.
  const engine::JsonData& first = list->At(0);
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) return;
  engine::Ref<AchievementIcon> self(this);
  // The id is copied so that the claim can still be recorded after the icon itself is gone, for
  // instance when its window was closed in the meantime.
  const std::int32_t id = mId;
  const Action claimed([self, id] {
    PlayerData* record = CurrentRecord();
    // Recorded before the follow hub is told, so the points passed on are read after the update.
    if (record) record->UpdateAchievementData(id);
    if (AchievementIcon* icon = self.get()) icon->ShowClaimed();
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnGetAchievementAward(id, record ? record->achievementPoint : 0);
  });
  stack->CreateWindow(kThreeRewardWindow, kThreeRewardGroup,
                      WindowParams{IntOf(first, "Itemid"), IntOf(first, "Count"), claimed, true, kChooseTitleTextId});
}

}  // namespace vh
