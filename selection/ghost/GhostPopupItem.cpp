/*
 * Fills one ghost card and keeps its tips in step with the player's stored progress. Initial sets
 * the texts, icons and handlers, then chooses how many tips to show. GetTipsByAD books a tip after
 * a rewarded advert and calls ChangeState, which reads the progress back from the record and has
 * UnlockTips rebuild the lines.
 */
#include "selection/ghost/GhostPopupItem.h"

#include "core/advert/AdvertisementManager.h"
#include "core/events/FollowWatchAdType.h"
#include "core/events/GameFollow.h"
#include "core/config/TableManager.h"
#include "platform/data/JsonData.h"
#include "platform/object/World.h"
#include "platform/ui/ScrollRect.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "selection/ghost/GhostManager.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/text/LanguageText.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

namespace {

constexpr int kAdNotReadyTextId = 1047;

// Without the text singleton the key itself is shown, so the label is not left blank.
std::string Original(const std::string& key) {
  const LanguageText* texts = LanguageText::GetSingleton();
  return texts ? texts->GetOriginalText(key) : key;
}

}  // namespace

// Meant to run once per card: each call adds another click and scroll handler and none is removed,
// so after a second call one click would ask for two adverts.
void GhostPopupItem::Initial(const std::string& id, const std::string& nameKey, std::int32_t quality,
                             const std::string& iconName, std::vector<std::string> tipKeys) {
  mGhostId = id;
  mTipsParam = std::move(tipKeys);
  if (GhostName) GhostName->SetText(Original(nameKey));
  if (GhostLv) {
    const GhostManager* ghosts = GhostManager::GetSingleton();
    const engine::JsonData* sheet = ghosts ? ghosts->GhostQuality() : nullptr;
    // The sheet is keyed by the quality as text, so quality 2 reads row "2". Without a row or a
    // description the label is emptied.
    const engine::JsonData* row = sheet && sheet->IsObject() ? sheet->Find(std::to_string(quality)) : nullptr;
    const engine::JsonData* description = row ? row->Find("Description") : nullptr;
    GhostLv->SetText(description && description->IsString() ? Original(description->GetString()) : std::string());
  }
  if (GhostIcon) GhostIcon->SetSprite(UIUtility::CreateSpriteByRawGroup(iconName, GhostManager::AssetsGroupName));
  if (GhostLvIcon && quality >= 0 && static_cast<std::size_t>(quality) < IconColor.size())
    GhostLvIcon->SetColor(IconColor[quality]);
  if (engine::GameObject* button = BtnTips.get()) {
    // The handler keeps a Ref and tests it on each click, since a bare this could outlive the
    // card.
    engine::Ref<GhostPopupItem> self(this);
    DynamicEventGameObject::Get(button)->Click.Add([self](engine::PointerEventData&) {
      if (GhostPopupItem* card = self.get()) card->GetTipsByAD();
    });
  }
  if (auto* scroll = GhostTipsScroll ? GhostTipsScroll->gameObject()->GetComponent<engine::ScrollRect>() : nullptr) {
    engine::Ref<GhostPopupItem> self(this);
    scroll->onValueChanged().Add([self](engine::Vector2 position) {
      if (GhostPopupItem* card = self.get()) card->onValueChanged(position.y);
    });
  }

  const PlayerData* record = CurrentRecord();
  if (record && record->infiniteAdTicket) {
    if (BtnTips) BtnTips->SetActive(false);
    // 0 asks UnlockTips for all tips. The return keeps ChangeState from cutting them back to the
    // stored progress.
    UnlockTips(0);
    return;
  }
  if (record && record->ghostData.contains(mGhostId)) {
    ChangeState();
    return;
  }
  // With no entry ChangeState would pass on a progress of 0, which UnlockTips takes as all tips,
  // so the single free tip is asked for by number.
  UnlockTips(1);
}

