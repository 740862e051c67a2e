#pragma once
// Something whose opacity an alpha tween can drive (a UI graphic, a canvas group).
namespace engine {

class IAlphaTarget {
 public:
  virtual ~IAlphaTarget() = default;
  virtual float alpha() const = 0;
  virtual void SetAlpha(float value) = 0;
};

}  // namespace engine
