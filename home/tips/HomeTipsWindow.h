#pragma once
// The floating tip of the home scene: a text at a world point that drifts away with its tween
// and closes by itself. Two slots, the background tip and the parameterised tip, each hold at
// most one open window; a request while its slot is taken is dropped.
#include <string>
#include <vector>

#include "platform/loop/Task.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class HomeTipsWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "HomeTipsWindow";
  static constexpr const char* kUIGroup = "home";
  static constexpr int kBackgroundTextId = 1263;

  engine::Ref<LanguageTextBox> Text;
  int TipsTextId = kBackgroundTextId;

  // The background tip; the window of its slot (the one already open when taken), or null.
  static HomeTipsWindow* Show(engine::Vector3 worldPosition);
  // The parameterised tip; the same with its own slot.
  static HomeTipsWindow* Show(int textId, std::vector<std::string> params, engine::Vector3 worldPosition);

  // [0: text id (int), 1: parameters (string list) or empty, 2: the slot's emptying action]
  bool OnCreated(const WindowParams& param) override;

 private:
  static HomeTipsWindow* Open(engine::Ref<HomeTipsWindow>& slot, int textId, std::vector<std::string>* params,
                              engine::Vector3 worldPosition);
  engine::Task CloseAfterTween();

  Action mEmptySlot;
};

}  // namespace vh