void GhostPopupItem::ChangeState() {
  const PlayerData* record = CurrentRecord();
  if (!record) return;
  auto found = record->ghostData.find(mGhostId);
  const std::int32_t progress = found == record->ghostData.end() ? 0 : found->second;
  // With 5 tips, a progress of 2 keeps the button and shows two lines. A found ghost at 101 hides
  // the button, and UnlockTips cuts the 101 down to 5.
  if (BtnTips) BtnTips->SetActive(progress < static_cast<std::int32_t>(mTipsParam.size()));
  if (GetTips) GetTips->SetActive(false);
  if (GetMoreTips) GetMoreTips->SetActive(true);
  if (GhostManager::IsFoundProgress(progress) && GhostIcon) GhostIcon->SetColor(engine::Color::white());
  UnlockTips(progress);
}

void GhostPopupItem::UnlockTips(std::int32_t n) {
  const std::int32_t all = static_cast<std::int32_t>(mTipsParam.size());
  // With 4 tips, 2 stays 2, while 0 and 7 both become 4. With no tips n becomes 0 and the old
  // lines are only cleared.
  if (n <= 0 || n >= all) n = all;
  engine::GameObject* parent = GhostDescription.get();
  if (!parent) return;
  // Old lines go at the frame's end; hidden at once so the new ones alone show and count.
  for (int i = parent->transform()->childCount() - 1; i >= 0; --i) {
    engine::GameObject* old = parent->transform()->GetChild(i)->gameObject();
    old->SetActive(false);
    engine::Destroy(old);
  }
  for (std::int32_t i = 0; i < n; ++i) {
    engine::GameObject* line = WindowBase::CreateUI(kTipTemplate, parent, GhostManager::AssetsGroupName);
    if (!line) continue;
    if (auto* text = line->GetComponentInChildren<engine::Text>(true)) text->SetText(Original(mTipsParam[i]));
  }
}

std::size_t GhostPopupItem::ShownTips() const {
  std::size_t shown = 0;
  if (engine::GameObject* parent = GhostDescription.get())
    for (int i = 0; i < parent->transform()->childCount(); ++i)
      if (parent->transform()->GetChild(i)->gameObject()->activeSelf()) ++shown;
  return shown;
}

void GhostPopupItem::GetTipsByAD() {
  engine::Ref<GhostPopupItem> self(this);
  // The advert may end after the card is gone, so the callback carries its own copy of the id: the
  // tip is booked in any case, and only the redraw needs the card.
  const std::string ghostId = mGhostId;
  const bool shown = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd,
      [self, ghostId](AdvertisementManager::ShowAdCallbackState state, const std::string&, const std::string&) {
        if (state != AdvertisementManager::ShowAdCallbackState::Given) return;
        if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(FollowWatchAdType::GetTips, nullptr);
        // Booked before ChangeState runs, because that reads the new progress from the player
        // record.
        if (GhostManager* ghosts = GhostManager::GetSingleton()) ghosts->UpdateTipsProgress(ghostId, 1);
        if (GhostPopupItem* card = self.get()) card->ChangeState();
      });
  if (!shown) MsgBox::Show(kAdNotReadyTextId);
}

void GhostPopupItem::onValueChanged(float position) {
  if (!GhostTipsScroll || !GhostDescription) return;
  auto* content = dynamic_cast<engine::RectTransform*>(GhostDescription->transform());
  // Content that fits its view has nothing hidden, so the marks are left as they are.
  if (!content || content->rect().height <= GhostTipsScroll->rect().height) return;
  // Position 1 is the top and 0 the bottom. At 1 only BottomMark shows, at 0 only TopMark, and at
  // 0.5 both do.
  const bool between = position > 0.0f && position < 1.0f;
  if (TopMark) TopMark->SetActive(between || position != 1.0f);
  if (BottomMark) BottomMark->SetActive(between || position == 1.0f);
}

}  // namespace vh
