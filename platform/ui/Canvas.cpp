/*
 * Places root canvases on the screen and flattens each one's tree into a draw list. The canvas
 * pass calls PlaceOnScreen first, since the walk starts from the root's size and matrix, then
 * RebuildDrawList, which runs a DrawListBuilder from the root object down. The walk computes
 * rects, group state and clip regions, writes depth and inherited alpha back into the graphics,
 * and reports rects whose size changed. Enabled canvases share one static list, from which the
 * sorted roots are picked.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/TreeVersion.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiFrameHooks.h"

namespace engine {
namespace {

// Holds nested canvases as well as roots, in the order they were enabled; readers filter for roots
// themselves.
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Passed by value down the walk, so a group's changes reach its descendants but not its siblings.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

Rect ScreenBounds(const std::array<Vector3, 4>& corners, const Camera* camera) {
  // Starts inside out, so the first corner sets both ends.
  Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (const auto& c : corners) {
    Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, c);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

// One depth-first walk of a root canvas: matrices and sizes top-down, canvas groups and clip
// regions inherited, graphics appended in draw order.
class DrawListBuilder {
 public:
  // The known sizes outlive the builder and are shared by the root canvases, which is how a size
  // can be compared with the one from an earlier pass.
  DrawListBuilder(CanvasDrawList& list, const Camera* camera, std::vector<RectTransform*>& resized,
                  std::vector<Graphic*>& graphics)
      : mList(list), mCamera(camera), mResized(resized), mGraphics(graphics),
        mKnown(CanvasUpdateRegistry::KnownSizesForPass()) {}

  void Visit(GameObject& object, const Matrix4x4& parentToWorld, const Rect& parentRect, GroupState group, int clip,
             bool isRoot) {
    // Leaving here skips the whole subtree, so a child below an object without a rect transform is
    // not drawn either.
    if (!object.activeInHierarchy()) return;
    auto* rt = RectTransform::Of(object.transform());
    if (!rt) return;
    Vector2 anchorMin = rt->anchorMin(), anchorMax = rt->anchorMax(), pivot = rt->pivot();
    // The size is the anchored share of the parent plus sizeDelta: a parent 200 wide, anchors 0.25
    // to 0.75 and a delta of 10 give 110. The root has no parent rect and uses its own size.
    Vector2 size = isRoot ? rt->rect().size()
                          : Vector2::Scale(parentRect.size(), anchorMax - anchorMin) + rt->sizeDelta();
    Vector3 localPosition = rt->localPosition();
    if (!isRoot) {
      // The reference point lies between the anchors at the pivot's fraction. With a parent from x
      // -100 to 100, anchors 0.25 to 0.75 and pivot 0.5 it is at x 0, and anchoredPosition is
      // added to that.
      Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
      Vector2 p = parentRect.position() + Vector2::Scale(parentRect.size(), anchor) + rt->anchoredPosition();
      localPosition = {p.x, p.y, rt->localZ()};
    }
    Matrix4x4 toWorld = isRoot ? RectTransformUtility::LocalToWorldMatrix(*rt)
                               : parentToWorld * Matrix4x4::TRS(localPosition, rt->localRotation(), rt->localScale());
    // The local origin is the pivot, so a width of 100 with pivot 0.5 spans -50 to 50.
    Rect localRect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    NoteSize(rt, size);

    const Mask* mask = nullptr;
    bool clips = false;
    size_t mark = mGraphics.size();  // graphics of this object, done before the children
    for (const auto& component : object.components()) {
      auto* ui = dynamic_cast<UIBehaviour*>(component.get());
      if (!ui || !ui->enabled()) continue;
      unsigned roles = ui->uiRoles();
      if (roles & kUiRoleCanvasGroup) {
        // The group also covers graphics on its own object, wherever it stands among the
        // components, because items are built only after this loop.
        auto* g = static_cast<CanvasGroup*>(ui);
        if (g->ignoreParentGroups()) group = {g->alpha(), g->interactable(), g->blocksRaycasts()};
        else group = {group.alpha * g->alpha(), group.interactable && g->interactable(), group.blocksRaycasts && g->blocksRaycasts()};
      }
      if (roles & kUiRoleClip) {
        clips = true;
        if (auto* m = dynamic_cast<const Mask*>(ui)) mask = m;
      }
      if (roles & kUiRoleGraphic) mGraphics.push_back(static_cast<Graphic*>(ui));
    }

    std::array<Vector3, 4> corners{toWorld.MultiplyPoint({localRect.xMin(), localRect.yMin(), 0}),
                                   toWorld.MultiplyPoint({localRect.xMin(), localRect.yMax(), 0}),
                                   toWorld.MultiplyPoint({localRect.xMax(), localRect.yMax(), 0}),
                                   toWorld.MultiplyPoint({localRect.xMax(), localRect.yMin(), 0})};
    Matrix4x4 toLocal = toWorld.inverse();
    int childClip = clip;
    if (clips) {
      // The region links to the enclosing one by index, so nested clips form a chain that ends at
      // -1.
      mList.clips.push_back({toLocal, localRect, corners, clip});
      childClip = static_cast<int>(mList.clips.size()) - 1;
    }
    for (size_t gi = mark; gi < mGraphics.size(); ++gi) {
      Graphic* g = mGraphics[gi];
      DrawItem item;
      item.graphic = g;
      item.worldCorners = corners;
      item.worldToLocal = toLocal;
      item.localRect = localRect;
      item.screenBounds = ScreenBounds(corners, mCamera);
      item.forward = toWorld.MultiplyVector({0, 0, 1});
      item.groupAlpha = group.alpha;
      // Only the item's colour takes the group alpha; the graphic's own colour stays untouched, so
      // the alpha does not build up from pass to pass.
      Color c = g->color() * g->tint();
      c.a *= group.alpha;
      item.color = c;
      item.blocksRaycasts = group.blocksRaycasts;
      item.interactable = group.interactable;
      // A graphic hidden by its mask still gets an item, keeping its place in the order and its
      // hit data.
      item.visible = g->drawsGeometry() && !(mask && !mask->showMaskGraphic());
      // A maskable graphic is also clipped by a region on its own object; one that is not maskable
      // escapes the enclosing regions too.
      item.clip = g->maskable() ? childClip : -1;
      // The depth is the item's index in this list, so it compares only graphics of the same root
      // canvas.
      g->mDepth = static_cast<int>(mList.items.size());
      g->mInheritedAlpha = group.alpha;
      mList.items.push_back(std::move(item));
    }
    // Drops this object's graphics before descending, so the children reuse the same buffer from
    // the same mark.
    mGraphics.resize(mark);
    for (const auto& child : object.children()) Visit(*child, toWorld, localRect, group, childClip, false);
  }

 private:
  void NoteSize(RectTransform* rt, Vector2 size) {
    // A rect seen for the first time is recorded without being reported; only a later change of
    // size counts as a resize. The pass stamp is renewed either way, which keeps live rects from
    // being pruned.
    auto [it, inserted] = mKnown.try_emplace(rt->GetInstanceID(), CanvasUpdateRegistry::KnownSize{size, mPass});
    it->second.pass = mPass;
    if (!inserted && !(it->second.size == size)) {
      it->second.size = size;
      mResized.push_back(rt);
    }
  }

  CanvasDrawList& mList;
  const Camera* mCamera;
  std::vector<RectTransform*>& mResized;
  std::vector<Graphic*>& mGraphics;
  std::unordered_map<int, CanvasUpdateRegistry::KnownSize>& mKnown;
  unsigned mPass = CanvasUpdateRegistry::passNumber();
};

// Zero and negative factors become 1, because PlaceOnScreen divides the screen size by the factor.
void Canvas::SetScaleFactor(float value) { TreeVersion::Set(mScaleFactor, value > 0 ? value : 1.0f); }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
  // The cached root holds only while the tree's structure version stands still.
  if (mRootVersion == TreeVersion::structure()) return mRoot;
  mRootVersion = TreeVersion::structure();
  mRoot = const_cast<Canvas*>(this);
  // Each enabled canvas further up replaces the last, so the topmost one wins; disabled canvases
  // are passed over.
  for (GameObject* o = gameObject()->parent(); o; o = o->parent())
    for (auto* c : o->GetComponents<Canvas>())
      if (c->enabled()) mRoot = c;
  return mRoot;
}

Camera* Canvas::eventCamera() const {
  // A nested canvas follows its root's mode and camera, not its own.
  const Canvas* root = rootCanvas();
  if (root->mRenderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->mWorldCamera.get();
}

std::vector<Canvas*> Canvas::SortedRootCanvases() {
  std::vector<Canvas*> roots;
  SortedRootCanvases(roots);
  return roots;
}

void Canvas::SortedRootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Enabled())
    if (c->isRootCanvas() && c->gameObject()->activeInHierarchy()) out.push_back(c);
  auto before = [](const Canvas* a, const Canvas* b) {
    // The overlay test comes before the sorting order: an overlay with order 0 still lies above a
    // camera canvas with order 50.
    if (a->isOverlay() != b->isOverlay()) return b->isOverlay();
    return a->mSortingOrder < b->mSortingOrder;
  };
  // Insertion sort: stable like a merge sort but without its buffer, and the list is short.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

Delegate<void()>& Canvas::willRenderCanvases() {
  static Delegate<void()> event;
  return event;
}

void Canvas::OnEnable() {
  Enabled().push_back(this);
  // Paired with the Release in OnDisable, one for each enabled canvas.
  UiFrameHooks::Acquire();
}

void Canvas::OnDisable() {
  std::erase(Enabled(), this);
  // These graphics are no longer in a draw list, so their depth goes back to -1; destroyed ones
  // read as null and are skipped.
  for (const auto& item : mDrawList.items)
    if (Graphic* g = item.graphic.get()) g->mDepth = -1;
  mDrawList.Clear();
  UiFrameHooks::Release();
}

void Canvas::PlaceOnScreen() {
  auto* rt = rectTransform();
  if (!rt || mRenderMode == RenderMode::WorldSpace) return;
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // The root is sized in canvas units: 1920 pixels at scale factor 2 make a width of 960.
  rt->SetRootSize(screen / mScaleFactor);
  Camera* camera = mRenderMode == RenderMode::ScreenSpaceCamera ? mWorldCamera.get() : nullptr;
  if (!camera) {
    rt->SetLocalRotation(Quaternion::identity());
    rt->SetLocalScale({mScaleFactor, mScaleFactor, mScaleFactor});
    // With the pivot in the middle, one world unit equals one pixel and the rect covers 0 to the
    // screen size.
    rt->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    return;
  }
  // World units per screen pixel at the camera's view height.
  float unitsPerPixel = screen.y > 0 ? camera->orthographicSize() * 2.0f / screen.y : 1.0f;
  float scale = unitsPerPixel * mScaleFactor;
  Transform* eye = camera->transform();
  rt->SetLocalRotation(eye->rotation());
  rt->SetLocalScale({scale, scale, scale});
  Vector3 centre = eye->TransformPoint({0, 0, mPlaneDistance});
  // The centre is a world point, but the setter below takes it in the parent's space.
  if (Transform* up = rt->parent()) centre = up->InverseTransformPoint(centre);
  rt->SetLocalPosition(centre);
}

void Canvas::RebuildDrawList(std::vector<RectTransform*>& resized) {
  // Clears the old depths first, so a graphic that has left the tree or been switched off does not
  // keep a stale one.
  for (const auto& item : mDrawList.items)
    if (Graphic* g = item.graphic.get()) g->mDepth = -1;
  mDrawList.Clear();
  mGraphicsScratch.clear();
  DrawListBuilder builder(mDrawList, eventCamera(), resized, mGraphicsScratch);
  builder.Visit(*gameObject(), Matrix4x4::identity(), {}, {}, -1, true);
}

}  // namespace engine
