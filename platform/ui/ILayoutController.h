#pragma once
// A component that sets rect sizes and positions during the layout pass: groups place their
// children, self controllers (fitters) size their own rect.
namespace engine {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Groups also take part in the input pass before anything is set.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  // Fitters size their own rect; on one object they run before the group that places children.
  virtual bool controlsOwnSize() const { return false; }
  // Reads objects that may sit outside its own subtree (a scroll view's content and bars): it
  // is laid out, with its subtree, in every pass that lays out anything.
  virtual bool readsOutsideItsSubtree() const { return false; }
};

}  // namespace engine
