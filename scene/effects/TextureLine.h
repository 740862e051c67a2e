#pragma once
// An animated arrow line from its own object to a target: the line's texture pattern runs
// along it at TextureOffsetSpeed units per second of game time.
#include "platform/anim/LineRenderer.h"
#include "platform/anim/Material.h"
#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace vh {

class TextureLine : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "ArrowTextureLine";
  static constexpr const char* kTextureName = "_MainTex";

  engine::Ref<engine::Transform> Target;
  float TextureOffsetSpeed = 2.0f;
  float Tile = 1.0f;
  float Width = 1.0f;
  engine::Material Material;

  // A new line from start to end, parented under start; null without its template.
  static TextureLine* CreateTextureLine(engine::Transform* start, engine::Transform* end);

  void Start() override;
  void Update() override;

  engine::LineRenderer* LineRenderer() const { return mLineRenderer.get(); }
  engine::Vector2 Offset() const { return mOffset; }

 private:
  engine::Ref<engine::LineRenderer> mLineRenderer;
  engine::Vector2 mOffset;
};

}  // namespace vh
