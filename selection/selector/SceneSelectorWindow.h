#pragma once
// The stand-alone window form of the scene selector: every live scene on the carousel, its own
// looping music and a background that flips to the centred scene's picture and colour.
#include "platform/assets/AudioClipAsset.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "selection/selector/SceneCarousel.h"
#include "ui/effects/ImageFlip.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class SceneSelectorWindow : public WindowBase, public SceneCarousel {
 public:
  static constexpr const char* kWindowName = "SceneSelectorWindow";
  static constexpr const char* kUIGroup = "sceneselector";
  static constexpr const char* kSignWindowName = "PerDaySignWindow";
  static constexpr const char* kSignUIGroup = "global";
  static constexpr float kMusicFadeSeconds = 2.0f;

  engine::Ref<vh::ImageFlip> ImageFlip;
  engine::AssetRef<engine::AudioClipAsset> BGM;
  engine::Ref<engine::GameObject> SignButton;

  // param: [int targetSceneId, bool playUnlock].
  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override;
  void OnDestroy() override;
  void ShowSceneWindow(int sceneId) override;
  void SetupPadding();
  void OnSignBtnClick(engine::PointerEventData&);
  int MusicLoop() const { return mBgmIndex; }

 protected:
  engine::Component& CarouselHost() override { return *this; }
  void OnCentreShown(SceneSelectorItem& tile, int previousId) override;
  void OnJumpedTo(SceneSelectorItem& tile) override;

 private:
  void StopMusicAndWatch();
  std::shared_ptr<const engine::Sprite> BackgroundOf(const SceneSelectorItem& tile) const;

  int mBgmIndex = -1;
  bool mWatching = false;
};

}  // namespace vh
