/*
 * Shows a scene with a carousel of its coloured levels and starts the one in the centre. OnCreated
 * sets up the main scene, its record and its panel, and two frames later RestoreLevelRow brings
 * back the row last viewed. From then on each centre change goes through
 * GridChildOnCenter_EnterCenter, which replaces mSceneInfo and mSceneDataName together and redraws
 * the panel, moons and arrows. The start buttons read those two at the moment of the tap, while
 * mMainSceneInfo stays on the scene the window was opened for.
 */
#include "selection/entry/SceneWindow.h"

#include <algorithm>

#include "core/config/GameSetting.h"
#include "core/time/DateTimeUtil.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "player/data/CurrentPlayer.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "selection/entry/LevelSelectItem.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/MsgBox.h"

namespace vh {
namespace {

using Lock = PlayerData::SceneLockType;
using Family = SceneInfo::ProtoType;

constexpr int kNormalTypeTextId = 1333;
constexpr int kSpecialTypeTextId = 1399;
constexpr int kTextTypeTextId = 1335;
constexpr float kArrowGlideTime = 1.0f;

// AdLock counts as open for the record and the picture; the panels still receive the exact lock
// value and can tell the two apart.
bool IsOpen(Lock lock) { return lock == Lock::Unlock || lock == Lock::AdLock; }

const char* FamilyName(Family family) {
  switch (family) {
    case Family::PT_Normal: return "PT_Normal";
    case Family::PT_Speaial: return "PT_Speaial";
    case Family::PT_SpecialEndless: return "PT_SpecialEndless";
    case Family::PT_Text: return "PT_Text";
    case Family::PT_Activity: return "PT_Activity";
    case Family::PT_MonthSupply: return "PT_MonthSupply";
    case Family::PT_PlayerMaker: return "PT_PlayerMaker";
    case Family::PT_ClampingTower: return "PT_ClampingTower";
    case Family::PT_Cooperation: return "PT_Cooperation";
    case Family::PT_Spring2021: return "PT_Spring2021";
    case Family::PT_NoData: return "PT_NoData";
    default: return "PT_Illegal";
  }
}

}  // namespace

Lock SceneWindow::SceneIsLock(const SceneInfo& info) {
  PlayerData* record = CurrentRecord();
  // Without a player the answer is Error, which IsOpen treats as closed.
  return record ? record->SceneIsLock(info.SceneName()) : Lock::Error;
}

bool SceneWindow::OnCreated(const WindowParams& param) {
  const int* sceneId = ParamAt<int>(param, 0);
  SceneManager* scenes = SceneManager::GetSingleton();
  PlayerData* record = CurrentRecord();
  mSceneInfo = sceneId && scenes ? scenes->GetSceneInfo(*sceneId) : nullptr;
  if (!mSceneInfo || !record) return false;
  mMainSceneInfo = mSceneInfo;
  mSceneIsLock = SceneIsLock(*mSceneInfo);
  const std::string& name = mSceneInfo->SceneName();
  // This has to come before the moons and the panel are filled, as both look the record up. A
  // closed scene gets none, and OnStartButtonClick then refuses to start it.
  if (IsOpen(mSceneIsLock)) record->GetOrNewScene(name);
  mSceneDataName = name;
  // The key keeps the main scene's name while mSceneDataName follows the carousel, so all levels
  // of a scene share one stored row.
  mLevelSelectSavaKey = name;
  if (Moonlist) Moonlist->SetMoon(record->GetScene(name));
  if (TitleText) TitleText->SetTextId(mSceneInfo->Name);

  const Family family = SceneManager::GetSceneType(mSceneInfo.get());
  if (TypeText) {
    // Families without a text of their own give 0, which hides the label.
    const int typeText = family == Family::PT_Normal                                               ? kNormalTypeTextId
                         : family == Family::PT_Speaial || family == Family::PT_SpecialEndless ? kSpecialTypeTextId
                         : family == Family::PT_Text                                             ? kTextTypeTextId
                                                                                                 : 0;
    if (typeText) TypeText->SetTextId(typeText);
    TypeText->gameObject()->SetActive(typeText != 0);
  }
  // Being open adds 1 and being a master scene adds 2: 0 is a closed ordinary scene, 1 an open
  // one, 2 a closed master and 3 an open master.
  const std::size_t picture = (IsOpen(mSceneIsLock) ? 1u : 0u) + (mSceneInfo->IsMaster() ? 2u : 0u);
  for (std::size_t i = 0; i < LockWumiImages.size(); ++i)
    if (engine::GameObject* image = LockWumiImages[i].get()) image->SetActive(i == picture);
  SwitchNode(family);
  OpenFrame(ParamCallbackAt<Action>(param, 1));
  // Only an open ordinary scene, picture 1, gets its row restored. The task waits two frames
  // first, so the centre handler added below is in place before the carousel moves.
  if (picture == 1) engine::StartCoroutine(this, RestoreLevelRow());
  if (GridChildCenter)
    GridChildCenter->EnterCenter.Add(
        engine::Callback<void(engine::Transform*)>::Bind(this, &SceneWindow::GridChildOnCenter_EnterCenter));
  return true;
}

void SceneWindow::OnArmed() {
  auto start = DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SceneWindow::NormalStartButton_Click);
  // Each panel carries its own start button; every one starts the scene shown.
  std::vector<engine::GameObject*> starts{StartButton.get()};
  if (NormalNode) starts.push_back(NormalNode->StartButton.get());
  if (SpecialNode) starts.push_back(SpecialNode->StartButton.get());
  if (MasterNode) starts.push_back(MasterNode->StartButton.get());
  std::vector<engine::GameObject*> bound;
  for (engine::GameObject* button : starts) {
    // Several fields may name the same button; bound twice, it would run the handler twice for one
    // tap.
    if (!button || std::find(bound.begin(), bound.end(), button) != bound.end()) continue;
    bound.push_back(button);
    Bind(button, start);
  }
  Bind(ExpertButton.get(), DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SceneWindow::CantNotOpenExpertScene));
}

