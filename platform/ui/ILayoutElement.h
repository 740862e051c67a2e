#pragma once
// What a component tells the layout about the size its object wants; -1 = no preference.
namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  // Among several elements on one object the highest priority with a preference wins.
  virtual int layoutPriority() const { return 0; }
  // An ignoring element takes its object out of its parent's layout group.
  virtual bool ignoreLayout() const { return false; }
};

}  // namespace engine
