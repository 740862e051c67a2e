#pragma once
// A material by name with per-texture scale and offset, as a line or mesh draws it.
#include <map>
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : mName(std::move(name)) {}

  const std::string& name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }

  // Unset textures are drawn at scale (1, 1) and offset (0, 0).
  Vector2 GetTextureScale(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vector2 scale);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 offset);

 private:
  struct Placement {
    Vector2 scale = Vector2::one();
    Vector2 offset;
  };
  std::string mName;
  std::map<std::string, Placement, std::less<>> mTextures;
};

}  // namespace engine