engine::Task SceneWindow::RestoreLevelRow() {
  co_await engine::WaitFrames{2};
  GridChildOnCenter* grid = GridChildCenter.get();
  if (!grid) co_return;
  int index = engine::PlayerPrefs::GetInt(mLevelSelectSavaKey, 0);
  // A stored row the carousel no longer has falls back to the first row.
  if (index < 0 || index >= grid->ItemCount()) index = 0;
  // While this flag is set a centre change does not write the stored row. It is cleared only after
  // the row has been read above, so an earlier change cannot overwrite it.
  mDontSaveSceneLevel = false;
  grid->SetChildToCenter(index, 0.0f);
  grid->Update();
  // The row already centred raises no centre change: show it as one.
  std::vector<LevelSelectItem*> rows = grid->gameObject()->GetComponentsInChildren<LevelSelectItem>(false);
  // A negative index is raised to 0 before the cast, which would otherwise make it a huge number;
  // the test below covers a carousel with no rows.
  const auto current = static_cast<std::size_t>(std::max(grid->CurrentChild(), 0));
  if (current < rows.size()) GridChildOnCenter_EnterCenter(rows[current]->transform());
}

SceneData* SceneWindow::ShownRecord() const {
  PlayerData* record = CurrentRecord();
  // Looked up by name on each call, so a record made since the last call is found; a level not yet
  // opened gives null.
  return record ? record->GetScene(mSceneDataName) : nullptr;
}

void SceneWindow::SwitchNode(Family protoType) {
  PlayerData* record = CurrentRecord();
  if (!mSceneInfo || !record) return;
  SceneData* data = ShownRecord();
  // Asked again for the scene now shown, because mSceneIsLock holds the answer for the scene the
  // window was opened with.
  const Lock lock = SceneIsLock(*mSceneInfo);
  if (protoType == Family::PT_Normal) {
    if (NormalNode) {
      NormalNode->gameObject()->SetActive(true);
      NormalNode->SetScene(mSceneInfo, data, lock);
    }
  } else if (protoType == Family::PT_Speaial || protoType == Family::PT_SpecialEndless || protoType == Family::PT_Text) {
    if (SpecialNode) {
      SpecialNode->gameObject()->SetActive(true);
      SpecialNode->SetScene(mSceneInfo, data, lock);
    }
  } else if (MasterNode) {
    // Every family not named above ends up on the master panel.
    MasterNode->gameObject()->SetActive(true);
    MasterNode->SetScene(mSceneInfo, data, lock);
  }
}

void SceneWindow::GridChildOnCenter_EnterCenter(engine::Transform* child) {
  auto* item = child ? child->gameObject()->GetComponent<LevelSelectItem>() : nullptr;
  if (!item) return;
  // The row may have started before the window had its scene, so it gets a second try; if it still
  // has no level, the window keeps showing the previous one.
  if (!item->CurrSceneInfo) item->Refresh();
  if (!item->CurrSceneInfo) return;
  if (!mDontSaveSceneLevel && GridChildCenter)
    engine::PlayerPrefs::SetInt(mLevelSelectSavaKey, GridChildCenter->CurrentChild());
  // Both fields must change before SwitchNode and ShownRecord, which read them; otherwise the
  // panel would pair one level with another's record.
  mSceneInfo = item->CurrSceneInfo;
  mSceneDataName = mSceneInfo->SceneName();
  SwitchNode(SceneManager::GetSceneType(mSceneInfo.get()));
  if (Moonlist) Moonlist->SetMoon(ShownRecord());
  ShowLevelStatus(*item);
}

