/*
 * Tells the registry which view types exist, under which names, and which of their values can be
 * read and set by name. RegisterUiViewsComponents makes one call per type, passing a table of
 * fields. Tables for scroll rect types are assembled in layers: LoopFields puts the loop values in
 * front of a type's own fields and hands the result to ScrollFields, which puts the scroll rect's
 * values in front of both. The other types list just their own members.
 */
#include "ui/views/ViewsRegistration.h"

#include "platform/ui/Scrollbar.h"
#include "ui/views/DragCommonLoopScrollView.h"
#include "ui/views/DragLoopScrollView.h"
#include "ui/views/DragMapScrollView.h"
#include "ui/views/DragMutliMapScrollView.h"
#include "ui/views/DragScrollView.h"
#include "ui/views/GreatWallInitOnStart.h"
#include "ui/views/GridChildOnCenter.h"
#include "ui/views/InitOnStart.h"
#include "ui/views/ScrollRectLoopModifier.h"
#include "ui/views/UnscaleMapScrollview.h"

namespace vh {
namespace {

// For values reached through a getter and a setter rather than a public member. get and set are
// pasted in as method names, so a type lacking one of them fails to compile. The lambdas capture
// nothing; the object arrives as an argument.
#define VIEW_VALUE(Owner, Value, Name, get, set) \
  engine::Accessor<Owner, Value>(Name, [](const Owner& o) -> Value { return o.get(); }, [](Owner& o, Value v) { o.set(v); })
// The same for references to other objects, which travel as plain pointers in both directions.
#define VIEW_REF(Owner, Target, Name, get, set)                                                     \
  engine::RefAccessor<Owner, Target>(                                                              \
      Name, [](const Owner& o) -> Target* { return o.get(); }, [](Owner& o, Target* t) { o.set(t); })

// The scroll rect's editor-set values, listed for each view type since tables are per type.
template <class V>
std::vector<engine::FieldOf<V>> ScrollFields(std::vector<engine::FieldOf<V>> own = {}) {
  using engine::RectTransform;
  using engine::ScrollRect;
  using engine::Scrollbar;
  // The accessors are typed on V and not on the scroll rect base, so the same fifteen entries are
  // built anew for each view type. A value added here appears in the table of every type that goes
  // through ScrollFields or LoopFields.
  std::vector<engine::FieldOf<V>> fields = {
      VIEW_REF(V, RectTransform, "Content", content, SetContent),
      VIEW_REF(V, RectTransform, "Viewport", viewport, SetViewport),
      VIEW_VALUE(V, bool, "Horizontal", horizontal, SetHorizontal),
      VIEW_VALUE(V, bool, "Vertical", vertical, SetVertical),
      VIEW_VALUE(V, ScrollRect::MovementType, "MovementType", movementType, SetMovementType),
      VIEW_VALUE(V, float, "Elasticity", elasticity, SetElasticity),
      VIEW_VALUE(V, bool, "Inertia", inertia, SetInertia),
      VIEW_VALUE(V, float, "DecelerationRate", decelerationRate, SetDecelerationRate),
      VIEW_VALUE(V, float, "ScrollSensitivity", scrollSensitivity, SetScrollSensitivity),
      VIEW_REF(V, Scrollbar, "HorizontalScrollbar", horizontalScrollbar, SetHorizontalScrollbar),
      VIEW_REF(V, Scrollbar, "VerticalScrollbar", verticalScrollbar, SetVerticalScrollbar),
      VIEW_VALUE(V, ScrollRect::ScrollbarVisibility, "HorizontalScrollbarVisibility", horizontalScrollbarVisibility,
                 SetHorizontalScrollbarVisibility),
      VIEW_VALUE(V, ScrollRect::ScrollbarVisibility, "VerticalScrollbarVisibility", verticalScrollbarVisibility,
                 SetVerticalScrollbarVisibility),
      VIEW_VALUE(V, float, "HorizontalScrollbarSpacing", horizontalScrollbarSpacing, SetHorizontalScrollbarSpacing),
      VIEW_VALUE(V, float, "VerticalScrollbarSpacing", verticalScrollbarSpacing, SetVerticalScrollbarSpacing)};
  // own is a by-value copy, so its entries can be moved out. They follow the shared ones, which
  // keeps the shared values first in each table.
  for (auto& f : own) fields.push_back(std::move(f));
  return fields;
}

#undef VIEW_VALUE
#undef VIEW_REF

// L must offer these five members under the same names, either declared in it or inherited; a
// missing one is a compile error.
template <class L>
std::vector<engine::FieldOf<L>> LoopFields(std::vector<engine::FieldOf<L>> own = {}) {
  using engine::Field;
  std::vector<engine::FieldOf<L>> fields = {
      Field("totalCount", &L::totalCount), Field("reverseDirection", &L::reverseDirection),
      Field("threshold", &L::threshold), Field("contentConstraintCount", &L::contentConstraintCount),
      Field("contentSpacing", &L::contentSpacing)};
  for (auto& f : own) fields.push_back(std::move(f));
  // The final order is scroll values, loop values, then own. For GreatWallVerticalScrollRect that
  // makes 15 + 5 + 2 = 22 entries.
  return ScrollFields<L>(std::move(fields));
}

}  // namespace

// The names are plain strings, independent of the C++ identifiers: renaming a member does not
// rename its entry, and a changed string changes the name by which the value is found. Spellings
// such as Treshold are therefore part of the registered names.
void RegisterUiViewsComponents(engine::Registry& registry) {
  using engine::Field;
  // Adds no values of its own, so the default empty list leaves the fifteen shared entries.
  registry.Register<ScrollViewBase>("ScrollViewBase", ScrollFields<ScrollViewBase>());
  // The zoom settings are listed, while the DisableScale flag and the two delegates are left to
  // code.
  registry.Register<MapScrollView>(
      "MapScrollView",
      ScrollFields<MapScrollView>(
          {Field("MouseScaleRatio", &MapScrollView::MouseScaleRatio), Field("TouchScaleRatio", &MapScrollView::TouchScaleRatio),
           Field("MaxScaleRatio", &MapScrollView::MaxScaleRatio), Field("MinScaleRatio", &MapScrollView::MinScaleRatio),
           Field("MaxScaleLimit", &MapScrollView::MaxScaleLimit), Field("MinScaleLimit", &MapScrollView::MinScaleLimit),
           Field("ScaleDuration", &MapScrollView::ScaleDuration)}));
  registry.Register<DragMutliMapScrollView>(
      "DragMutliMapScrollView", {Field("ParentScrollRect", &DragMutliMapScrollView::ParentScrollRect),
                                 Field("ScrollRect", &DragMutliMapScrollView::ScrollRect)});
  // A ParentMapScrollView set through this table takes precedence, since the component searches
  // its parents only while the reference is empty.
  registry.Register<UnscaleMapScrollview>(
      "UnscaleMapScrollview",
      {Field("ParentMapScrollView", &UnscaleMapScrollview::ParentMapScrollView), Field("Always", &UnscaleMapScrollview::Always)});
  // In this and the following Drag entries ScrollRect is a data member of the class named before
  // it, not the toolkit type used in ScrollFields. Each entry needs its own member pointer because
  // tables are per type.
  registry.Register<DragScrollView>("DragScrollView", {Field("ScrollRect", &DragScrollView::ScrollRect)});
  registry.Register<DragMapScrollView>("DragMapScrollView", {Field("ScrollRect", &DragMapScrollView::ScrollRect)});
  registry.Register<DragLoopScrollView>("DragLoopScrollView", {Field("ScrollRect", &DragLoopScrollView::ScrollRect)});
  registry.Register<DragCommonLoopScrollView>("DragCommonLoopScrollView",
                                              {Field("ScrollRect", &DragCommonLoopScrollView::ScrollRect)});
  // Awake reads InitByUser and, when it is false, starts from the other four values, so they have
  // to be in place before Awake. The Init overload with arguments replaces those four and leaves
  // InitByUser alone.
  registry.Register<ScrollRectLoopModifier>(
      "ScrollRectLoopModifier",
      {Field("BigList", &ScrollRectLoopModifier::BigList), Field("ListCount", &ScrollRectLoopModifier::ListCount),
       Field("Space", &ScrollRectLoopModifier::Space), Field("InitByUser", &ScrollRectLoopModifier::InitByUser),
       Field("Treshold", &ScrollRectLoopModifier::Treshold)});
  registry.Register<InitOnStart>("InitOnStart", {Field("IsAutoRefill", &InitOnStart::IsAutoRefill),
                                                 Field("totalCount", &InitOnStart::totalCount),
                                                 Field("FullScreenItems", &InitOnStart::FullScreenItems)});
  registry.Register<GreatWallInitOnStart>("GreatWallInitOnStart", {Field("totalCount", &GreatWallInitOnStart::totalCount)});
  // The one type that goes through RegisterRecord; the others use Register.
  registry.RegisterRecord<GreatWallPrefabSource>(
      "GreatWallPrefabSource", {Field("prefabName", &GreatWallPrefabSource::prefabName),
                                Field("poolSize", &GreatWallPrefabSource::poolSize), Field("pool", &GreatWallPrefabSource::pool)});
  // No own fields are passed, which leaves 15 scroll values and 5 loop values.
  registry.Register<LoopScrollRect>("LoopScrollRect", LoopFields<LoopScrollRect>());
  registry.Register<GreatWallVerticalScrollRect>(
      "GreatWallVerticalScrollRect",
      LoopFields<GreatWallVerticalScrollRect>({Field("prefabSource", &GreatWallVerticalScrollRect::prefabSource),
                                               Field("PreloadDistance", &GreatWallVerticalScrollRect::PreloadDistance)}));
  // Uses direct member pointers throughout, without ScrollFields, so the table holds just the
  // fourteen members named here.
  registry.Register<GridChildOnCenter>(
      "GridChildOnCenter",
      {Field("ScrollView", &GridChildOnCenter::ScrollView), Field("Grid", &GridChildOnCenter::Grid),
       Field("EnableScale", &GridChildOnCenter::EnableScale), Field("ScaleFrom", &GridChildOnCenter::ScaleFrom),
       Field("ScaleTo", &GridChildOnCenter::ScaleTo), Field("ScaleCurve", &GridChildOnCenter::ScaleCurve),
       Field("EnableAlpha", &GridChildOnCenter::EnableAlpha), Field("AlphaFrom", &GridChildOnCenter::AlphaFrom),
       Field("AlphaTo", &GridChildOnCenter::AlphaTo), Field("AlphaCurve", &GridChildOnCenter::AlphaCurve),
       Field("Capture", &GridChildOnCenter::Capture), Field("CaptureCurve", &GridChildOnCenter::CaptureCurve),
       Field("CaptureSpeed", &GridChildOnCenter::CaptureSpeed), Field("CaptureTime", &GridChildOnCenter::CaptureTime)});
}

}  // namespace vh
