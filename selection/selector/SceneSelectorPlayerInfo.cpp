/*
 * Fills the player's status bar on the selector page and opens the windows behind its buttons.
 * Start writes the moon totals, binds the buttons and starts a loop that redraws the remaining
 * values at a fixed interval. Values come from the player record, the game settings, the ghost
 * manager and the furniture service, and unset widgets are skipped. The ad ticket dot hangs on a
 * stored preference key, which the first tap on its button sets.
 */
#include "selection/selector/SceneSelectorPlayerInfo.h"

#include <cmath>
#include <cstdio>

#include "core/config/GameSetting.h"
#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "core/time/DateTimeUtil.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "selection/ghost/GhostManager.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

constexpr const char* kProfileWindow = "ProfileWindow";
constexpr const char* kProfileGroup = "profile";
constexpr const char* kProfileSubGroup = "achievement";
constexpr const char* kGhostGallery = "GhostGallery";
constexpr const char* kGhostGalleryGroup = "Global";
constexpr const char* kHomeFurnitureWindow = "HomeFurnitureWindow";
constexpr const char* kHomeFurnitureGroup = "Home";
// Name and group have to match SceneSelectorAdTicketWindow's own constants.
constexpr const char* kAdTicketWindow = "AdTicketWindow";
constexpr const char* kAdTicketGroup = "sceneselector";
constexpr const char* kShopWindow = "ShopWindow2";
constexpr const char* kShopGroup = "shop";

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A ratio for a slider; 0 over a total of nothing.
void Fill(const engine::Ref<engine::Slider>& slider, double part, double whole) {
  if (slider) slider->SetValue(whole > 0 ? static_cast<float>(part / whole) : 0.0f);
}

std::string Pair(long long part, long long whole) { return std::to_string(part) + "/" + std::to_string(whole); }

// Does nothing when there is no window manager or active stack.
void OpenOnActiveStack(const char* window, const char* group) {
  WindowManager* windows = WindowManager::GetSingleton();
  if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr) stack->CreateWindow(window, group, {});
}

}  // namespace

// Minutes come from the missing fraction of the next stamina point, seconds from the minute
// running since the last automatic update. Stamina 3.25 of 10 at 15 an hour gains 0.25 a minute,
// so 0.75 is 3 minutes; with the last update at 1000 and now at 1020, 40 seconds are left and the
// text is "03:40".
std::string SceneSelectorPlayerInfo::StaminaTimerText(float stamina, int staminaMax, std::int64_t lastAutoStaminaUpdate,
                                                      std::int64_t now, float staminaRecover) {
  const int whole = static_cast<int>(stamina);
  // Compares whole points, so 9.9 of 10 still shows a running timer.
  if (whole >= staminaMax) return "00:00";
  std::int64_t left = lastAutoStaminaUpdate + 60 - now;
  // At the very second of an update the full 60 is left, which a seconds field cannot show.
  if (left == 60) left = 59;
  const float perMinute = staminaRecover / 60.0f;
  // A recovery rate of zero gives 0 minutes instead of a division by zero.
  const int minutes = perMinute > 0 ? static_cast<int>((1.0f - (stamina - static_cast<float>(whole))) / perMinute) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02lld", minutes, static_cast<long long>(left));
  return text;
}

void SceneSelectorPlayerInfo::Start() {
  Myself* myself = Myself::GetSingleton();
  PlayerData* record = myself ? myself->PlayerData() : nullptr;
  if (record) {
    // Written only here; RefreshUI leaves the moon totals alone.
    const int moons = record->GetPlayerMoonCount(MoonSceneType::MST_ALL);
    const int offered = record->GetSheetMoonCount(MoonSceneType::MST_ALL);
    Write(MoonText, Pair(moons, offered));
    Fill(MoonSlider, moons, offered);
  }
  Bind(PlayerProfileIconButton, &SceneSelectorPlayerInfo::PlayerIconButton_Click);
  Bind(GhostIconButton, &SceneSelectorPlayerInfo::GhostIconButton_Click);
  Bind(HomeFurnitureButton, &SceneSelectorPlayerInfo::HomeFurnitureButton_Click);
  Bind(AddADTicketButton, &SceneSelectorPlayerInfo::AddADTicketButton_Click);
  Bind(AddStaminaGoldButton, &SceneSelectorPlayerInfo::AddStaminaGoldButton_Click);
  Bind(AddGoldButton, &SceneSelectorPlayerInfo::AddGoldButton_Click);
  Bind(MoonTipsButton, &SceneSelectorPlayerInfo::OnGetMoonTips);
  engine::StartCoroutine(this, RefreshLoop());
}

void SceneSelectorPlayerInfo::Bind(const engine::Ref<engine::GameObject>& button,
                                   void (SceneSelectorPlayerInfo::*operation)(engine::PointerEventData&)) {
  if (engine::GameObject* object = button.get())
    DynamicEventGameObject::Get(object)->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, operation));
}

