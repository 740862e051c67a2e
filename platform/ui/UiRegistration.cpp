/*
 * Builds the tables that let templates fill the toolkit's components by name. The macros turn a
 * getter and setter into a field accessor, small function templates build the lists that related
 * types share, and Join puts a type's own fields after them. RegisterUiComponents then hands each
 * list to the registry under the component's name. Component fields are written through setters,
 * so a write has the same side effects as a call from code, such as marking the layout changed.
 */
#include "platform/ui/UiRegistration.h"

#include "platform/reflect/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/NonDrawingGraphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteFromAsset.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// A field read and written through the component's getter and setter.
#define UI_VALUE(Owner, Value, Name, get, set)                                             \
  Accessor<Owner, Value>(                                                                  \
      Name, [](const Owner& o) -> Value { return o.get(); }, [](Owner& o, Value v) { o.set(v); })
// For a pointer to another object; Target is the type it must point to. As in UI_VALUE, get and
// set are bare member names pasted after "o.", so both must be public on Owner, and the lambdas
// capture nothing.
#define UI_REF(Owner, Target, Name, get, set) \
  RefAccessor<Owner, Target>(Name, [](const Owner& o) -> Target* { return o.get(); }, [](Owner& o, Target* t) { o.set(t); })

// Graphic fields, listed again for each graphic type since tables are per registered type.
template <class G>
std::vector<FieldOf<G>> GraphicFields() {
  // The accessors are typed on G rather than on Graphic, so one list serves Image, Text and
  // NonDrawingGraphic while each gets a table of its own type.
  return {UI_VALUE(G, Color, "Color", color, SetColor), UI_VALUE(G, bool, "RaycastTarget", raycastTarget, SetRaycastTarget),
          UI_VALUE(G, bool, "Maskable", maskable, SetMaskable)};
}

// An image's sprite is an asset reference in a template: {"group", "name"}.
FieldOf<Image> ImageSprite() {
  // Built by hand because the type read differs from the type stored: the template gives an asset
  // reference, while the image holds a sprite made from it. UI_VALUE has room for only one type.
  FieldInfo info;
  info.name = "Sprite";
  info.read = [](void* owner, const nlohmann::ordered_json& value, FieldReadContext& context) {
    AssetRef<SpriteAsset> ref;
    // A value that can't be decoded returns before the image is touched, so it keeps the sprite it
    // had.
    if (!ValueCodec<AssetRef<SpriteAsset>>::Read(value, ref, context)) return false;
    auto* image = static_cast<Image*>(owner);
    // A reference that reads well but carries no asset clears the sprite. The group goes along
    // with the asset because MakeSprite takes both.
    image->SetSprite(ref.asset ? MakeSprite(*ref.asset, ref.group) : nullptr);
    return true;
  };
  // Copying passes on the sprite the source holds now, so the asset reference is not read again
  // and a sprite set from code is carried over too.
  info.copy = [](const void* from, void* to, FieldCopyContext&) {
    static_cast<Image*>(to)->SetSprite(static_cast<const Image*>(from)->sprite());
  };
  return FieldOf<Image>(std::move(info));
}

// Shared by the horizontal and vertical groups, whose spacing is a single float. The grid's
// spacing is a Vector2, so it can't use this list and spells out its own.
template <class L>
std::vector<FieldOf<L>> LineLayoutFields() {
  return {UI_VALUE(L, RectOffset, "Padding", padding, SetPadding),
          UI_VALUE(L, TextAnchor, "ChildAlignment", childAlignment, SetChildAlignment),
          UI_VALUE(L, float, "Spacing", spacing, SetSpacing),
          UI_VALUE(L, bool, "ChildForceExpandWidth", childForceExpandWidth, SetChildForceExpandWidth),
          UI_VALUE(L, bool, "ChildForceExpandHeight", childForceExpandHeight, SetChildForceExpandHeight),
          UI_VALUE(L, bool, "ChildControlWidth", childControlWidth, SetChildControlWidth),
          UI_VALUE(L, bool, "ChildControlHeight", childControlHeight, SetChildControlHeight)};
}

