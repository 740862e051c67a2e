/*
 * Pages through the leaderboards, drawing each from static caches that are indexed by board
 * number. ShowRank either starts LoadTask for a board whose copy is too old or draws the cached
 * one through RefreshList; LoadTask fills the caches first and then draws, if its page still
 * exists. RefreshList places the player's own result, builds the rows and sets the award button,
 * whose click may run ClaimTask. Countdown redraws the time text on its own rhythm, woken early by
 * mNeedRefreshTimeText. Initial has to run first, since it sizes the caches that the other methods
 * check their indexes against.
 */
#include "player/rank/RankWindow.h"

#include "core/events/GameFollow.h"
#include "core/net/GameServer.h"
#include "core/startup/GlobalObjects.h"
#include "core/time/DateTimeUtil.h"
#include "platform/data/JsonMapper.h"
#include "platform/log/Debug.h"
#include "platform/loop/Time.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/rank/RankAwardSheet.h"
#include "player/rank/RankAwardTipsWindow.h"
#include "player/rank/RankItem.h"
#include "player/rank/RankPlacement.h"
#include "player/rank/RankScores.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

constexpr int kClaimTextId = 1213;
constexpr int kClaimedTextId = 1212;
constexpr int kCountdownTextId = 1214;
constexpr int kLastMinuteTextId = 1220;
constexpr const char* kNoAwardArg = "101";
// Seconds between redraws of the time text when nothing asks for one sooner.
constexpr double kCountdownSeconds = 15.0;

// The main scene record of each all-time board, from board 7 on.
constexpr const char* kHistoryScenes[] = {"supermarketmode", "endlessmode",   "volumemode",
                                          "survivalmode",    "adventuremode", "passthroughmode"};

// Accepts null, so a node left unset in the editor is skipped.
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// A function-local static is built on first use, so the cache exists whichever caller comes first.
// The three caches are sized and cleared together, which lets LoadTask check one size and index
// all three.
std::vector<std::optional<std::vector<PlayerMiniInfo>>>& RankWindow::sRankCache() {
  static std::vector<std::optional<std::vector<PlayerMiniInfo>>> cache;
  return cache;
}

// A stamp of 0 marks a board as never loaded, since the present time lies far beyond 0 +
// RankCacheTime.
std::vector<std::int64_t>& RankWindow::sRankCacheTimeStamp() {
  static std::vector<std::int64_t> stamps;
  return stamps;
}

std::vector<std::optional<RankData>>& RankWindow::sRankData() {
  static std::vector<std::optional<RankData>> data;
  return data;
}

// Leaves the vectors with no elements at all, so the index checks make the other methods return
// until an Initial sizes them again.
void RankWindow::ResetCache() {
  sRankCache().clear();
  sRankCacheTimeStamp().clear();
  sRankData().clear();
}

// Falls back to the window manager when there is no global object. The result can still be null,
// so callers test it before starting a task.
engine::Component* RankWindow::LastingHost() {
  if (GlobalObjects* global = GlobalObjects::GetSingleton()) return global;
  return WindowManager::GetSingleton();
}

void RankWindow::Initial(WindowBase* winBase) {
  SetActive(RankNode.get(), false);
  SetActive(NetFailedNode.get(), false);
  SetActive(AwardButton.get(), false);
  SetActive(WaitNetNode.get(), true);
  // Only the first page sizes the caches; a later page keeps the lists already loaded.
  if (sRankCache().empty()) {
    sRankCache().resize(RankInfoList.size());
    sRankCacheTimeStamp().resize(RankInfoList.size(), 0);
    sRankData().resize(RankInfoList.size());
  }
  using Handler = DynamicEventGameObject::PointerEventDataHandler;
  if (LeftButton) DynamicEventGameObject::Get(LeftButton->gameObject())->Click.Add(Handler::Bind(this, &RankWindow::LeftButton_Click));
  if (RightButton) DynamicEventGameObject::Get(RightButton->gameObject())->Click.Add(Handler::Bind(this, &RankWindow::RightButton_Click));
  if (AwardButton) DynamicEventGameObject::Get(AwardButton.get())->Click.Add(Handler::Bind(this, &RankWindow::AwardButton_Click));
  // Must be set before RefreshRankData below: a fresh cache is drawn at once, and RefreshList
  // creates no rows without the window.
  mWindowBase = winBase;
  if (ScrollRectModifier)
    ScrollRectModifier->ChildChange.Add(
        ScrollRectLoopModifier::OnChildChangeHandler::Bind(this, &RankWindow::ScrollRectModifier_ChildChange));
  UIUtility::SetBgFullScreen(BgSprite.get());
  CheckBtnStatus();
  RefreshRankData();
}