void SceneWindow::ShowLevelStatus(LevelSelectItem& item) {
  if (LevelText) LevelText->SetTextId(item.LevelNameTextId);
  if (GridChildCenter) {
    const int current = GridChildCenter->CurrentChild();
    // The arrow at either end is made transparent: with four rows, the first at row 0 and the
    // second at row 3. With a single row both are.
    if (Btn_Arrow.size() > 0 && Btn_Arrow[0]) Btn_Arrow[0]->SetAlpha(current <= 0 ? 0.0f : 1.0f);
    if (Btn_Arrow.size() > 1 && Btn_Arrow[1])
      Btn_Arrow[1]->SetAlpha(current >= GridChildCenter->ItemCount() - 1 ? 0.0f : 1.0f);
  }
  engine::GameObject* expert = ExpertButton.get();
  // The expert button shows only on a level that cannot be played, where a tap on it explains why.
  if (item.CheckOpenStatus() && item.CheckCanEnter()) {
    if (expert) expert->SetActive(false);
    return;
  }
  // A level switched off in its scene data gets the disabled text even if the level before it is
  // also not won. The id is kept until CantNotOpenExpertScene shows it.
  mTextid = item.CheckOpenStatus() ? kExpertNotWonTextId : kExpertDisabledTextId;
  if (expert) expert->SetActive(true);
}

void SceneWindow::CantNotOpenExpertScene(engine::PointerEventData&) { MsgBox::Show(mTextid); }

void SceneWindow::OnLeft() {
  // Only the carousel is moved here; the window's content follows through the centre handler.
  if (GridChildCenter && GridChildCenter->CurrentChild() > 0)
    GridChildCenter->SetChildToCenter(GridChildCenter->CurrentChild() - 1, kArrowGlideTime);
}

void SceneWindow::OnRight() {
  if (GridChildCenter && GridChildCenter->CurrentChild() < GridChildCenter->ItemCount() - 1)
    GridChildCenter->SetChildToCenter(GridChildCenter->CurrentChild() + 1, kArrowGlideTime);
}

void SceneWindow::NormalStartButton_Click(engine::PointerEventData&) { OnStartButtonClick(mSceneInfo, ShownRecord()); }

void SceneWindow::OnStartButtonClick(const SceneInfoPtr& info, SceneData* data) {
  // A missing record means the level has not been opened for this player, so the start ends here,
  // before any download or payment.
  if (!info || !data) {
    engine::Debug::LogError("scene data error!!!");
    return;
  }
  StartPlay(info);
}

// Works from the scene captured at the tap and not from mSceneInfo, which may have moved to
// another level while the download or permission was pending.
void SceneWindow::EnterScene(const SceneInfoPtr& info) {
  PlayerData* record = CurrentRecord();
  SceneData* data = record ? record->GetScene(info->SceneName()) : nullptr;
  const Family family = SceneManager::GetSceneType(info.get());
  // A normal scene with everything found is replayed for free: at 3 of 3 the cost is 0, at 2 of 3
  // it is the scene's stamina.
  if (family == Family::PT_Normal && data && data->GetFoundKeyCount() >= info->GetTotalStar(*data)) {
    PayAndSwitch(info->SceneId, 0);
    return;
  }
  // A scene of type Normal2 is accepted whatever its family.
  const bool accepted = family == Family::PT_Normal || family == Family::PT_Speaial ||
                        family == Family::PT_SpecialEndless || family == Family::PT_Text ||
                        info->Type == SceneInfo::SceneType::Normal2;
  if (!accepted) {
    engine::Debug::LogError(std::string("non-process scene type:") + FamilyName(family));
    // Releases the pending start; without this the next tap would be ignored.
    CancelStart();
    return;
  }
  PayAndSwitch(info->SceneId, info->Stamina);
}

// The price is the number of missing yellow moons times the gold per moon: 12 needed, 9 held and
// 100 gold each make 300. It reaches 0 when the moons suffice, and is also 0 without settings.
int SceneWindow::OpenSceneByGold(const SceneInfo& info) {
  const GameSetting* setting = GameSetting::GetSingleton();
  PlayerData* record = CurrentRecord();
  const int moons = record ? record->GetPlayerMoonCount(MoonSceneType::MST_Yellow) : 0;
  return (setting ? setting->SellGoldPerMoon() : 0) * (info.UnlockMoon - moons);
}

bool SceneWindow::SpecialSceneInCooldown(const SceneData& data) {
  const PlayerData* record = CurrentRecord();
  if (record && record->infiniteAdTicket) return false;
  const GameSetting* setting = GameSetting::GetSingleton();
  const std::int64_t now = DateTimeUtil::GetTimeStamp();
  // With a finish at 1000 and a cooldown of 600 the scene waits up to 1599 and is free at 1600.
  // The record's skip flag ends the wait early, and an infinite ad ticket has already lifted it
  // above.
  return now < data.lastFinishTime + (setting ? setting->MiniSceneCooldown() : 0) && !data.canSkipNextCD;
}

}  // namespace vh
