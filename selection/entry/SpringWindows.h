#pragma once
// The festival window listing a fixed set of scenes with their found counts and the festival's
// total, its tiles, the festival tip button and window, and the submit notice.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/SpriteAsset.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class SceneInfo;

inline constexpr const char* kSpringTipsUrlKey = "SpringTipsUrl";
// The festival's total progress line, "{0} / {1}" filled with the found and total counts.
inline constexpr int kFestivalTotalTextId = 7101;

class Spring2021Item : public engine::Component {
 public:
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> Count;

  std::shared_ptr<const vh::SceneInfo> SceneInfo;

  void Initial(int sceneId, std::shared_ptr<const engine::Sprite> icon, const std::string& title);
  void Refresh();
  int GetCount() const;
  int GetTotal() const;
};

class Spring2021SceneWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "Spring2021SceneWindow";

  engine::Ref<engine::GameObject> ItemRoot;
  std::vector<int> SceneIDs;
  std::vector<engine::AssetRef<engine::SpriteAsset>> Icons;
  std::vector<std::string> Titles;
  engine::Ref<LanguageTextBox> TotalCount;

  bool OnCreated(const WindowParams& param) override;
  // A tile's scene after the download check, without stamina; one start at a time.
  void Spring2021SceneWindow_Click(int sceneId);

 private:
  bool mStarting = false;
};

// Shown only when the configuration names a festival page with a web address.
class SpringTipsButton : public engine::Component {
 public:
  static constexpr const char* kWindowName = "SpringTipsWindow";
  static constexpr const char* kUIGroup = "spring";

  void Start() override;
  void SpringTipsButton_Click(engine::PointerEventData&);
};

class SpringTipsWindow : public WindowBase {
 public:
  engine::Ref<engine::GameObject> UpdateButton;

  bool OnCreated(const WindowParams& param) override;
  void UpdateButton_Click(engine::PointerEventData&);
};

// A notice without behaviour; the back key closes it.
class SubmitTipsWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "SubmitTipsWindow";
  static constexpr const char* kUIGroup = "PlayerMaker";
};

// The configured festival page when it is an http or https address, else empty.
std::string FestivalPageUrl();

}  // namespace vh
