#pragma once
// The ghost gallery: every ghost of the ghost table in rows of four, found ones in colour, and
// the found count. While open it hears finds on the game event hub and marks their cells; a
// tap on a cell opens (or re-shows) the card view.
#include <cstdint>
#include <map>
#include <string>

#include "core/events/FollowBase.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class GhostItem;

class GhostGallery : public WindowBase, public FollowBase {
 public:
  static constexpr const char* kWindowName = "GhostGallery";
  static constexpr const char* kUIGroup = "global";
  static constexpr const char* kGroupTemplate = "GhostGroup";
  static constexpr std::int32_t kCellsPerRow = 4;

  engine::Ref<engine::RectTransform> ScrollRect;
  engine::Ref<engine::RectTransform> ContentRect;
  engine::Ref<engine::GameObject> Grid;
  engine::Ref<engine::Text> CollectProgress;
  engine::Ref<engine::RectTransform> BgSprite;
  engine::Ref<engine::GameObject> Arrow;
  engine::Ref<engine::GameObject> CloseButton;

  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override;
  // The close control; the back key does the same (the base's default).
  void OnClose();

  void OnFindGhost(std::string_view ghostId) override;
  void GhostItem_Click(std::int32_t index);
  // The scroll position: the arrow shows unless at the bottom, when the content overflows.
  void OnValueChanged(float position);

  std::int32_t CollectNum() const { return mCollectNum; }
  engine::GameObject* GhostWindow() const { return mGhostWindow.get(); }
  // The cell of that ghost, or null.
  GhostItem* Cell(const std::string& ghostId) const;

 private:
  void ShowProgress();

  engine::Ref<engine::GameObject> mGhostWindow;
  std::int32_t mCollectNum = 0;
  std::int32_t mGhostLength = 0;
  std::map<std::string, engine::Ref<GhostItem>> mGhostIdIndex;
  bool mListening = false;
};

}  // namespace vh
