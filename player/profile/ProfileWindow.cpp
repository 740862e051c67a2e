/*
 * Fills the profile window from the current player's record and writes nickname edits back to it.
 * OnCreated does the whole setup: it binds the controls, shows name, balances, avatar and
 * completion, starts both pages and the music, then leaves a coroutine to keep the balances
 * current. The wardrobe page reports back through two callbacks that redraw the avatar. Controls
 * and the record are tested before use, so a template without some of them still opens.
 */
#include "player/profile/ProfileWindow.h"

#include <cmath>

#include "core/events/GameFollow.h"
#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "core/util/StringFilter.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/ui/Utf8.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/profile/IProfileDebugPanel.h"
#include "player/wardrobe/ProfileAvatarItem.h"
#include "scene/data/MoonSceneType.h"
#include "ui/screen/UIUtility.h"
#include "ui/sound/AudioClipLoader.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

// Lets a handler without parameters serve a click event by dropping the event data. The lambda
// holds a Ref instead of the bare pointer and resolves it at each click, so a click does nothing
// once the Ref yields null.
template <class Method>
void BindClick(ProfileWindow* window, DynamicEventGameObject* control, Method method) {
  if (!control) return;
  engine::Ref<ProfileWindow> self(window);
  control->Click.Add([self, method](engine::PointerEventData&) {
    if (ProfileWindow* open = self.get()) (open->*method)();
  });
}

}  // namespace

// Decodes first because the limit counts code points while size() of a std::string counts bytes.
// Text of 15 code points or fewer comes back as it was, without being encoded again.
std::string ProfileWindow::CutName(std::string_view name) {
  const std::u32string points = engine::utf8::Decode(name);
  if (points.size() <= kNameLength) return std::string(name);
  return engine::utf8::Encode(std::u32string_view(points).substr(0, kNameLength));
}

// Rounds down, so 299 of 300 moons gives 99 and not 100. The early return also keeps the division
// away from zero.
int ProfileWindow::CompletionPercent(std::int32_t playerMoons, std::int32_t sheetMoons) {
  if (sheetMoons <= 0) return 0;
  return static_cast<int>(std::floor(static_cast<float>(playerMoons) / static_cast<float>(sheetMoons) * 100.0f));
}

bool ProfileWindow::OnCreated(const WindowParams&) {
  if (BgSprite) UIUtility::SetBgFullScreen(static_cast<engine::RectTransform*>(BgSprite->transform()));
  BindControls();
  PlayerData* record = CurrentRecord();
  if (Nickname && record) Nickname->SetTextWithoutNotify(record->GetNickname());
  ShowBalances();
  ShowWornAvatar();
  ShowCompletion();
  if (AchNode) AchNode->Initial(this);
  // Both callbacks end in ProfileIcon: DataChange redraws the worn avatar, DataPreView shows an
  // item for a while.
  if (ProfileAvatarNode* wardrobe = AvatarNode.get()) {
    wardrobe->Initial(this);
    wardrobe->DataChange.Add(engine::Callback<void(ProfileAvatarItem*)>::Bind(this, &ProfileWindow::AvatarNode_DataChange));
    wardrobe->DataPreView.Add(
        engine::Callback<void(ProfileAvatarItem*, bool)>::Bind(this, &ProfileWindow::AvatarNode_DataPreView));
  }
  // mBgmIndex stays -1 when no loop was started, and OnClosed relies on that.
  if (SoundHelper && BGM)
    if (auto clip = AudioClipFromAsset(*BGM.asset)) mBgmIndex = SoundHelper->PlayLoop(clip);
  engine::StartCoroutine(this, RefreshBalances());
  return true;
}

void ProfileWindow::BindControls() {
  if (AchToggle)
    AchToggle->onValueChanged().Add(engine::Callback<void(bool)>::Bind(this, &ProfileWindow::AchToggleValueChanged));
  if (AvatarToggle)
    AvatarToggle->onValueChanged().Add(engine::Callback<void(bool)>::Bind(this, &ProfileWindow::AvatarToggleValueChanged));
  // The name handler is chosen once, here; changing MainlandNameCheck later has no effect on a
  // window already bound.
  if (Nickname)
    Nickname->onEndEdit().Add(engine::Callback<void(const std::string&)>::Bind(
        this, MainlandNameCheck ? &ProfileWindow::OnMainlandEndEdit : &ProfileWindow::OnEndEdit));
  if (CloseButton)
    CloseButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &ProfileWindow::CloseButton_Click));
  BindClick(this, SettingButton.get(), &ProfileWindow::OnSettingClick);
  BindClick(this, CharaterButton.get(), &ProfileWindow::OnCharaterClick);
}