void SceneSelectorPlayerInfo::PlayerIconButton_Click(engine::PointerEventData&) {
  // The profile opens through the loading manager's switch, with its sub-group, while the other
  // windows go on the active stack.
  if (LoadingManager* loading = LoadingManager::GetSingleton())
    loading->SwitchToWindow(kProfileWindow, kProfileGroup, std::vector<std::string>{kProfileSubGroup}, {});
}

void SceneSelectorPlayerInfo::GhostIconButton_Click(engine::PointerEventData&) { OpenOnActiveStack(kGhostGallery, kGhostGalleryGroup); }

void SceneSelectorPlayerInfo::HomeFurnitureButton_Click(engine::PointerEventData&) {
  OpenOnActiveStack(kHomeFurnitureWindow, kHomeFurnitureGroup);
}

void SceneSelectorPlayerInfo::AddADTicketButton_Click(engine::PointerEventData&) {
  OpenOnActiveStack(kAdTicketWindow, kAdTicketGroup);
  // The key's presence alone records that the button has been tapped; RefreshUI checks the same
  // key, so the dot does not come back.
  if (!engine::PlayerPrefs::HasKey(kAdTicketDotKey)) {
    engine::PlayerPrefs::SetInt(kAdTicketDotKey, 1);
    if (AdTicketDot) AdTicketDot->SetActive(false);
  }
}

void SceneSelectorPlayerInfo::AddGoldButton_Click(engine::PointerEventData&) { OpenOnActiveStack(kShopWindow, kShopGroup); }

void SceneSelectorPlayerInfo::AddStaminaGoldButton_Click(engine::PointerEventData&) { OpenOnActiveStack(kShopWindow, kShopGroup); }

void SceneSelectorPlayerInfo::OnGetMoonTips(engine::PointerEventData&) { MsgBox::Show(kMoonTipsTextId); }

engine::Task SceneSelectorPlayerInfo::RefreshLoop() {
  while (true) {
    // Draws before the first wait, so the bar is filled as soon as the loop starts.
    RefreshUI();
    co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
  }
}

void SceneSelectorPlayerInfo::RefreshUI() {
  Myself* myself = Myself::GetSingleton();
  PlayerData* record = myself ? myself->PlayerData() : nullptr;
  const GameSetting* setting = GameSetting::GetSingleton();
  // Nothing is redrawn until both are there. A record also implies that myself is not null, so it
  // is used unchecked below.
  if (!record || !setting) return;
  const std::uint32_t levelExp = myself->GetTotalExpOnCurrentLevel();
  Write(ExpText, Pair(record->exp, levelExp));
  Write(LevelText, std::to_string(record->level));
  Fill(ExpSlider, record->exp, levelExp);
  const int stamina = record->StaminaByInt();
  Write(StaminaText, Pair(stamina, setting->StaminaMax()));
  Fill(SteaminaSlider, stamina, setting->StaminaMax());
  Write(DiamondText, std::to_string(record->diamond));
  Write(GoldText, std::to_string(record->gold));
  const GhostManager* ghosts = GhostManager::GetSingleton();
  // Without the manager this shows 0/0, and Fill turns the zero total into an empty slider.
  const int found = ghosts ? ghosts->GetFoundGhostNum() : 0;
  const int all = ghosts ? ghosts->GetGhostCount() : 0;
  Write(GhostText, Pair(found, all));
  Fill(GhostSlider, found, all);
  const IHomeFurnitureCount* home = ServiceProvider<IHomeFurnitureCount>::Get();
  const int furnished = home ? home->CurrCount() : 0;
  const int places = home ? home->CurrMaxCount() : 0;
  Write(HomeFurnitureText, Pair(furnished, places));
  Fill(HomeFurnitureSlider, furnished, places);
  // A negative count leaves the label as it was.
  if (record->adTicket >= 0) Write(AdTicketText, std::to_string(record->adTicket));
  // True only when the last update lies ahead of the clock: a stamp of 1010 at time 1000 gives 70.
  // Full stamina skips the test, as no timer runs then.
  if (stamina < setting->StaminaMax() &&
      record->lastAutoStaminaUpdate + 60 - DateTimeUtil::GetTimeStamp() > 60) {
    engine::Debug::LogWarning("sec > 60: UpdateOutlineStamina");
    myself->UpdateOutlineStamina();
  }
  // Reads the record again rather than the values above, because UpdateOutlineStamina may just
  // have run. It passes the fractional stamina, which the minutes are worked out from.
  Write(StaminaTimeText, StaminaTimerText(record->stamina, setting->StaminaMax(), record->lastAutoStaminaUpdate,
                                          DateTimeUtil::GetTimeStamp(), setting->StaminaRecover()));
  if (AdTicketDot && !engine::PlayerPrefs::HasKey(kAdTicketDotKey)) AdTicketDot->SetActive(true);
}

}  // namespace vh
