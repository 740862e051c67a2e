#include "ui/views/ViewsRegistration.h"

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

void RegisterUiViewsComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<ScrollViewBase>("ScrollViewBase");
  registry.Register<MapScrollView>(
      "MapScrollView",
      {Field("MouseScaleRatio", &MapScrollView::MouseScaleRatio), Field("TouchScaleRatio", &MapScrollView::TouchScaleRatio),
       Field("MaxScaleRatio", &MapScrollView::MaxScaleRatio), Field("MinScaleRatio", &MapScrollView::MinScaleRatio),
       Field("MaxScaleLimit", &MapScrollView::MaxScaleLimit), Field("MinScaleLimit", &MapScrollView::MinScaleLimit),
       Field("ScaleDuration", &MapScrollView::ScaleDuration)});
  registry.Register<DragMutliMapScrollView>(
      "DragMutliMapScrollView", {Field("ParentScrollRect", &DragMutliMapScrollView::ParentScrollRect),
                                 Field("ScrollRect", &DragMutliMapScrollView::ScrollRect)});
  registry.Register<UnscaleMapScrollview>(
      "UnscaleMapScrollview",
      {Field("ParentMapScrollView", &UnscaleMapScrollview::ParentMapScrollView), Field("Always", &UnscaleMapScrollview::Always)});
  registry.Register<DragScrollView>("DragScrollView", {Field("ScrollRect", &DragScrollView::ScrollRect)});
  registry.Register<DragMapScrollView>("DragMapScrollView", {Field("ScrollRect", &DragMapScrollView::ScrollRect)});
  registry.Register<DragLoopScrollView>("DragLoopScrollView", {Field("ScrollRect", &DragLoopScrollView::ScrollRect)});
  registry.Register<DragCommonLoopScrollView>("DragCommonLoopScrollView",
                                              {Field("ScrollRect", &DragCommonLoopScrollView::ScrollRect)});
  registry.Register<ScrollRectLoopModifier>(
      "ScrollRectLoopModifier",
      {Field("BigList", &ScrollRectLoopModifier::BigList), Field("ListCount", &ScrollRectLoopModifier::ListCount),
       Field("Space", &ScrollRectLoopModifier::Space), Field("InitByUser", &ScrollRectLoopModifier::InitByUser),
       Field("Treshold", &ScrollRectLoopModifier::Treshold)});
  registry.Register<InitOnStart>("InitOnStart", {Field("IsAutoRefill", &InitOnStart::IsAutoRefill),
                                                 Field("totalCount", &InitOnStart::totalCount),
                                                 Field("FullScreenItems", &InitOnStart::FullScreenItems)});
  registry.Register<GreatWallInitOnStart>("GreatWallInitOnStart", {Field("totalCount", &GreatWallInitOnStart::totalCount)});
  registry.RegisterRecord<GreatWallPrefabSource>(
      "GreatWallPrefabSource", {Field("prefabName", &GreatWallPrefabSource::prefabName),
                                Field("poolSize", &GreatWallPrefabSource::poolSize), Field("pool", &GreatWallPrefabSource::pool)});
  const std::vector<engine::FieldOf<LoopScrollRect>> loopFields = {
      Field("totalCount", &LoopScrollRect::totalCount), Field("reverseDirection", &LoopScrollRect::reverseDirection),
      Field("threshold", &LoopScrollRect::threshold), Field("contentConstraintCount", &LoopScrollRect::contentConstraintCount),
      Field("contentSpacing", &LoopScrollRect::contentSpacing)};
  registry.Register<LoopScrollRect>("LoopScrollRect", loopFields);
  registry.Register<GreatWallVerticalScrollRect>(
      "GreatWallVerticalScrollRect",
      {Field("totalCount", &GreatWallVerticalScrollRect::totalCount),
       Field("reverseDirection", &GreatWallVerticalScrollRect::reverseDirection),
       Field("threshold", &GreatWallVerticalScrollRect::threshold),
       Field("contentConstraintCount", &GreatWallVerticalScrollRect::contentConstraintCount),
       Field("contentSpacing", &GreatWallVerticalScrollRect::contentSpacing),
       Field("prefabSource", &GreatWallVerticalScrollRect::prefabSource),
       Field("PreloadDistance", &GreatWallVerticalScrollRect::PreloadDistance)});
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
