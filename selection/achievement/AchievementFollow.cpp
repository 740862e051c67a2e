/*
 * Turns game events into stored counters and one-time achievements. Most event methods change a
 * counter and then call OnTrigger, which compares the counters of the templates filed under that
 * trigger with their required counts and passes the reached ones to ShowAchievementShowWindow.
 * That method marks the achievement, adds its points and feeds the toast. Counters live as decimal
 * text in the current player's data, so the listener itself holds only the templates, the
 * receivers and the open toast. Initial has to run first: without templates no counter is written.
 */
#include "selection/achievement/AchievementFollow.h"

#include <charconv>

#include "core/config/TableManager.h"
#include "core/time/DayKey.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"
#include "selection/achievement/AchievementShowWindow.h"
#include "selection/achievement/SceneTypeName.h"
#include "selection/widgets/RowFields.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

namespace {

// Does not own the listener: Initial sets it, and the destructor of that same listener clears it.
AchievementFollow* gCurrent = nullptr;
constexpr std::size_t kClaimFlagCount = 32;

}  // namespace

AchievementFollow::~AchievementFollow() {
  // A newer listener may already have taken the place; clearing without this test would lose it.
  if (gCurrent == this) gCurrent = nullptr;
}

AchievementFollow* AchievementFollow::Current() { return gCurrent; }

void AchievementFollow::Initial() {
  // Set before the sheet is read, so the listener is current even when the sheet is missing and
  // the template list stays empty.
  gCurrent = this;
  // List and map are emptied together because the map holds positions in the list. Running Initial
  // again thus rebuilds the templates instead of doubling them.
  mAchievementList.clear();
  mAchievementMap.clear();
  TableManager* tables = TableManager::GetSingleton();
  engine::JsonData* sheet = tables ? tables->GetSheet("Table", "Achievement") : nullptr;
  if (!sheet || !sheet->IsObject()) {
    engine::Debug::LogError("No sheet Table/Achievement for the achievements.");
    return;
  }
  // Claim flags are 32 bits: milestone 33 and later share the flag of the milestone 32 below.
  if (const engine::JsonData* milestones = tables->GetSheet("Table", "Icon");
      milestones && milestones->IsObject() && milestones->Count() > kClaimFlagCount)
    engine::Debug::LogWarning("Achievement milestones above " + std::to_string(kClaimFlagCount) +
                              " share the claim flag of an earlier one: " + std::to_string(milestones->Count()) + " rows");
  for (std::size_t i = 0; i < sheet->Count(); ++i) {
    const engine::JsonData& row = sheet->At(i);
    if (!row.IsObject()) continue;
    AchievementTemplate achievement{IntOf(row, "TemplateId"), StringOf(row, "Trigger"), StringOf(row, "CheckName"),
                                    IntOf(row, "CheckCount"),  IntOf(row, "AwardPoint"), StringOf(row, "Icon"),
                                    IntOf(row, "TitleId"),     IntOf(row, "DescId")};
    // The size before the push is the position the new row will get: 0 for the first, 1 for the
    // second. This line must stay ahead of the push, which moves the Trigger text away and raises
    // the size.
    mAchievementMap[achievement.Trigger].push_back(mAchievementList.size());
    mAchievementList.push_back(std::move(achievement));
  }
}

void AchievementFollow::AppendFollowTrigger(IFollowTrigger* trigger) {
  // Null is dropped. There is no test for duplicates, so a receiver appended twice hears every
  // trigger twice.
  if (trigger) mFollowTriggerList.emplace_back(trigger);
}

engine::JsonData* AchievementFollow::Data() {
  Player* player = CurrentPlayer();
  engine::JsonData* data = player ? player->AchievementData() : nullptr;
  // Data that is not an object counts as no data, which lets the callers use Find and Set without
  // testing the type again.
  return data && data->IsObject() ? data : nullptr;
}

