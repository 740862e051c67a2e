/*
 * Describes the screen components to the registry by type name and by named fields, each bound to
 * a member through a member pointer. Value structs go in first, as records, and the components
 * after them. A member left out of these lists, such as the scale that UIScaler captures at Start,
 * is not made known to the registry here. The names are plain strings, which the compiler does not
 * check against the members.
 */
#include "ui/screen/ScreenRegistration.h"

#include "ui/screen/ContentSizeFitterEx.h"
#include "ui/screen/CustomCanvasScaler.h"
#include "ui/screen/DeviceOrientation.h"
#include "ui/screen/ResizeAsImageAspect.h"
#include "ui/screen/SafeAreaPanel.h"
#include "ui/screen/ScreenOrientationHandler.h"
#include "ui/screen/ScreenOrientationMotifier.h"
#include "ui/screen/ScreenOrientationTweenPosMotifier.h"
#include "ui/screen/UIScalerAlway.h"

namespace vh {

void RegisterUiScreenComponents(engine::Registry& registry) {
  using engine::Field;
  using Raw = ScreenOrientationMotifier::RectTransformRaw;
  using TweenPos = ScreenOrientationTweenPosMotifier::TweenPosValue;
  // The name carries the enclosing class because the struct is nested in it; the dot is part of
  // the string.
  registry.RegisterRecord<Raw>("ScreenOrientationMotifier.RectTransformRaw",
                               {Field("anchoredPosition", &Raw::anchoredPosition), Field("sizeDelta", &Raw::sizeDelta),
                                Field("anchorMin", &Raw::anchorMin), Field("anchorMax", &Raw::anchorMax),
                                Field("pivot", &Raw::pivot)});
  // Type of both Portrait and Landscape in ScreenOrientationTweenPosMotifier, whose registration
  // below lists those two fields.
  registry.RegisterRecord<TweenPos>("ScreenOrientationTweenPosMotifier.TweenPosValue",
                                    {Field("from", &TweenPos::from), Field("to", &TweenPos::to)});
  registry.Register<CustomCanvasScaler>(
      "CustomCanvasScaler",
      {Field("Type", &CustomCanvasScaler::Type), Field("IPadScale", &CustomCanvasScaler::IPadScale),
       Field("IPhoneScale", &CustomCanvasScaler::IPhoneScale), Field("BaseDimension", &CustomCanvasScaler::BaseDimension)});
  registry.Register<UIScaler>("UIScaler", {Field("ScaleBaseWidth", &UIScaler::ScaleBaseWidth),
                                           Field("ScaleBaseHeight", &UIScaler::ScaleBaseHeight)});
  // Both members are inherited from UIScaler, so these member pointers are of the base class's
  // type, yet they are listed for the derived type as well.
  registry.Register<UIScalerAlway>("UIScalerAlway", {Field("ScaleBaseWidth", &UIScalerAlway::ScaleBaseWidth),
                                                     Field("ScaleBaseHeight", &UIScalerAlway::ScaleBaseHeight)});
  registry.Register<SafeAreaPanel>("SafeAreaPanel", {Field("Left", &SafeAreaPanel::Left), Field("Right", &SafeAreaPanel::Right),
                                                     Field("Top", &SafeAreaPanel::Top), Field("Bottom", &SafeAreaPanel::Bottom)});
  registry.Register<ResizeAsImageAspect>("ResizeAsImageAspect", {Field("keepWidth", &ResizeAsImageAspect::keepWidth)});
  // The strings repeat the member names with their m_ prefix.
  registry.Register<ContentSizeFitterEx>("ContentSizeFitterEx", {Field("m_HorizontalFit", &ContentSizeFitterEx::m_HorizontalFit),
                                                                 Field("m_VerticalFit", &ContentSizeFitterEx::m_VerticalFit)});
  registry.Register<DeviceOrientation>("DeviceOrientation", {Field("RunInPad", &DeviceOrientation::RunInPad),
                                                             Field("RunInPhone", &DeviceOrientation::RunInPhone)});
  // Registered without a field list, so this call names no member to the registry.
  registry.Register<ScreenOrientationHandler>("ScreenOrientationHandler");
  registry.Register<ScreenOrientationMotifier>(
      "ScreenOrientationMotifier",
      {Field("OverrideManager", &ScreenOrientationMotifier::OverrideManager),
       Field("RunInPad", &ScreenOrientationMotifier::RunInPad), Field("RunInPhone", &ScreenOrientationMotifier::RunInPhone),
       Field("Portrait", &ScreenOrientationMotifier::Portrait), Field("Landscape", &ScreenOrientationMotifier::Landscape)});
  // Same two field names as ScreenOrientationMotifier above, but here each holds just a from and a
  // to position.
  registry.Register<ScreenOrientationTweenPosMotifier>(
      "ScreenOrientationTweenPosMotifier",
      {Field("Portrait", &ScreenOrientationTweenPosMotifier::Portrait),
       Field("Landscape", &ScreenOrientationTweenPosMotifier::Landscape)});
}

}  // namespace vh
