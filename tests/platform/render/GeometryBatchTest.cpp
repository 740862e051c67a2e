#include "platform/render/GeometryBatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/BatchShapeWriter.h"
#include "platform/render/SdlColor.h"

namespace {

// Unit squares placed one pixel apart along a row, untextured.
void AddSquares(engine::GeometryBatch& batch, int count) {
  for (int i = 0; i < count; ++i) {
    const engine::ItemPlacement place({static_cast<float>(i), 0}, {1, 0}, {0, 1}, {0, 0, 1, 1});
    engine::BatchShapeWriter(batch, place, SDL_Color{1, 2, 3, 4}, nullptr).AddQuad({0, 0, 1, 1}, {});
  }
}

TEST(GeometryBatchTest, KeepsEveryShapeSinceTheLastSendAndCountsFromNoughtAfterIt) {
  engine::GeometryBatch batch(nullptr);
  AddSquares(batch, 3);
  ASSERT_EQ(batch.pendingVertices().size(), 12u);
  ASSERT_EQ(batch.pendingIndices().size(), 18u);
  // The third square's triangles use its own corners, 8 to 11.
  const std::vector<int> third(batch.pendingIndices().begin() + 12, batch.pendingIndices().end());
  EXPECT_EQ(third, (std::vector<int>{8, 9, 10, 8, 10, 11}));

  // Growing far past what was held keeps the shapes written before.
  AddSquares(batch, 5000);
  ASSERT_EQ(batch.pendingVertices().size(), 4u * 5003);
  EXPECT_EQ(batch.pendingVertices()[0].position.x, 0);
  EXPECT_EQ(batch.pendingVertices()[4 * 5002].position.x, 4999);
  EXPECT_EQ(batch.pendingIndices().back(), 4 * 5003 - 1);

  batch.Flush();  // no renderer: nothing is drawn, but the batch is sent and emptied
  EXPECT_TRUE(batch.pendingVertices().empty());
  EXPECT_TRUE(batch.pendingIndices().empty());
  AddSquares(batch, 1);
  EXPECT_EQ(std::vector<int>(batch.pendingIndices().begin(), batch.pendingIndices().end()),
            (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(batch.pendingVertices()[2].color.a, 4);
}

TEST(GeometryBatchTest, ColourChannelsRoundToTheNearestByteAndClamp) {
  struct ChannelCase {
    float value;
    Uint8 byte;
  };
  const ChannelCase cases[] = {{0, 0},       {1, 255},     {0.5f, 128},  {0.1f, 26},   {0.2f, 51},
                               {0.498f, 127}, {-0.5f, 0},  {1.5f, 255},  {0.0019f, 0}, {0.0021f, 1}};
  for (const auto& c : cases) EXPECT_EQ(engine::SdlChannel(c.value), c.byte) << c.value;
  const SDL_Color colour = engine::ToSdlColor({1, 0.5f, 0, 0.2f});
  EXPECT_EQ(colour.r, 255);
  EXPECT_EQ(colour.g, 128);
  EXPECT_EQ(colour.b, 0);
  EXPECT_EQ(colour.a, 51);
}

}  // namespace
