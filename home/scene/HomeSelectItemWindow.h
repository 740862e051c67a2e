#pragma once
// The choice of a place's furniture variant: each tap previews a variant; OK keeps it, Cancel
// goes back to the starting one. It answers exactly once however it closes: closed by the back
// key or destroyed it answers as Cancel, or as OK when Cancel is hidden (the first choice).
#include <cstdint>
#include <vector>

#include "home/scene/HomeMark.h"
#include "home/scene/HomeSelectItem.h"
#include "platform/object/Ref.h"
#include "scene/bubble/BubbleDialog.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class HomeSelectItemWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "HomeSelectItemWindow";
  using SelectCallback = engine::Callback<void(std::uint32_t)>;

  engine::Ref<engine::GameObject> Grid;
  engine::Ref<engine::GameObject> OkButton;
  engine::Ref<engine::GameObject> CancelButton;
  engine::Ref<BubbleDialog> Bubble;
  float BubbleDuration = 10.0f;

  // On the bottom stack; null when it did not open.
  static HomeSelectItemWindow* Show(std::uint32_t current, HomeMark* mark, bool hideCancel, ActionBool submit,
                                    SelectCallback select);

  // [0: current variant (uint), 1: the mark, 2: hide Cancel (bool), 3: submit(bool), 4: select(uint)]
  bool OnCreated(const WindowParams& param) override;
  void OnDestroy() override;
  void OnItemClick(std::uint32_t itemId);
  void OnOk();
  void OnCancel();

  const std::vector<engine::Ref<HomeSelectItem>>& Items() const { return mItems; }

 private:
  void Answer(bool ok);

  std::uint32_t mStartItem = 0;
  bool mHideCancel = false;
  bool mAnswered = false;
  ActionBool mSubmit;
  SelectCallback mSelect;
  std::vector<engine::Ref<HomeSelectItem>> mItems;
};

}  // namespace vh