void RankWindow::OnMainWinItemShow() {
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnSpecifyCheckName(kCheckName);
  RefreshRankData();
}

void RankWindow::RefreshRankData() {
  const auto index = static_cast<std::size_t>(mRankIndex);
  if (index >= sRankCacheTimeStamp().size()) return;
  // The flag lets a new page through even when the cache is fresh, because it has drawn nothing
  // yet. After that only age counts: with RankCacheTime 600 and a stamp of 1000, a call at 1600
  // returns and one at 1601 goes on.
  if (mHasRefreshedList && DateTimeUtil::GetTimeStamp() <= sRankCacheTimeStamp()[index] + RankCacheTime) return;
  mHasRefreshedList = true;
  ShowRank(mRankIndex);
  // One countdown for the page's life, however often it refreshes.
  if (!mCountdown.IsRunning()) mCountdown = engine::StartCoroutine(this, Countdown());
}

void RankWindow::ShowRank(int rankInfoId) {
  const auto p = static_cast<std::size_t>(rankInfoId);
  if (rankInfoId < 0 || p >= RankInfoList.size() || p >= sRankCacheTimeStamp().size()) return;
  // The age is tested here as well because MoveTo comes straight to this method, for a board that
  // may never have been loaded.
  if (DateTimeUtil::GetTimeStamp() > sRankCacheTimeStamp()[p] + RankCacheTime) {
    if (engine::Component* host = LastingHost())
      engine::StartCoroutine(host, LoadTask(engine::Ref<RankWindow>(this), rankInfoId, RankInfoList[p].RankType));
    return;
  }
  mNeedRefreshTimeText = true;
  RefreshList(rankInfoId);
  ShowNodes(true, false, false);
}

void RankWindow::ShowNodes(bool rank, bool wait, bool failed) {
  SetActive(RankNode.get(), rank);
  SetActive(WaitNetNode.get(), wait);
  SetActive(NetFailedNode.get(), failed);
}

// Static and with its arguments by value because it may resume after the page is destroyed: the
// coroutine keeps its own copies, and page is tested before each use. Without a server the reply
// stays null, which ends as a failed load.
engine::Task RankWindow::LoadTask(engine::Ref<RankWindow> page, int rankInfoId, std::string rankType) {
  GameServer* server = GameServer::GetSingleton();
  GameSvrCallbackPtr reply = server ? server->LoadRank(rankType) : nullptr;
  if (reply) co_await reply;
  std::optional<std::vector<PlayerMiniInfo>> list;
  std::optional<RankData> data;
  if (reply && reply->Success()) {
    // A reply without "rank" counts as an empty board, not as a failure. The board's state is read
    // from the message itself, not from "rank".
    const engine::JsonData* rank = reply->Msg().Find("rank");
    engine::JsonResult<std::vector<PlayerMiniInfo>> entries =
        rank ? engine::JsonMapper::FromJsonData<std::vector<PlayerMiniInfo>>(*rank)
             : engine::JsonResult<std::vector<PlayerMiniInfo>>{std::vector<PlayerMiniInfo>{}, {}};
    engine::JsonResult<RankData> state = engine::JsonMapper::FromJsonData<RankData>(reply->Msg());
    // Both parts must be readable or neither is kept, so a list is never cached beside the state
    // of another reply.
    if (entries.Ok() && state.Ok()) {
      list = std::move(entries.value);
      data = std::move(state.value);
    } else {
      engine::Debug::LogError("LoadRank " + rankType + ": unreadable reply: " + entries.error + state.error);
    }
  }
  const auto p = static_cast<std::size_t>(rankInfoId);
  // The size is tested after the wait because ResetCache may have emptied the caches meanwhile.
  // The stamp is left as it was, so a failed load does not make the board look fresh.
  if (!list || p >= sRankCache().size()) {
    if (page) page->ShowNodes(false, false, true);
    co_return;
  }
  // Stored before the page is tested, so another page can use the list even if the one that asked
  // for it has gone.
  sRankCache()[p] = std::move(list);
  sRankCacheTimeStamp()[p] = DateTimeUtil::GetTimeStamp();
  sRankData()[p] = std::move(data);
  if (!page) co_return;
  page->ShowNodes(true, false, false);
  page->mNeedRefreshTimeText = true;
  page->RefreshList(rankInfoId);
}

