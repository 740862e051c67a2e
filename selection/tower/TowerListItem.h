#pragma once
// One floor of the tower's list: below the current floor it shows finished, the current floor
// has the enter button, floors above keep the locked look. Reset when the list takes it back.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/views/ILoopScrollCellBase.h"
#include "ui/windows/WindowParams.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class SceneInfo;

class TowerListItem : public engine::Component, public ILoopScrollCellBase {
 public:
  static constexpr int kEnterTextId = 1361;
  static constexpr int kLockedTextId = 1362;
  using EnterFloor = engine::Callback<void(std::uint32_t floor)>;
  enum StatusColor { kBackgroundLocked = 0, kFinished = 1, kLocked = 2, kCurrent = 3 };

  engine::Ref<engine::GameObject> EnterNode;
  engine::Ref<engine::GameObject> SteamNode;
  engine::Ref<engine::GameObject> Avatar;
  engine::Ref<engine::GameObject> Finished;
  engine::Ref<engine::Image> Img_Enter;
  engine::Ref<engine::Image> BackGround;
  engine::Ref<LanguageTextBox> floor;
  engine::Ref<LanguageTextBox> BtnStatus;
  engine::Ref<engine::Text> SteamaCount;
  engine::Ref<engine::GameObject> Enter;
  std::vector<engine::Color> Status;

  // Positions: 0 the floor's scene row, 1 uint floor, 2 bool has a package, 3 uint current
  // floor, 4 EnterFloor.
  void Initial(const WindowParams& params) override;
  void ScrollCellReturn() override;
  void EnterScene(engine::PointerEventData& eventData);
  std::uint32_t Index() const { return mIndex; }

 private:
  void Paint(engine::Image* image, StatusColor status) const;

  EnterFloor mCallback;
  std::uint32_t mIndex = 0;
};

}  // namespace vh
