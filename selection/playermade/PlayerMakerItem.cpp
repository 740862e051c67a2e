/*
 * Fills a recycled list cell with one scene and handles its taps. Initial shows the row, and
 * ShowLikes draws the like mark and count from the shared PlayerMakerLikeCache. A like is written
 * to that cache and shown at once, then sent; the reply either replaces the local count or takes
 * the like back. Since a cell can move to another row while a request runs, SendLike works by
 * scene name and not by the cell's current row.
 */
#include "selection/playermade/PlayerMakerItem.h"

#include "core/net/GameServer.h"
#include "platform/data/JsonData.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/data/ScenePlayerMakerInfo.h"
#include "selection/playermade/PlayerMakerLikeCache.h"
#include "selection/playermade/PlayerMakerWindow.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"

namespace vh {

namespace {

constexpr const char* kPictureGroup = "ui_playermaker";

void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void PlayerMakerItem::BindOnce() {
  // Initial runs again when the cell is reused; without this guard a second set of handlers would
  // make one tap enter twice. The handlers read the cell's current fields, so they also fit later
  // rows.
  if (mBound) return;
  mBound = true;
  engine::Ref<PlayerMakerItem> self(this);
  DynamicEventGameObject::Get(gameObject())->Click.Add([self](engine::PointerEventData&) {
    if (PlayerMakerItem* item = self.get()) item->EnterScene();
  });
  if (LikeButton)
    DynamicEventGameObject::Get(LikeButton.get())->Click.Add([self](engine::PointerEventData&) {
      if (PlayerMakerItem* item = self.get()) item->OnLikeClick();
    });
}

void PlayerMakerItem::Initial(const WindowParams& param) {
  BindOnce();
  const int* row = ParamAt<int>(param, 0);
  const auto* info = ParamAt<std::shared_ptr<const SceneInfo>>(param, 1);
  if (!row || !info || !*info) {
    engine::Debug::LogError("Player-made cell without its row");
    return;
  }
  mIndex = *row;
  mSceneInfo = *info;
  mCallback = ParamCallbackAt<EnterAction>(param, 2);
  PlayerData* record = CurrentRecord();
  const SceneData* data = record ? record->GetScene(mSceneInfo->SceneName()) : nullptr;
  // A scene without a record still needs its total, so an empty SceneData stands in: the text
  // reads "0/12" where 3 found keys would give "3/12".
  const int total = mSceneInfo->GetTotalStar(data ? *data : SceneData{});
  if (Progress) Progress->SetParams({(data ? std::to_string(data->GetFoundKeyCount()) : "0") + "/" + std::to_string(total)});
  if (SteaminaCount) SteaminaCount->SetText(std::to_string(mSceneInfo->Stamina));
  if (SceneName) SceneName->SetTextId(mSceneInfo->Name);
  const auto* made = dynamic_cast<const ScenePlayerMakerInfo*>(mSceneInfo.get());
  // A row that is not a ScenePlayerMakerInfo has no author, so text id 0 is set, which also
  // replaces the previous row's author.
  if (AuthorName) AuthorName->SetTextId(made ? made->AuthorName : 0);
  if (PlayerMakeImage) PlayerMakeImage->SetSprite(UIUtility::CreateSpriteByRawGroup(mSceneInfo->Icon, kPictureGroup));
  ShowLikes();
}

void PlayerMakerItem::ShowLikes() {
  if (!mSceneInfo) return;
  const PlayerMakerLikeCache& cache = PlayerMakerLikeCache::Current();
  const std::string& name = mSceneInfo->SceneName();
  // The like button works only once the player's likes are loaded and this scene is not among
  // them.
  mLikeBound = false;
  if (cache.PlayerLikeData) {
    const bool liked = cache.Liked(name);
    if (LikeButtonImage) LikeButtonImage->SetActive(!liked);
    if (LikeStatus) LikeStatus->SetTextId(liked ? kLikedTextId : kLikeTextId);
    mLikeBound = !liked;
  }
  // No value means the counts are not loaded and the number is hidden; a loaded table without this
  // scene gives 0, which is shown.
  const std::optional<int> count = cache.Count(name);
  SetShown(LikeNum.get(), count.has_value());
  if (LikeNum && count) LikeNum->SetParams({std::to_string(*count)});
}

void PlayerMakerItem::OnLikeClick() {
  if (!mLikeBound || !mSceneInfo) return;
  PlayerMakerLikeCache& cache = PlayerMakerLikeCache::Current();
  const std::string name = mSceneInfo->SceneName();
  if (cache.Liked(name)) return;
  // Cleared before the request goes out, so that a second tap during the wait sends nothing.
  mLikeBound = false;
  if (LikeStatus) LikeStatus->SetTextId(kLikedTextId);
  if (LikeButtonImage) LikeButtonImage->SetActive(false);
  if (cache.PlayerLikeData) (*cache.PlayerLikeData)[name] = true;
  if (cache.LikeSceneData) {
    const int count = ++(*cache.LikeSceneData)[name];
    if (LikeNum) {
      LikeNum->gameObject()->SetActive(true);
      LikeNum->SetParams({std::to_string(count)});
    }
  }
  // The window hosts the request, so that the reply is still read after this cell is recycled.
  engine::Component* host = gameObject()->GetComponentInParent<PlayerMakerWindow>();
  engine::StartCoroutine(host ? host : this, SendLike(engine::Ref<PlayerMakerItem>(this), name));
}

// Both parameters are taken by value, because the coroutine goes on after OnLikeClick and its
// local name are gone.
engine::Task PlayerMakerItem::SendLike(engine::Ref<PlayerMakerItem> cell, std::string sceneName) {
  GameServer* server = GameServer::GetSingleton();
  GameSvrCallbackPtr reply = server ? server->LikeScene(sceneName) : nullptr;
  if (reply) co_await reply;
  PlayerMakerLikeCache& cache = PlayerMakerLikeCache::Current();
  const engine::JsonData* like = reply && reply->Success() ? reply->Msg().Find("like") : nullptr;
  if (!like || !like->IsInteger()) {
    // Not counted: the local +1 and the mark are undone, so the next tap may send it again.
    engine::Debug::LogWarning(kLikeFailedLog + sceneName);
    if (cache.PlayerLikeData) (*cache.PlayerLikeData)[sceneName] = false;
    // Takes back the local step, 5 to 4 for example. The check keeps the count from going below 0
    // if the table was replaced during the wait.
    if (cache.LikeSceneData && (*cache.LikeSceneData)[sceneName] > 0) --(*cache.LikeSceneData)[sceneName];
    PlayerMakerItem* item = cell.get();
    // Redraws only if the cell still exists and shows the same scene; otherwise the undone like
    // would be drawn over another row.
    if (item && item->mSceneInfo && item->mSceneInfo->SceneName() == sceneName) item->ShowLikes();
    co_return;
  }
  if (cache.LikeSceneData) (*cache.LikeSceneData)[sceneName] = like->GetInt();
  engine::Debug::Log(kSentLikeLog + std::to_string(like->GetInt()));
}

void PlayerMakerItem::ScrollCellReturn() {
  SetShown(LikeNum.get(), false);
  if (LikeButtonImage) LikeButtonImage->SetActive(true);
  if (LikeStatus) LikeStatus->SetTextId(kLikeTextId);
  mLikeBound = false;
  if (PlayerMakeImage) PlayerMakeImage->SetSprite(nullptr);
  // With the row gone, OnLikeClick and ShowLikes do nothing, and a late failed reply leaves the
  // cell alone until Initial fills it again.
  mSceneInfo.reset();
}

void PlayerMakerItem::EnterScene() {
  if (mCallback) mCallback(mIndex);
}

}  // namespace vh
