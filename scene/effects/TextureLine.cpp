/*
 * Builds a line object from a scene-effect template and keeps it stretched between two transforms.
 * Start copies Tile, Width and Material into the renderer once, so later changes to them don't
 * reach it; Update moves both ends and scrolls the texture each frame.
 */
#include "scene/effects/TextureLine.h"

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "scene/effects/GlobalSceneEffect.h"
#include "ui/screen/UIUtility.h"

namespace vh {

TextureLine* TextureLine::CreateTextureLine(engine::Transform* start, engine::Transform* end) {
  engine::GameObject* object = GlobalSceneEffect::Create(kTemplateName);
  TextureLine* line = object ? object->GetComponent<TextureLine>() : nullptr;
  if (!line) return nullptr;
  line->Target = end;
  object->transform()->SetParent(start, true);
  UIUtility::SetZero(object);
  return line;
}

void TextureLine::Start() {
  if (!mLineRenderer) mLineRenderer = GetComponent<engine::LineRenderer>();
  engine::LineRenderer* line = mLineRenderer.get();
  if (!line) return;
  line->SetMaterial(Material);
  line->material().SetTextureScale(kTextureName, {Tile, 1.0f});
  line->startWidth = Width;
  line->endWidth = Width;
}

void TextureLine::Update() {
  engine::LineRenderer* line = mLineRenderer.get();
  if (!line) return;
  line->SetPosition(0, transform()->position());
  // A target that is gone leaves the end point where it was last set.
  if (engine::Transform* target = Target.get()) line->SetPosition(1, target->position());
  // At the default speed of 2, a frame of 0.05 s adds 0.1 to the offset.
  mOffset.x += TextureOffsetSpeed * engine::Time::deltaTime();
  line->material().SetTextureOffset(kTextureName, mOffset);
}

}  // namespace vh