void ProfileWindow::ShowBalances() {
  const PlayerData* record = CurrentRecord();
  if (!record) return;
  if (GoldCount) GoldCount->SetText(std::to_string(record->gold));
  if (DiamondCount) DiamondCount->SetText(std::to_string(record->diamond));
}

void ProfileWindow::ShowCompletion() {
  PlayerData* record = CurrentRecord();
  if (!LevelCompletion || !record) return;
  const int percent =
      CompletionPercent(record->GetPlayerMoonCount(MoonSceneType::MST_ALL), record->GetSheetMoonCount(MoonSceneType::MST_ALL));
  LevelCompletion->SetParams({std::to_string(percent) + "%"});
}

void ProfileWindow::ShowWornAvatar() {
  PlayerData* record = CurrentRecord();
  if (ProfileIcon && record) ProfileIcon->Initial(record->GetIcon());
}

// Polls the record instead of listening for changes. The loop has no exit of its own and waits
// before it draws, which is why OnCreated calls ShowBalances itself for the first 0.1 seconds.
engine::Task ProfileWindow::RefreshBalances() {
  while (true) {
    engine::WaitForSecondsRealtime wait(mRefreshDuation);
    co_await wait;
    ShowBalances();
  }
}

// Each toggle handler sets both pages, one to the opposite of the other. Achievements turned on
// and wardrobe turned off therefore give the same picture, and the order in which the two events
// arrive does not matter.
void ProfileWindow::AchToggleValueChanged(bool on) {
  if (AchNode) AchNode->gameObject()->SetActive(on);
  if (AvatarNode) AvatarNode->gameObject()->SetActive(!on);
}

void ProfileWindow::AvatarToggleValueChanged(bool on) {
  if (AvatarNode) AvatarNode->gameObject()->SetActive(on);
  if (AchNode) AchNode->gameObject()->SetActive(!on);
}

void ProfileWindow::AvatarNode_DataChange(ProfileAvatarItem*) { ShowWornAvatar(); }

void ProfileWindow::AvatarNode_DataPreView(ProfileAvatarItem* item, bool show) {
  // The end of a preview goes back to the avatar in the record, whatever item was shown. A preview
  // without an item or its row leaves the icon as it is.
  if (!show) {
    ShowWornAvatar();
    return;
  }
  const BagTemplateItem* row = item ? item->Item() : nullptr;
  if (ProfileIcon && row) ProfileIcon->SetItem(row->ItemId);
}

void ProfileWindow::OnEndEdit(const std::string& input) {
  PlayerData* record = CurrentRecord();
  if (!record) return;
  const std::string name = CutName(input);
  // Rewrites the field only when the cut shortened the text.
  if (name.size() != input.size() && Nickname) Nickname->SetTextWithoutNotify(name);
  // Must come before SetNickname, while record->nickname still holds the old name to report.
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnPlayerRename(record->nickname, name);
  record->SetNickname(name);
}

void ProfileWindow::OnMainlandEndEdit(const std::string& input) {
  PlayerData* record = CurrentRecord();
  if (!record) return;
  // The cut comes before the word check, so the text checked is the text that would be stored. A
  // hit replaces the whole name with "*", not just the word.
  std::string name = CutName(input);
  const StringFilter* filter = StringFilter::GetSingleton();
  if (filter && filter->HasBadWord(name)) name = kFilteredName;
  record->SetNickname(name);
  if (Nickname) Nickname->SetTextWithoutNotify(record->GetNickname());
}

void ProfileWindow::OnBackClick() {
  if (LoadingManager* loading = LoadingManager::GetSingleton()) (void)loading->SwitchToSceneSelector({}, false, 0);
}

void ProfileWindow::OnClosed() {
  if (mBgmIndex >= 0 && SoundHelper) SoundHelper->StopLoop(mBgmIndex, kMusicFadeSeconds);
  // Forgets the loop, so a second call does not stop an index that may no longer be this window's.
  mBgmIndex = -1;
}

void ProfileWindow::OnSettingClick() {
  WindowManager* windows = WindowManager::GetSingleton();
  if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr)
    (void)stack->CreateWindow(kSetupWindow, kSetupGroup, WindowParams{});
}

void ProfileWindow::OnCharaterClick() {
  // The first 21 taps raise the count from 0 to 21; the 22nd finds 21, resets it and asks for the
  // panel. The reset happens even when no panel is installed, so the next attempt takes 22 taps
  // again.
  if (mCharaterClickCount < kSilentTaps) {
    ++mCharaterClickCount;
    return;
  }
  mCharaterClickCount = 0;
  if (IProfileDebugPanel* panel = ServiceProvider<IProfileDebugPanel>::Get()) panel->Open();
}

}  // namespace vh
