/*
 * Puts flying comments on screen, each on a lane from one shuffled order. OnCreated fills that
 * order with the lane indices, and each Push makes an item from the template and hands it the next
 * lane, its delay and a speed drawn between the two limits. The order and its cursor are shared by
 * all pushes, so a lane comes round again only after the others have had their turn. OnCreated has
 * to run first, because without the order every comment gets lane 0.
 */
#include "selection/barrage/BarrageWindow.h"

#include "platform/math/Random.h"
#include "selection/barrage/BarrageItem.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"

namespace vh {

bool BarrageWindow::OnCreated(const WindowParams&) {
  if (engine::GameObject* test = TestButton.get()) {
    engine::Ref<BarrageWindow> self(this);
    DynamicEventGameObject::Get(test)->Click.Add([self](engine::PointerEventData&) {
      if (BarrageWindow* window = self.get()) window->Push(100.0f, 200.0f, 0.0f, kTestTextId);
    });
  }
  mRandArray.clear();
  for (std::size_t i = 0; i < BarrageRails.size(); ++i) mRandArray.push_back(static_cast<std::int32_t>(i));
  // Fisher-Yates over the engine's stream.
  for (std::size_t i = mRandArray.size(); i > 1; --i)
    std::swap(mRandArray[i - 1], mRandArray[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
  mRandArrayIndex = 0;
  return true;
}

void BarrageWindow::Push(const std::vector<BarrageRow>& rows) {
  for (std::size_t k = 0; k < rows.size(); ++k)
    Push(rows[k].MinSpeed, rows[k].MaxSpeed, static_cast<float>(k), rows[k].TextId);
}

float BarrageWindow::NextLane() {
  if (mRandArray.empty()) return 0.0f;
  const float lane = BarrageRails[static_cast<std::size_t>(mRandArray[mRandArrayIndex])];
  // With the order 2, 0, 1 the comments take rails 2, 0, 1, 2 and so on.
  mRandArrayIndex = (mRandArrayIndex + 1) % mRandArray.size();
  return lane;
}

void BarrageWindow::Push(float minSpeed, float maxSpeed, float delay, int textId) {
  engine::GameObject* made = CreateUI(kItemTemplate, gameObject());
  auto* item = made ? made->GetComponent<BarrageItem>() : nullptr;
  // Leaving before NextLane means that an item that could not be made uses up no lane.
  if (!item) return;
  UIUtility::SetZero(made);
  item->Begin(NextLane(), delay, engine::Random::Range(minSpeed, maxSpeed), textId);
}

}  // namespace vh
