#include "platform/render/ImageMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/render/BatchShapeWriter.h"
#include "platform/render/GeometryBatch.h"
#include "platform/ui/Image.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Image;
using engine::Rect;
using engine::Vector2;

// An image of 100 x 100 around its centre, with a sprite cut from a 64 x 32 texture.
class ImageMeshTest : public ::testing::Test {
 protected:
  ImageMeshTest() {
    auto* object = engine::GameObject::CreateUI("image");
    static_cast<engine::RectTransform*>(object->transform())->SetSizeDelta({100, 100});
    image = object->AddComponent<Image>();
    sprite->textureSize = {64, 32};
    sprite->rect = {32, 0, 32, 32};
    sprite->pixelsPerUnit = 100;
    image->SetSprite(sprite);
  }

  // Area covered by the triangles, in the rect's units.
  float Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      Vector2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
              c = mesh.vertices[mesh.indices[i + 2]].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
  // Whether every vertex lies inside the box (in the rect's units).
  bool AllInside(const Rect& box) const {
    for (const auto& v : mesh.vertices)
      if (v.position.x < box.xMin() - 1e-3f || v.position.x > box.xMax() + 1e-3f || v.position.y < box.yMin() - 1e-3f ||
          v.position.y > box.yMax() + 1e-3f)
        return false;
    return true;
  }

  vhtest::TestGame game;
  std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>();
  Image* image = nullptr;
  engine::ImageMesh mesh;
};

TEST_F(ImageMeshTest, SimpleImageIsOneQuadOverTheSpriteRegion) {
  mesh.Build(*image);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_FLOAT_EQ(Area(), 100 * 100);
  EXPECT_EQ(mesh.vertices[0].position, (Vector2{-50, -50}));
  EXPECT_EQ(mesh.vertices[0].texel, (Vector2{32, 0}));
  EXPECT_EQ(mesh.vertices[2].texel, (Vector2{64, 32}));
}

TEST_F(ImageMeshTest, SlicedImageKeepsBordersAndCanDropItsCentre) {
  sprite->border = {8, 4, 8, 4};  // left, bottom, right, top in sprite pixels
  image->SetType(Image::Type::Sliced);
  mesh.Build(*image);
  ASSERT_EQ(mesh.vertices.size(), 9u * 4);
  // The bottom-left corner piece: 8 x 4 units (sprite density equals the canvas's), 8 x 4 texels.
  EXPECT_EQ(mesh.vertices[2].position, (Vector2{-42, -46}));
  EXPECT_EQ(mesh.vertices[2].texel, (Vector2{32 + 8, 4}));
  EXPECT_FLOAT_EQ(Area(), 100 * 100);

  image->SetFillCenter(false);
  mesh.Build(*image);
  EXPECT_EQ(mesh.vertices.size(), 8u * 4);
  EXPECT_FLOAT_EQ(Area(), 100 * 100 - 84 * 92);

  // A rect thinner than both borders shrinks them alike instead of crossing them.
  static_cast<engine::RectTransform*>(image->gameObject()->transform())->SetSizeDelta({8, 100});
  image->SetFillCenter(true);
  mesh.Build(*image);
  EXPECT_TRUE(AllInside({-4, -50, 8, 100}));
  EXPECT_FLOAT_EQ(Area(), 8 * 100);
}

TEST_F(ImageMeshTest, BarFillsShowTheirShareOfRectAndSprite) {
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.25f);
  mesh.Build(*image);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_TRUE(AllInside({-50, -50, 25, 100}));
  EXPECT_FLOAT_EQ(mesh.vertices[2].texel.x, 32 + 32 * 0.25f);

  image->SetFillOrigin(1);
  mesh.Build(*image);
  EXPECT_TRUE(AllInside({25, -50, 25, 100}));
  EXPECT_FLOAT_EQ(mesh.vertices[0].texel.x, 32 + 32 * 0.75f);

  image->SetFillMethod(Image::FillMethod::Vertical);
  image->SetFillOrigin(0);
  mesh.Build(*image);
  EXPECT_TRUE(AllInside({-50, -50, 100, 25}));

  image->SetFillAmount(0);
  mesh.Build(*image);
  EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(ImageMeshTest, RadialFillsCoverTheirSector) {
  struct RadialCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;   // share of the rect
    Rect inside;  // where the sector lies
  };
  const RadialCase cases[] = {
      {Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f, {-50, -50, 50, 50}},   // from the bottom towards the left
      {Image::FillMethod::Radial360, 0, false, 0.25f, 0.25f, {0, -50, 50, 50}},    // towards the right
      {Image::FillMethod::Radial360, 2, true, 0.5f, 0.5f, {0, -50, 50, 100}},      // from the top round the right side
      {Image::FillMethod::Radial360, 1, true, 0.125f, 0.125f, {0, -50, 50, 50}},   // from the right, down to a corner
      {Image::FillMethod::Radial360, 3, true, 0.75f, 0.75f, {-50, -50, 100, 100}},
      {Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f, {-50, -50, 50, 100}},    // from the left side up to the top
      {Image::FillMethod::Radial180, 2, false, 1.0f, 1.0f, {-50, -50, 100, 100}},
      {Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f, {-50, -50, 100, 100}},    // the diagonal halves it
      {Image::FillMethod::Radial90, 2, false, 0.25f, 0.2071f, {-50, 0, 100, 50}},  // from the top edge, downwards
  };
  image->SetType(Image::Type::Filled);
  for (const auto& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    mesh.Build(*image);
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount "
                                    << c.amount);
    EXPECT_NEAR(Area(), c.area * 100 * 100, 1);
    EXPECT_TRUE(AllInside(c.inside));
  }
  // Radial90 from the bottom-left corner, clockwise: starts up the left edge, so a small fill hugs it.
  image->SetFillMethod(Image::FillMethod::Radial90);
  image->SetFillOrigin(0);
  image->SetFillClockwise(true);
  image->SetFillAmount(0.1f);
  mesh.Build(*image);
  EXPECT_TRUE(AllInside({-50, -50, 20, 100}));
}