// Tells an absent counter from a malformed one: both return nothing, but only the malformed one
// sets bad. AchievementAddInt needs the difference, since it starts an absent counter at 0 and
// leaves a malformed one untouched.
std::optional<std::int64_t> AchievementFollow::ReadCounter(const engine::JsonData& data, const std::string& name,
                                                           bool& bad) {
  bad = false;
  const engine::JsonData* value = data.Find(name);
  if (!value) return std::nullopt;
  std::int64_t number = 0;
  const std::string* text = value->IsString() ? &value->GetString() : nullptr;
  if (text) {
    const char* end = text->data() + text->size();
    auto [at, error] = std::from_chars(text->data(), end, number);
    // from_chars stops at the first character that does not fit and reports no error, so the end
    // test is what rejects "12a". A number too large for 64 bits fails through the error code.
    if (!text->empty() && error == std::errc() && at == end) return number;
  }
  bad = true;
  engine::Debug::LogError("Achievement counter " + name + " is not a decimal number.");
  return std::nullopt;
}

bool AchievementFollow::HasAchivementInTemplate(std::string_view checkName) const {
  for (const AchievementTemplate& achievement : mAchievementList)
    if (achievement.CheckName == checkName) return true;
  return false;
}

// Adds to the stored counter: an absent one with count 1 becomes "1", and "41" becomes "42". A
// name that no template uses as CheckName is ignored, which keeps unneeded counters out of the
// player's data.
void AchievementFollow::AchievementAddInt(const std::string& checkName, std::int32_t count) {
  engine::JsonData* data = Data();
  if (!data || !HasAchivementInTemplate(checkName)) return;
  bool bad = false;
  std::optional<std::int64_t> stored = ReadCounter(*data, checkName, bad);
  if (bad) return;
  // The stored value is 64 bits wide, so the sum is formed in 64 bits although count has 32.
  data->Set(checkName, engine::JsonData(std::to_string(stored.value_or(0) + count)));
}

// Overwrites without reading, so it also replaces a malformed counter that AchievementAddInt would
// refuse to touch.
void AchievementFollow::AchievementSetInt(const std::string& checkName, std::int32_t count) {
  engine::JsonData* data = Data();
  if (!data || !HasAchivementInTemplate(checkName)) return;
  data->Set(checkName, engine::JsonData(std::to_string(count)));
}

// Counts at most once a day by storing the day next to the counter, under a key such as
// "OnOpeningWindow__byDay__". A second call on the same day finds its own mark and returns.
void AchievementFollow::AchievementAddIntByDay(const std::string& checkName, std::int32_t count) {
  engine::JsonData* data = Data();
  if (!data || !HasAchivementInTemplate(checkName)) return;
  const std::string mark = checkName + ByDayString;
  const std::string today = DayKey::Today();
  if (const engine::JsonData* last = data->Find(mark); last && last->IsString() && last->GetString() == today) return;
  AchievementAddInt(checkName, count);
  data->Set(mark, engine::JsonData(today));
}

// The result points into mAchievementList and is valid only until Initial rebuilds that list.
const AchievementTemplate* AchievementFollow::GetAchievement(std::int32_t id) const {
  for (const AchievementTemplate& achievement : mAchievementList)
    if (achievement.TemplateId == id) return &achievement;
  return nullptr;
}

// Gives 1 for a booked achievement and 0 when there is no player, no play record or no
// whole-number entry under the template's id.
std::int32_t AchievementFollow::GetAchievementState(const AchievementTemplate& achievement) const {
  const engine::JsonData* data = Data();
  const engine::JsonData* record = data ? data->Find(AchievementPlayRecord) : nullptr;
  const engine::JsonData* value = record && record->IsObject() ? record->Find(std::to_string(achievement.TemplateId)) : nullptr;
  return value && value->IsInteger() ? value->GetInt() : 0;
}

void AchievementFollow::SetAchievementState(const AchievementTemplate& achievement) {
  engine::JsonData* data = Data();
  if (!data) return;
  engine::JsonData* record = data->Find(AchievementPlayRecord);
  // The first booking creates the record. The address of what Set returns is kept so that the
  // state below is written into the player's data.
  if (!record || !record->IsObject()) record = &data->Set(AchievementPlayRecord, engine::JsonData::NewObject());
  record->Set(std::to_string(achievement.TemplateId), engine::JsonData(1));
  // A change inside the play record leaves the root's held text: the save would miss it.
  data->ClearHeldText();
}

