#pragma once
// One cell of the player-made scenes list: the scene's name, author, picture, the player's
// progress, its stamina cost and its likes, with a like button; a tap on the cell enters the
// scene through the list's enter action.
#include <memory>

#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/views/ILoopScrollCellBase.h"

namespace vh {

class SceneInfo;

class PlayerMakerItem : public engine::Component, public ILoopScrollCellBase {
 public:
  static constexpr const char* kTemplateName = "PlayerMakerItem";
  static constexpr int kLikeTextId = 1418;
  static constexpr int kLikedTextId = 1420;
  static constexpr const char* kSentLikeLog = "SendLikeCount = ";
  static constexpr const char* kLikeFailedLog = "Like not counted by the game server: ";
  using EnterAction = engine::Callback<void(int row)>;

  engine::Ref<LanguageTextBox> SceneName;
  engine::Ref<LanguageTextBox> AuthorName;
  engine::Ref<LanguageTextBox> LikeStatus;
  engine::Ref<LanguageTextBox> Progress;
  engine::Ref<LanguageTextBox> LikeNum;
  engine::Ref<engine::Text> SteaminaCount;
  engine::Ref<engine::Image> PlayerMakeImage;
  engine::Ref<engine::GameObject> LikeButton;
  engine::Ref<engine::GameObject> LikeButtonImage;

  // Positions: 0 int row, 1 shared_ptr<const SceneInfo> (the row's catalogue entry), 2 EnterAction.
  void Initial(const WindowParams& param) override;
  void ScrollCellReturn() override;
  void EnterScene();
  void OnLikeClick();
  int Index() const { return mIndex; }
  bool LikeBound() const { return mLikeBound; }

 private:
  void BindOnce();
  // The like mark and count as the cache has them.
  void ShowLikes();
  static engine::Task SendLike(engine::Ref<PlayerMakerItem> cell, std::string sceneName);

  int mIndex = -1;
  std::shared_ptr<const SceneInfo> mSceneInfo;
  EnterAction mCallback;
  bool mLikeBound = false;
  bool mBound = false;
};

}  // namespace vh