TEST_F(ImageMeshTest, TheBatchGetsEveryTrianglePlacedInPixelsWithTextureCoordinates) {
  // The rect (-50..50 both ways) lands on pixels 100..150 across and 300 up to 200 (rows run down);
  // the sprite's 64 x 32 texture sits at (10, 20) of a 128 x 64 page.
  const engine::ItemPlacement place({100, 300}, {50, 0}, {0, -100}, {-50, -50, 100, 100});
  const engine::TextureRegion region{nullptr, {10, 20, 64, 32}, 128, 64};
  const SDL_Color colour{10, 20, 30, 40};
  struct ShapeCase {
    const char* name;
    void (*set)(Image&);
  };
  const ShapeCase cases[] = {
      {"simple", [](Image&) {}},
      {"sliced", [](Image& i) { i.SetType(Image::Type::Sliced); }},
      {"sliced, no centre", [](Image& i) { i.SetFillCenter(false); }},
      {"a bar", [](Image& i) {
         i.SetType(Image::Type::Filled);
         i.SetFillMethod(Image::FillMethod::Horizontal);
         i.SetFillAmount(0.25f);
       }},
      {"a sector", [](Image& i) {
         i.SetFillMethod(Image::FillMethod::Radial360);
         i.SetFillAmount(0.3f);
       }},
  };
  sprite->border = {8, 4, 8, 4};
  for (size_t n = 0; n < std::size(cases); ++n) {
    SCOPED_TRACE(cases[n].name);
    cases[n].set(*image);
    mesh.Build(*image);
    engine::GeometryBatch batch(nullptr);
    engine::BatchShapeWriter writer(batch, place, colour, &region);
    engine::BuildImageShape(*image, image->rectTransform()->rect(), writer);
    // The batch may share corners its own way: its triangles are compared, corner by corner.
    std::vector<SDL_Vertex> written;
    for (int index : batch.pendingIndices()) written.push_back(batch.pendingVertices()[static_cast<size_t>(index)]);
    ASSERT_EQ(written.size(), mesh.indices.size());
    for (size_t k = 0; k < written.size(); ++k) {
      const engine::MeshVertex& v = mesh.vertices[static_cast<size_t>(mesh.indices[k])];
      EXPECT_NEAR(written[k].position.x, 100 + (v.position.x + 50) * 0.5f, 1e-3f) << k;
      EXPECT_NEAR(written[k].position.y, 300 - (v.position.y + 50), 1e-3f) << k;
      EXPECT_NEAR(written[k].tex_coord.x, (10 + v.texel.x) / 128, 1e-6f) << k;
      EXPECT_NEAR(written[k].tex_coord.y, (52 - v.texel.y) / 64, 1e-6f) << k;
      EXPECT_EQ(written[k].color.a, 40);
    }
    if (n == 0) {
      // The bottom-left corner, then across to the top-right one: the sprite is the texture's right half.
      EXPECT_EQ(written[0].position.x, 100);
      EXPECT_EQ(written[0].position.y, 300);
      EXPECT_FLOAT_EQ(written[0].tex_coord.x, 0.328125f);
      EXPECT_FLOAT_EQ(written[0].tex_coord.y, 0.8125f);
      EXPECT_EQ(written[2].position.x, 150);
      EXPECT_EQ(written[2].position.y, 200);
      EXPECT_FLOAT_EQ(written[2].tex_coord.x, 0.578125f);
      EXPECT_FLOAT_EQ(written[2].tex_coord.y, 0.3125f);
    }
  }
}

}  // namespace