// Rows 0 to 2 have a colour pair each; from row 3 on two pairs alternate, row 3 taking pair 1 and
// row 4 pair 0. Where the editor supplies too few pairs the default one is returned, static so
// that the reference stays valid.
const ColorPair& RankWindow::ColorsOfRow(int row) const {
  static const ColorPair kWhite;
  if (row >= 0 && row < 3 && static_cast<std::size_t>(row) < MainColors.size()) return MainColors[static_cast<std::size_t>(row)];
  if (row >= 3 && MinorColors.size() >= 2) return MinorColors[static_cast<std::size_t>(row % 2)];
  return kWhite;
}

void RankWindow::RefreshList(int rankInfoId) {
  const auto p = static_cast<std::size_t>(rankInfoId);
  if (rankInfoId < 0 || p >= sRankCache().size() || p >= RankInfoList.size() || !sRankCache()[p]) return;
  std::vector<PlayerMiniInfo>& list = *sRankCache()[p];
  if (Grid) {
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the grid at
    // once: three children go as 2, 1, 0.
    for (int i = Grid->childCount(); i-- > 0;) engine::Destroy(Grid->GetChild(i)->gameObject());
    Grid->SetAnchoredPosition({0, 0});
  }
  const RankInfo& info = RankInfoList[p];
  if (Title) Title->SetTextId(info.NameTextId);
  ShowRankIcon(RankIcon.get(), info);
  PlayerData* record = CurrentRecord();
  if (ProfileIcon && record) ProfileIcon->Initial(record->GetIcon());

  const std::uint32_t raw = GetRankScores(rankInfoId);
  PlayerMiniInfo own;
  // Put on the server's scale so it can be compared with the list. On board 3 a time of 61500
  // becomes 99938500, which FormatScores shows as "61.50".
  own.score = GetRankSvrScores(rankInfoId, raw);
  if (record) {
    own.icon = record->icon;
    own.nickname = record->nickname;
  }
  own.time = static_cast<std::uint32_t>(DateTimeUtil::GetTimeStamp());
  if (!sRankData()[p]) sRankData()[p] = RankData{};
  RankData& data = *sRankData()[p];
  // Copied now because own is moved into Place on the next line and must not be read afterwards.
  const std::uint32_t ownScore = own.score;
  const std::string placement = RankPlacement::Place(list, data, raw, std::move(own));
  if (RankingText) RankingText->SetText(placement);
  if (ScoresText) ScoresText->SetText(FormatScores(rankInfoId, ownScore));

  auto rows = std::make_shared<std::vector<engine::Ref<engine::RectTransform>>>();
  // The inner max matters: a negative count cast to size_t would turn huge and create a row for
  // every entry. With 16 rows and 100 entries, the first 16 are drawn here and
  // ScrollRectModifier_ChildChange fills rows for the others.
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(ScrollModifierItemCount, 0)), list.size());
  RankItem* last = nullptr;
  WindowBase* window = mWindowBase.get();
  for (std::size_t k = 0; k < count && window; ++k) {
    engine::GameObject* row = window->CreateUI(RankItem::kTemplateName, Grid ? Grid->gameObject() : nullptr);
    RankItem* item = row ? row->GetComponent<RankItem>() : nullptr;
    if (!item) continue;
    rows->emplace_back(dynamic_cast<engine::RectTransform*>(row->transform()));
    const int index = static_cast<int>(k);
    item->Initial(ColorsOfRow(index), info, list[k], index, &RankWindow::FormatScores, rankInfoId);
    last = item;
  }
  if (last && last->Line) last->Line->SetActive(false);
  if (ScrollRectModifier) ScrollRectModifier->Init(true, rows, static_cast<int>(list.size()), 0, 50);
  DrawAwardButton(data);
}

// Boards that are not cleared periodically have no award, so the button is hidden. Otherwise it
// stays usable in both states, because a click with nothing to claim opens the tip window.
void RankWindow::DrawAwardButton(const RankData& data) {
  if (data.clearable != 1) {
    SetActive(AwardButton.get(), false);
    return;
  }
  SetActive(AwardButton.get(), true);
  const bool claimable = data.preAward != 0;
  if (AwardButtonText) AwardButtonText->SetTextId(claimable ? kClaimTextId : kClaimedTextId);
  const std::size_t colour = claimable ? 0 : 1;
  if (AwardButtonImage && colour < AwardButtonColor.size()) AwardButtonImage->SetColor(AwardButtonColor[colour]);
}

