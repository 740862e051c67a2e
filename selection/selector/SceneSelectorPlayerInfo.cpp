#include "selection/selector/SceneSelectorPlayerInfo.h"

#include <cmath>
#include <cstdio>

#include "core/config/GameSetting.h"
#include "core/switch/ServiceProvider.h"
#include "core/time/DateTimeUtil.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "selection/ghost/GhostManager.h"

namespace vh {
namespace {

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A ratio for a slider; 0 over a total of nothing.
void Fill(const engine::Ref<engine::Slider>& slider, double part, double whole) {
  if (slider) slider->SetValue(whole > 0 ? static_cast<float>(part / whole) : 0.0f);
}

std::string Pair(long long part, long long whole) { return std::to_string(part) + "/" + std::to_string(whole); }

}  // namespace

std::string SceneSelectorPlayerInfo::StaminaTimerText(float stamina, int staminaMax, std::int64_t lastAutoStaminaUpdate,
                                                      std::int64_t now, float staminaRecover) {
  const int whole = static_cast<int>(stamina);
  if (whole >= staminaMax) return "00:00";
  std::int64_t left = lastAutoStaminaUpdate + 60 - now;
  if (left == 60) left = 59;
  const float perMinute = staminaRecover / 60.0f;
  const int minutes = perMinute > 0 ? static_cast<int>((1.0f - (stamina - static_cast<float>(whole))) / perMinute) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02lld", minutes, static_cast<long long>(left));
  return text;
}

void SceneSelectorPlayerInfo::Start() {
  Myself* myself = Myself::GetSingleton();
  PlayerData* record = myself ? myself->PlayerData() : nullptr;
  if (record) {
    const int moons = record->GetPlayerMoonCount(MoonSceneType::MST_ALL);
    const int offered = record->GetSheetMoonCount(MoonSceneType::MST_ALL);
    Write(MoonText, Pair(moons, offered));
    Fill(MoonSlider, moons, offered);
  }
  engine::StartCoroutine(this, RefreshLoop());
}

engine::Task SceneSelectorPlayerInfo::RefreshLoop() {
  while (true) {
    RefreshUI();
    co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
  }
}

void SceneSelectorPlayerInfo::RefreshUI() {
  Myself* myself = Myself::GetSingleton();
  PlayerData* record = myself ? myself->PlayerData() : nullptr;
  const GameSetting* setting = GameSetting::GetSingleton();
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
  const int found = ghosts ? ghosts->GetFoundGhostNum() : 0;
  const int all = ghosts ? ghosts->GetGhostCount() : 0;
  Write(GhostText, Pair(found, all));
  Fill(GhostSlider, found, all);
  const IHomeFurnitureCount* home = ServiceProvider<IHomeFurnitureCount>::Get();
  const int furnished = home ? home->CurrCount() : 0;
  const int places = home ? home->CurrMaxCount() : 0;
  Write(HomeFurnitureText, Pair(furnished, places));
  Fill(HomeFurnitureSlider, furnished, places);
  if (record->adTicket >= 0) Write(AdTicketText, std::to_string(record->adTicket));
  if (stamina < setting->StaminaMax() &&
      record->lastAutoStaminaUpdate + 60 - DateTimeUtil::GetTimeStamp() > 60) {
    engine::Debug::LogWarning("sec > 60: UpdateOutlineStamina");
    myself->UpdateOutlineStamina();
  }
  Write(StaminaTimeText, StaminaTimerText(record->stamina, setting->StaminaMax(), record->lastAutoStaminaUpdate,
                                          DateTimeUtil::GetTimeStamp(), setting->StaminaRecover()));
  if (AdTicketDot && !engine::PlayerPrefs::HasKey(kAdTicketDotKey)) AdTicketDot->SetActive(true);
}

}  // namespace vh