// Checks the templates filed under the name first and then tells the receivers, which hear every
// name, including one that has no template.
void AchievementFollow::OnTrigger(const std::string& name) {
  if (auto found = mAchievementMap.find(name); found != mAchievementMap.end()) {
    // Indices, not references: a booking may open a window whose code reaches this listener.
    const std::vector<std::size_t> indices = found->second;
    for (std::size_t index : indices) {
      const AchievementTemplate& achievement = mAchievementList[index];
      // Fetched again for each template because the booking in the round before runs other code.
      // Losing the data ends only the checks; the receivers are still called.
      engine::JsonData* data = Data();
      if (!data) break;
      bool bad = false;
      std::optional<std::int64_t> value = ReadCounter(*data, achievement.CheckName, bad);
      // With a CheckCount of 10, a counter of 9 does nothing while 10 or more goes on to the
      // booking, where the state test stops repeats. A counter that was never written does not
      // pass, even for a CheckCount of 0.
      if (value && *value >= achievement.CheckCount) ShowAchievementShowWindow(achievement);
    }
  }
  // Looping over a copy keeps the iteration valid if a receiver appends another one during its
  // call.
  const std::vector<engine::Ref<IFollowTrigger>> receivers = mFollowTriggerList;
  for (const engine::Ref<IFollowTrigger>& receiver : receivers)
    if (IFollowTrigger* trigger = receiver.get()) trigger->OnTrigger(name);
}

// Raises the counter to the required count and lets the normal trigger path do the booking.
// OnTrigger looks names up by Trigger, so this relies on the template having the same text as
// Trigger and CheckName.
void AchievementFollow::Finish(std::int32_t id) {
  const AchievementTemplate* achievement = GetAchievement(id);
  if (!achievement) {
    engine::Debug::LogWarning("no found achievement:" + std::to_string(id));
    return;
  }
  if (GetAchievementState(*achievement) == 1) return;
  const std::string checkName = achievement->CheckName;
  AchievementSetInt(checkName, achievement->CheckCount);
  OnTrigger(checkName);
}

void AchievementFollow::ShowAchievementShowWindow(const AchievementTemplate& achievement) {
  if (GetAchievementState(achievement) != 0) return;
  // Marked before the points and the window, so a trigger raised by either of them finds state 1
  // and cannot award the achievement twice.
  SetAchievementState(achievement);
  if (PlayerData* record = CurrentRecord()) record->AddAchievementPoint(achievement.AwardPoint);
  // An open toast is reused, so several achievements reached by one trigger appear as icons in the
  // same window. Without a window stack the booking stands and only the toast is left out.
  if (!mCurrentAchievementShowWindow) {
    WindowManager* windows = WindowManager::GetSingleton();
    vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
    if (stack) {
      // A weak pointer neither keeps the listener alive through the window nor calls one that is
      // gone. It needs a listener owned by a shared_ptr; otherwise it is empty and the callback
      // does nothing.
      std::weak_ptr<AchievementFollow> self = weak_from_this();
      const Action finished([self] {
        if (std::shared_ptr<AchievementFollow> follow = self.lock()) follow->AchievementShowWindowFinished();
      });
      mCurrentAchievementShowWindow = stack->CreateWindow(kShowWindowName, kShowWindowGroup, WindowParams{finished});
    }
  }
  if (engine::GameObject* window = mCurrentAchievementShowWindow.get())
    if (auto* toast = window->GetComponent<AchievementShowWindow>()) toast->AddAchievement(achievement);
}

// The counter grows once a day, but the trigger fires at every opening, so the receivers hear each
// one.
void AchievementFollow::OnOpeningWindow() {
  AchievementAddIntByDay("OnOpeningWindow", 1);
  OnTrigger("OnOpeningWindow");
}

void AchievementFollow::OnBuyStaminaByGold() {
  AchievementAddInt("OnBuyStaminaByGold", 1);
  OnTrigger("OnBuyStaminaByGold");
}