// Reads all-time results from the scene records and weekly ones from the record's week methods.
// Weekly boards need their RankData loaded first, as its refreshTime is what those methods are
// given; without it the result is 0, which means none.
std::uint32_t RankWindow::GetRankScores(int rankInfoId) {
  PlayerData* record = CurrentRecord();
  const auto p = static_cast<std::size_t>(rankInfoId);
  if (!record || rankInfoId < 0) return 0;
  if (rankInfoId >= RT_SuperMarketHistory) {
    // Board 9 gives 9 - 7 = 2, so "volumemode". The order of kHistoryScenes must therefore follow
    // the enum from RT_SuperMarketHistory on.
    const std::size_t history = p - RT_SuperMarketHistory;
    if (history >= std::size(kHistoryScenes)) return 0;
    const SceneData* scene = record->GetOrNewScene(kHistoryScenes[history]);
    return scene ? scene->success : 0;
  }
  const std::optional<RankData>* data = p < sRankData().size() ? &sRankData()[p] : nullptr;
  if (!data || !*data || (*data)->clearable != 1) return 0;
  const std::int64_t refresh = (*data)->refreshTime;
  switch (rankInfoId) {
    case RT_SuperMarketWeek: return record->GetEndlessRankWeekLevel(refresh, "supermarketmode");
    case RT_EndlessWeek: return record->GetEndlessRankWeekLevel(refresh, "endlessmode");
    case RT_GarbageWeek: return record->GetGarbageRankWeekLevel(refresh);
    case RT_ScreamingWeek: return record->GetVolumeRankWeekLevelRaw(refresh);
    case RT_SurvivalWeek: return record->GetSurvivalRankWeekLevel(refresh);
    case RT_AdventureWeek: return record->GetAdventureRankWeekLevel(refresh);
    case RT_PassThroughWeek: return record->GetPassThroughRankWeekLevelRaw(refresh);
    default: return 0;
  }
}

std::string RankWindow::FormatScores(int rankInfoId, std::uint32_t scores) { return RankScores::FormatScores(rankInfoId, scores); }

std::uint32_t RankWindow::GetRankSvrScores(int rankInfoId, std::uint32_t scores) {
  return RankScores::GetRankSvrScores(rankInfoId, scores);
}

// Returns the first match or null. The pointer refers into RankInfoList and is good only until
// that list changes.
const RankInfo* RankWindow::GetRankInfo(const std::string& type) const {
  for (const RankInfo& info : RankInfoList)
    if (info.RankType == type) return &info;
  return nullptr;
}

void RankWindow::CheckBtnStatus() {
  if (LeftButton) LeftButton->SetAlpha(mRankIndex == 0 ? 0.0f : 1.0f);
  if (RightButton) RightButton->SetAlpha(mRankIndex + 1 >= static_cast<int>(RankInfoList.size()) ? 0.0f : 1.0f);
}

// CheckBtnStatus only makes an arrow transparent at either end of the list, so the range check
// here is what stops a click from stepping past it.
void RankWindow::MoveTo(int rankInfoId) {
  if (rankInfoId < 0 || rankInfoId >= static_cast<int>(RankInfoList.size())) return;
  mRankIndex = rankInfoId;
  CheckBtnStatus();
  ShowRank(rankInfoId);
}

void RankWindow::LeftButton_Click(engine::PointerEventData&) { MoveTo(mRankIndex - 1); }

void RankWindow::RightButton_Click(engine::PointerEventData&) { MoveTo(mRankIndex + 1); }

void RankWindow::AwardButton_Click(engine::PointerEventData&) {
  const auto p = static_cast<std::size_t>(mRankIndex);
  if (p >= sRankData().size() || p >= RankInfoList.size() || !sRankData()[p] || sRankData()[p]->clearable != 1) return;
  if (sRankData()[p]->preAward == 1) {
    // The claim outlives the page: what the server gives is booked even if the page goes.
    if (engine::Component* host = LastingHost())
      engine::StartCoroutine(host, ClaimTask(engine::Ref<RankWindow>(this), mRankIndex, RankInfoList[p]));
    return;
  }
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (stack) stack->CreateWindow(RankAwardTipsWindow::kWindowName, RankAwardTipsWindow::kUIGroup, {RankInfoList[p].TipTextId});
}

