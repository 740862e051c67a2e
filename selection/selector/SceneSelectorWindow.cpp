/*
 * Opens the selector as a window of its own and ties the carousel to music, background and screen
 * orientation. OnCreated builds the tiles and sizes the background before it starts the centring
 * and the music. OnCentreShown and OnJumpedTo both take their picture from BackgroundOf, the first
 * with a flip and the second without. mBgmIndex and mWatching record what the window holds, and
 * StopMusicAndWatch releases it on closing and on destruction.
 */
#include "selection/selector/SceneSelectorWindow.h"

#include <algorithm>
#include <string>

#include "core/events/GameFollow.h"
#include "platform/log/Debug.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/SpriteFromAsset.h"
#include "scene/catalogue/SceneManager.h"
#include "selection/selector/EntryDispatch.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/DeviceOrientation.h"
#include "ui/screen/UIUtility.h"
#include "ui/sound/AudioClipLoader.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

bool SceneSelectorWindow::OnCreated(const WindowParams& param) {
  const int* target = ParamAt<int>(param, 0);
  const bool* playUnlock = ParamAt<bool>(param, 1);
  // Both parameters may be absent: the target then becomes -1 and the unlock flag false.
  const int targetItem = target ? *target : -1;
  engine::Debug::Log("selector window, targetItem:" + std::to_string(targetItem));
  if (const SceneManager* scenes = SceneManager::GetSingleton())
    BuildTiles(this, scenes->SceneInfos(), [](const SceneInfo& info) { return info.Enable == 1; });
  if (DeviceOrientation* orientation = DeviceOrientation::GetSingleton()) {
    orientation->Attach(this);
    mWatching = true;
  }
  if (vh::ImageFlip* flip = ImageFlip.get()) {
    // The images become squares as wide as the longer reference side, so they cover the screen in
    // portrait and in landscape. A 1080 by 1920 reference gives 1920 by 1920. Both anchors sit at
    // the centre, which makes the size delta the full size.
    const float side = std::max(UIUtility::UIReferenceWidth(), UIUtility::UIReferenceHeight());
    for (const auto& image : flip->ImagePair) {
      if (!image) continue;
      engine::RectTransform* rect = image->rectTransform();
      rect->SetAnchorMin({0.5f, 0.5f});
      rect->SetAnchorMax({0.5f, 0.5f});
      rect->SetSizeDelta({side, side});
    }
  }
  if (SignButton) {
    DynamicEventGameObject::Get(SignButton.get())
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SceneSelectorWindow::OnSignBtnClick));
  }
  StartCentring(targetItem, playUnlock && *playUnlock);
  // The index is kept because StopLoop needs it; it stays -1 when no loop was started.
  if (SoundHelper && BGM) mBgmIndex = SoundHelper->PlayLoop(AudioClipFromAsset(*BGM.asset));
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnEnterSceneSelector();
  return true;
}

void SceneSelectorWindow::OnClosed() { StopMusicAndWatch(); }

void SceneSelectorWindow::OnDestroy() {
  // A window destroyed without its stack still leaves the orientation list.
  StopMusicAndWatch();
  WindowBase::OnDestroy();
}

// Runs twice when a closed window is later destroyed. Resetting the index and the flag turns the
// second run into a no-op.
void SceneSelectorWindow::StopMusicAndWatch() {
  if (mBgmIndex >= 0 && SoundHelper) SoundHelper->StopLoop(mBgmIndex, kMusicFadeSeconds);
  mBgmIndex = -1;
  if (mWatching)
    if (DeviceOrientation* orientation = DeviceOrientation::GetSingleton()) orientation->Deattach(this);
  mWatching = false;
}

void SceneSelectorWindow::SetupPadding() {
  if (GridChildOnCenter) GridChildOnCenter->SetupPadding();
}

void SceneSelectorWindow::ShowSceneWindow(int sceneId) {
  // The vh:: prefix is required: the plain name would find this method, not the free function.
  vh::ShowSceneWindow(sceneId, ScrollTweenAlpha.get(), DispatchRoads::ScenesOnly);
}

void SceneSelectorWindow::OnSignBtnClick(engine::PointerEventData&) {
  WindowManager* windows = WindowManager::GetSingleton();
  if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr)
    stack->CreateWindow(kSignWindowName, kSignUIGroup, {});
}

std::shared_ptr<const engine::Sprite> SceneSelectorWindow::BackgroundOf(const SceneSelectorItem& tile) const {
  if (tile.BackgroundSprite) return engine::MakeSprite(*tile.BackgroundSprite.asset, tile.BackgroundSprite.group);
  // Without a picture on the tile the scene row may name one in the window's group.
  if (tile.SceneInfo && !tile.SceneInfo->Background.empty())
    if (auto sprite = UIUtility::CreateSpriteByRawGroup(tile.SceneInfo->Background, GroupName())) return sprite;
  // Otherwise the picture stays and only the colour changes.
  const vh::ImageFlip* flip = ImageFlip.get();
  // Handing back the sprite already in front keeps the picture; without a flip or a front image
  // the result is null.
  const engine::Image* front = flip ? flip->ImagePair[static_cast<std::size_t>(flip->Front())].get() : nullptr;
  return front ? front->sprite() : nullptr;
}

void SceneSelectorWindow::OnCentreShown(SceneSelectorItem& tile, int previousId) {
  if (vh::ImageFlip* flip = ImageFlip.get())
    flip->Flip(BackgroundOf(tile), previousId < tile.SceneId(), tile.SceneInfo->BackgroundColour());
}

void SceneSelectorWindow::OnJumpedTo(SceneSelectorItem& tile) {
  if (vh::ImageFlip* flip = ImageFlip.get()) flip->SetImage(BackgroundOf(tile), tile.SceneInfo->BackgroundColour());
}

}  // namespace vh