void AchievementFollow::OnSceneAllCompleted(const SceneInfo* info) {
  // The scene name is part of the counter but not of the trigger: templates for different scenes
  // share the Trigger "OnSceneAllCompleted" and differ in their CheckName.
  if (info) AchievementAddInt("OnSceneAllCompleted_" + info->SceneName(), 1);
  OnTrigger("OnSceneAllCompleted");
}

void AchievementFollow::OnSceneMissionCompleted(const SceneInfo* info) {
  // One completion feeds two counters, one for the scene and one for its type, before the single
  // trigger checks both.
  if (info) {
    AchievementAddInt("OnSceneMissionCompleted_" + info->SceneName(), 1);
    AchievementAddInt("OnSceneMissionCompleted_" + SceneTypeName(info->Type), 1);
  }
  OnTrigger("OnSceneMissionCompleted");
}

// Writes no counter; the trigger alone reaches templates and receivers.
void AchievementFollow::OnUseHint(const SceneInfo*) { OnTrigger("OnUseHint"); }

void AchievementFollow::OnWxShare(SocialShareType) {
  AchievementAddInt("OnWxShare", 1);
  OnTrigger("OnWxShare");
}

void AchievementFollow::OnUseAdTicket(int count) {
  AchievementAddInt("OnUseAdTicket", count);
  OnTrigger("OnUseAdTicket");
}

void AchievementFollow::OnActorFindout(const SceneInfo* info, std::string_view actorName) {
  if (info) {
    AchievementAddInt("OnActorFindout_" + info->SceneName() + "_" + std::string(actorName), 1);
    AchievementAddInt("OnActorFindout_" + SceneTypeName(info->Type), 1);
  }
  // This counter is set to the player's total star count instead of being raised by one. The
  // template test comes first so that the total is not asked for when nothing uses it.
  if (HasAchivementInTemplate("OnActorFindout"))
    if (PlayerData* record = CurrentRecord()) AchievementSetInt("OnActorFindout", record->GetTotalStarCount());
  OnTrigger("OnActorFindout");
}

void AchievementFollow::OnSwitchSceneTime() {
  AchievementAddInt("OnSwitchSceneTime", 1);
  OnTrigger("OnSwitchSceneTime");
}

void AchievementFollow::OnEnterSceneSelector() {
  AchievementAddInt("OnEnterSceneSelector", 1);
  OnTrigger("OnEnterSceneSelector");
}

void AchievementFollow::OnWatchAd(FollowWatchAdType, const SceneInfo*) {
  AchievementAddInt("OnWatchAd", 1);
  OnTrigger("OnWatchAd");
}

void AchievementFollow::OnMoonLevelUp(const SceneInfo*, int level) {
  // The level is an absolute value, so it replaces the counter.
  AchievementSetInt("OnMoonLevelUp", level);
  OnTrigger("OnMoonLevelUp");
}

void AchievementFollow::OnFindGhost(std::string_view) { OnTrigger("OnFindGhost"); }

void AchievementFollow::OnWxLogin() {
  AchievementSetInt("OnWxLogin", 1);
  OnTrigger("OnWxLogin");
}

// The given name serves as both counter and trigger.
void AchievementFollow::OnSpecifyCheckName(std::string_view checkname) {
  const std::string name(checkname);
  AchievementAddInt(name, 1);
  OnTrigger(name);
}

// Counts without a check, so an achievement reached here is booked only when its trigger next
// fires.
void AchievementFollow::OnSpecifyCheckNameSave(std::string_view checkname) { AchievementAddInt(std::string(checkname), 1); }

void AchievementFollow::OnSpecifyCheckNameSet(std::string_view checkname, int count) {
  AchievementSetInt(std::string(checkname), count);
}

// Unlike the overload without a count, this one replaces the counter before it fires the trigger.
void AchievementFollow::OnSpecifyCheckName(std::string_view checkname, int count) {
  const std::string name(checkname);
  AchievementSetInt(name, count);
  OnTrigger(name);
}

}  // namespace vh
