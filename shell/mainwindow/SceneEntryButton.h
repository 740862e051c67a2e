#pragma once
// One scene's button in the stand-in main window: the scene's name, and a mark shown when the
// scene was just unlocked.
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class SceneEntryButton : public engine::Component {
 public:
  engine::Ref<LanguageTextBox> Label;
  engine::Ref<engine::GameObject> UnlockMark;

  void Initial(int sceneId, int nameTextId, bool unlocked);
  int SceneId() const { return mSceneId; }
  bool ShowsUnlock() const;

 private:
  int mSceneId = 0;
};

}  // namespace vh
