#pragma once
// The flying-comment layer, a HUD window on the top stack for the whole run: comments fly on
// lanes taken in one random order, over and over.
#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "selection/barrage/BarrageRow.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class BarrageWindow : public WindowBase {
 public:
  static constexpr const char* kItemTemplate = "BarrageItem";
  static constexpr int kTestTextId = 11;

  std::vector<float> BarrageRails;
  engine::Ref<engine::GameObject> TestButton;

  bool OnCreated(const WindowParams& param) override;
  // Row k of the list flies after k seconds.
  void Push(const std::vector<BarrageRow>& rows);
  void Push(float minSpeed, float maxSpeed, float delay, int textId);

  const std::vector<std::int32_t>& RandArray() const { return mRandArray; }

 private:
  float NextLane();

  std::vector<std::int32_t> mRandArray;
  std::size_t mRandArrayIndex = 0;
};

}  // namespace vh