// Takes info by value because the award sheet needs it after the wait, when the page and its
// RankInfoList may be gone.
engine::Task RankWindow::ClaimTask(engine::Ref<RankWindow> page, int rankInfoId, RankInfo info) {
  GameServer* server = GameServer::GetSingleton();
  GameSvrCallbackPtr reply = server ? server->GetWeekRankAward(info.RankType) : nullptr;
  if (reply) co_await reply;
  // A network error leaves preAward as it was, so the player can claim again.
  if (!reply || !reply->NetError().empty()) co_return;
  const auto p = static_cast<std::size_t>(rankInfoId);
  // Runs for a reply with an error id too: the server has answered, and the button changes to its
  // claimed state.
  if (p < sRankData().size() && sRankData()[p]) sRankData()[p]->preAward = 0;
  if (reply->ErrorId() == kSuccessErrorId) {
    const engine::JsonData* ranking = reply->Msg().Find("ranking");
    // A place that is missing or not an integer is treated like the server's -1, and the player
    // gets the no-award message.
    const std::int64_t place = ranking && ranking->IsInteger() ? ranking->GetLong() : -1;
    if (place == -1) {
      const std::vector<std::string> args{kNoAwardArg};
      MsgBox::Show(RankAwardSheet::kRankMsgTextId, {}, &args);
    } else {
      RankAwardSheet::RankAward(info.WeekRankAwardId, static_cast<int>(place));
    }
  }
  // Redraws the board on view now, which need not be the one claimed if the player has moved on.
  if (page) page->RefreshList(page->mRankIndex);
}

// Fills a row again with list entry id, using the same colours, format and board as RefreshList so
// that scrolled rows match the first ones. An id outside the present list is ignored.
void RankWindow::ScrollRectModifier_ChildChange(int id, engine::Transform* row) {
  RankItem* item = row ? row->gameObject()->GetComponent<RankItem>() : nullptr;
  const auto p = static_cast<std::size_t>(mRankIndex);
  if (!item || id < 0 || p >= sRankCache().size() || p >= RankInfoList.size() || !sRankCache()[p]) return;
  const std::vector<PlayerMiniInfo>& list = *sRankCache()[p];
  if (static_cast<std::size_t>(id) >= list.size()) return;
  item->Initial(ColorsOfRow(id), RankInfoList[p], list[static_cast<std::size_t>(id)], id, &RankWindow::FormatScores,
                mRankIndex);
}

// The wait's condition captures this, so the task is started on the page itself and not on
// LastingHost, which can outlive it.
engine::Task RankWindow::Countdown() {
  for (;;) {
    const double until = engine::Time::realtimeSinceStartup() + kCountdownSeconds;
    auto wait = engine::WaitUntil([this, until] { return mNeedRefreshTimeText || engine::Time::realtimeSinceStartup() >= until; });
    co_await wait;
    RedrawTime();
  }
}

void RankWindow::RedrawTime() {
  const auto p = static_cast<std::size_t>(mRankIndex);
  // Returns before the flag is cleared, so a redraw asked for while the board has no data stays
  // pending until the data arrives.
  if (p >= sRankData().size() || !sRankData()[p]) return;
  RankData& data = *sRankData()[p];
  mNeedRefreshTimeText = false;
  if (!TimeTitle) return;
  if (data.clearable != 1) {
    TimeTitle->SetParams({});
    TimeTitle->SetTextId(0);
    return;
  }
  // The parts are worked out again from the present time at each redraw. One day, 2 hours and 5
  // minutes fill the text with "1", "2" and "5"; when all three are 0 the last-minute text is used
  // instead.
  data.RefreshTime(DateTimeUtil::GetTimeStamp());
  if (data.RefreshDay > 0 || data.RefreshHour > 0 || data.RefreshMinute > 0) {
    TimeTitle->SetTextId(kCountdownTextId);
    TimeTitle->SetParams({std::to_string(data.RefreshDay), std::to_string(data.RefreshHour), std::to_string(data.RefreshMinute)});
  } else {
    TimeTitle->SetParams({});
    TimeTitle->SetTextId(kLastMinuteTextId);
  }
}

}  // namespace vh
