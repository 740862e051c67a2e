#pragma once
// One card of the card view: the ghost's name, quality and icon, and its tips. The first tip is
// free; more are bought with rewarded adverts (all show with the infinite advert ticket).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vh {

class GhostPopupItem : public engine::Component {
 public:
  static constexpr const char* kTipTemplate = "GhostTips";

  engine::Ref<engine::Text> GhostName;
  engine::Ref<engine::Text> GhostLv;
  engine::Ref<engine::GameObject> GetTips;
  engine::Ref<engine::GameObject> GetMoreTips;
  engine::Ref<engine::GameObject> TopMark;
  engine::Ref<engine::GameObject> BottomMark;
  engine::Ref<engine::RectTransform> GhostTipsScroll;
  engine::Ref<engine::GameObject> GhostDescription;
  engine::Ref<engine::GameObject> BtnTips;
  engine::Ref<engine::Image> GhostLvIcon;
  engine::Ref<engine::Image> GhostIcon;
  std::vector<engine::Color> IconColor;

  void Initial(const std::string& id, const std::string& nameKey, std::int32_t quality, const std::string& iconName,
               std::vector<std::string> tipKeys);
  // Tips bought so far decide the button, the captions and the tips shown.
  void ChangeState();
  // n ≤ 0 or at least the number of tips shows them all.
  void UnlockTips(std::int32_t n);
  void GetTipsByAD();
  // Tips scroll position: marks show where more tips are hidden.
  void onValueChanged(float position);

  const std::string& GhostId() const { return mGhostId; }
  std::size_t ShownTips() const;

 private:
  std::vector<std::string> mTipsParam;
  std::string mGhostId;
};

}  // namespace vh
