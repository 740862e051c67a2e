#pragma once
// A canvas: the root of a tree of UI rects. A root canvas is sized to the screen (divided by
// its scale factor) and placed over it (overlay) or in front of its camera; the canvas pass
// of each frame lays it out and records its draw list.
#include <cstdint>
#include <vector>

#include "platform/object/Delegate.h"
#include "platform/object/TreeVersion.h"
#include "platform/object/Ref.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasDrawList.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
 public:
  unsigned uiRoles() const override { return kUiRoleCanvas; }

  RenderMode renderMode() const { return mRenderMode; }
  void SetRenderMode(RenderMode mode) { TreeVersion::Set(mRenderMode, mode); }
  Camera* worldCamera() const { return mWorldCamera.get(); }
  void SetWorldCamera(Camera* camera) { mWorldCamera = camera; }
  // Distance in front of the camera of a camera canvas.
  float planeDistance() const { return mPlaneDistance; }
  void SetPlaneDistance(float value) { mPlaneDistance = value; }
  float scaleFactor() const { return mScaleFactor; }
  void SetScaleFactor(float value);
  float referencePixelsPerUnit() const { return mReferencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value) { TreeVersion::Set(mReferencePixelsPerUnit, value); }
  // Root canvases draw and take hits in this order, higher on top.
  int sortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int value) { mSortingOrder = value; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The camera screen points go through: none for an overlay (or a camera canvas without camera).
  Camera* eventCamera() const;
  bool isOverlay() const { return eventCamera() == nullptr && mRenderMode != RenderMode::WorldSpace; }

  // Of a root canvas, from the last canvas pass.
  const CanvasDrawList& drawList() const { return mDrawList; }

  // Enabled root canvases, in draw order: camera and world canvases first, then overlays, each by sorting order.
  static std::vector<Canvas*> SortedRootCanvases();
  // The same into a buffer the caller keeps, so a steady frame allocates nothing.
  static void SortedRootCanvases(std::vector<Canvas*>& out);
  // Runs the canvas pass now (scalers, layout, placement, draw lists).
  static void ForceUpdateCanvases();
  // Raised at the end of every canvas pass.
  static Delegate<void()>& willRenderCanvases();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasUpdateRegistry;
  void PlaceOnScreen();
  void RebuildDrawList(std::vector<RectTransform*>& resized);

  RenderMode mRenderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> mWorldCamera;
  float mPlaneDistance = 100.0f;
  float mScaleFactor = 1.0f;
  float mReferencePixelsPerUnit = 100.0f;
  int mSortingOrder = 0;
  CanvasDrawList mDrawList;
  std::vector<Graphic*> mGraphicsScratch;  // the draw list walk's stack, kept between passes
  mutable Canvas* mRoot = nullptr;  // kept until the tree changes
  mutable std::uint64_t mRootVersion = 0;
};

}  // namespace engine