// Common to Button, Toggle, InputField and Slider. A field added here appears on all four, so its
// name must not clash with one they add themselves.
template <class S>
std::vector<FieldOf<S>> SelectableFields() {
  return {UI_VALUE(S, bool, "Interactable", interactable, SetInteractable),
          UI_REF(S, Graphic, "TargetGraphic", targetGraphic, SetTargetGraphic)};
}

// Puts b after a, so shared fields come before a type's own. Names are not compared: a name
// present in both lists ends up in the result twice.
template <class T>
std::vector<FieldOf<T>> Join(std::vector<FieldOf<T>> a, std::vector<FieldOf<T>> b) {
  // Both vectors are taken by value, so moving out of b leaves the caller's list alone.
  for (auto& f : b) a.push_back(std::move(f));
  return a;
}

}  // namespace

// The quoted names are the keys templates use, so renaming one breaks the templates that set it,
// while the getter or setter behind it can change freely. A property without an entry here can't
// be set through these tables.
void RegisterUiComponents(Registry& registry) {
  // A plain value type, so its members are bound directly and no setter runs. It is registered
  // ahead of the layout groups, whose Padding is of this type.
  registry.RegisterRecord<RectOffset>("RectOffset", {Field("Left", &RectOffset::left), Field("Right", &RectOffset::right),
                                                     Field("Top", &RectOffset::top), Field("Bottom", &RectOffset::bottom)});
  registry.Register<Canvas>("Canvas", {UI_VALUE(Canvas, RenderMode, "RenderMode", renderMode, SetRenderMode),
                                       UI_VALUE(Canvas, int, "SortingOrder", sortingOrder, SetSortingOrder)});
  registry.Register<CanvasScaler>(
      "CanvasScaler", {UI_VALUE(CanvasScaler, CanvasScaler::ScaleMode, "UiScaleMode", uiScaleMode, SetUiScaleMode),
                       UI_VALUE(CanvasScaler, Vector2, "ReferenceResolution", referenceResolution, SetReferenceResolution),
                       UI_VALUE(CanvasScaler, CanvasScaler::ScreenMatchMode, "ScreenMatchMode", screenMatchMode,
                                SetScreenMatchMode),
                       UI_VALUE(CanvasScaler, float, "MatchWidthOrHeight", matchWidthOrHeight, SetMatchWidthOrHeight)});
  // No field list: a template can name this component but has nothing to set on it. RectMask2D and
  // ToggleGroup are registered the same way.
  registry.Register<GraphicRaycaster>("GraphicRaycaster");
  registry.Register<EventSystem>("EventSystem",
                                 {UI_VALUE(EventSystem, int, "PixelDragThreshold", pixelDragThreshold, SetPixelDragThreshold)});
  // "Interactable" is also a field of the selectable controls. The two don't collide, since each
  // table belongs to one component type.
  registry.Register<CanvasGroup>("CanvasGroup",
                                 {UI_VALUE(CanvasGroup, float, "Alpha", alpha, SetAlpha),
                                  UI_VALUE(CanvasGroup, bool, "Interactable", interactable, SetInteractable),
                                  UI_VALUE(CanvasGroup, bool, "BlocksRaycasts", blocksRaycasts, SetBlocksRaycasts),
                                  UI_VALUE(CanvasGroup, bool, "IgnoreParentGroups", ignoreParentGroups, SetIgnoreParentGroups)});
  // ImageSprite returns a FieldOf<Image>, so it can stand in the same list as the fields the
  // macros make. The fill fields are listed whatever the image's Type is.
  registry.Register<Image>("Image", Join(GraphicFields<Image>(),
                                         {ImageSprite(), UI_VALUE(Image, Image::Type, "Type", type, SetType),
                                          UI_VALUE(Image, bool, "PreserveAspect", preserveAspect, SetPreserveAspect),
                                          UI_VALUE(Image, Image::FillMethod, "FillMethod", fillMethod, SetFillMethod),
                                          UI_VALUE(Image, float, "FillAmount", fillAmount, SetFillAmount)}));
  // Each of Text's own setters here marks the layout changed. SetFontSize raises zero or negative
  // sizes to 1, so a template's "FontSize": 0 reads back as 1. Font, font style and rich text are
  // not in the table, so they start at the class defaults: Arial, Normal and on.
  registry.Register<Text>("Text", Join(GraphicFields<Text>(),
                                       {UI_VALUE(Text, std::string, "Text", text, SetText),
                                        UI_VALUE(Text, int, "FontSize", fontSize, SetFontSize),
                                        UI_VALUE(Text, TextAnchor, "Alignment", alignment, SetAlignment),
                                        UI_VALUE(Text, float, "LineSpacing", lineSpacing, SetLineSpacing),
                                        UI_VALUE(Text, Text::HorizontalWrapMode, "HorizontalOverflow", horizontalOverflow,
                                                 SetHorizontalOverflow),
                                        UI_VALUE(Text, Text::VerticalWrapMode, "VerticalOverflow", verticalOverflow,
                                                 SetVerticalOverflow)}));
  // Has the shared graphic fields and nothing else, so no Join is needed.
  registry.Register<NonDrawingGraphic>("NonDrawingGraphic", GraphicFields<NonDrawingGraphic>());
  registry.Register<RectMask2D>("RectMask2D");
  registry.Register<Mask>("Mask", {UI_VALUE(Mask, bool, "ShowMaskGraphic", showMaskGraphic, SetShowMaskGraphic)});
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", LineLayoutFields<HorizontalLayoutGroup>());
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", LineLayoutFields<VerticalLayoutGroup>());
  // Lists a cell size, start corner, start axis and constraint where the line groups list their
  // control and force-expand flags.
  registry.Register<GridLayoutGroup>(
      "GridLayoutGroup", {UI_VALUE(GridLayoutGroup, RectOffset, "Padding", padding, SetPadding),
                          UI_VALUE(GridLayoutGroup, TextAnchor, "ChildAlignment", childAlignment, SetChildAlignment),
                          UI_VALUE(GridLayoutGroup, Vector2, "CellSize", cellSize, SetCellSize),
                          UI_VALUE(GridLayoutGroup, Vector2, "Spacing", spacing, SetSpacing),
                          UI_VALUE(GridLayoutGroup, GridLayoutGroup::Corner, "StartCorner", startCorner, SetStartCorner),
                          UI_VALUE(GridLayoutGroup, GridLayoutGroup::Axis, "StartAxis", startAxis, SetStartAxis),
                          UI_VALUE(GridLayoutGroup, GridLayoutGroup::Constraint, "Constraint", constraint, SetConstraint),
                          UI_VALUE(GridLayoutGroup, int, "ConstraintCount", constraintCount, SetConstraintCount)});
  // The two axes are separate fields, so a template can fit one and leave the other alone.
  registry.Register<ContentSizeFitter>(
      "ContentSizeFitter",
      {UI_VALUE(ContentSizeFitter, ContentSizeFitter::FitMode, "HorizontalFit", horizontalFit, SetHorizontalFit),
       UI_VALUE(ContentSizeFitter, ContentSizeFitter::FitMode, "VerticalFit", verticalFit, SetVerticalFit)});
  registry.Register<LayoutElement>("LayoutElement",
                                   {UI_VALUE(LayoutElement, bool, "IgnoreLayout", ignoreLayout, SetIgnoreLayout),
                                    UI_VALUE(LayoutElement, float, "MinWidth", minWidth, SetMinWidth),
                                    UI_VALUE(LayoutElement, float, "MinHeight", minHeight, SetMinHeight),
                                    UI_VALUE(LayoutElement, float, "PreferredWidth", preferredWidth, SetPreferredWidth),
                                    UI_VALUE(LayoutElement, float, "PreferredHeight", preferredHeight, SetPreferredHeight),
                                    UI_VALUE(LayoutElement, float, "FlexibleWidth", flexibleWidth, SetFlexibleWidth),
                                    UI_VALUE(LayoutElement, float, "FlexibleHeight", flexibleHeight, SetFlexibleHeight)});
  // Only the selectable fields; the table holds no click action.
  registry.Register<Button>("Button", SelectableFields<Button>());
  // allowSwitchOff is not exposed, so a group made from a template starts with it false, and its
  // last toggle can't be tapped off.
  registry.Register<ToggleGroup>("ToggleGroup");
  // These can be applied in any order: SetGraphic shows the graphic to match the current value,
  // and SetGroup announces an active toggle that is already on. IsOn goes through the notifying
  // setter, so a change from the default false invokes onValueChanged.
  registry.Register<Toggle>("Toggle", Join(SelectableFields<Toggle>(),
                                           {UI_VALUE(Toggle, bool, "IsOn", isOn, SetIsOn),
                                            UI_REF(Toggle, Graphic, "Graphic", graphic, SetGraphic),
                                            UI_REF(Toggle, ToggleGroup, "Group", group, SetGroup)}));
  // CharacterLimit stands ahead of Text, so fields applied in table order have the limit in place
  // before the text arrives.
  registry.Register<InputField>(
      "InputField", Join(SelectableFields<InputField>(),
                         {UI_REF(InputField, Text, "TextComponent", textComponent, SetTextComponent),
                          UI_REF(InputField, Graphic, "Placeholder", placeholder, SetPlaceholder),
                          UI_VALUE(InputField, int, "CharacterLimit", characterLimit, SetCharacterLimit),
                          UI_VALUE(InputField, std::string, "Text", text, SetText)}));
  // The range and whole-number mode stand ahead of Value for the same reason: in table order, the
  // value is set against the final limits. FillRect and HandleRect point to RectTransforms, not to
  // graphics.
  registry.Register<Slider>("Slider", Join(SelectableFields<Slider>(),
                                           {UI_REF(Slider, RectTransform, "FillRect", fillRect, SetFillRect),
                                            UI_REF(Slider, RectTransform, "HandleRect", handleRect, SetHandleRect),
                                            UI_VALUE(Slider, float, "MinValue", minValue, SetMinValue),
                                            UI_VALUE(Slider, float, "MaxValue", maxValue, SetMaxValue),
                                            UI_VALUE(Slider, bool, "WholeNumbers", wholeNumbers, SetWholeNumbers),
                                            UI_VALUE(Slider, float, "Value", value, SetValue)}));
  // Content and Viewport are references to other objects; the rest tune the movement. The scroll
  // position itself is not a field.
  registry.Register<ScrollRect>(
      "ScrollRect", {UI_REF(ScrollRect, RectTransform, "Content", content, SetContent),
                     UI_REF(ScrollRect, RectTransform, "Viewport", viewport, SetViewport),
                     UI_VALUE(ScrollRect, bool, "Horizontal", horizontal, SetHorizontal),
                     UI_VALUE(ScrollRect, bool, "Vertical", vertical, SetVertical),
                     UI_VALUE(ScrollRect, ScrollRect::MovementType, "MovementType", movementType, SetMovementType),
                     UI_VALUE(ScrollRect, float, "Elasticity", elasticity, SetElasticity),
                     UI_VALUE(ScrollRect, bool, "Inertia", inertia, SetInertia),
                     UI_VALUE(ScrollRect, float, "DecelerationRate", decelerationRate, SetDecelerationRate)});
}

#undef UI_VALUE
#undef UI_REF

}  // namespace engine
