/*
 * Gives the registry a name for each UI effect component and for the plain records some of them
 * hold, with a list of the members that can be filled from JSON. Ordinary members go through
 * Field, while sprites need the hand-built SpriteField and SpriteListField, because their JSON
 * names an asset and the member holds a finished sprite. TweenerFields, SettingsFields and
 * ValueFields put together the lists that several types share. RegisterUiEffectsComponents then
 * makes all the registrations in one pass.
 */
#include "ui/effects/EffectsRegistration.h"

#include <nlohmann/json.hpp>

#include "platform/assets/SpriteAsset.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldReadContext.h"
#include "platform/ui/SpriteFromAsset.h"

#include "ui/effects/ButtonClickEffect.h"
#include "ui/effects/ButtonClickEffectEx.h"
#include "ui/effects/ButtonEffect.h"
#include "ui/effects/ClickToDestroyObject.h"
#include "ui/effects/CountdownText.h"
#include "ui/effects/CrossFadeUI.h"
#include "ui/effects/Deactive.h"
#include "ui/effects/DeactivePlatfrom.h"
#include "ui/effects/DelayActiveGameObject.h"
#include "ui/effects/DontDestroyObject.h"
#include "ui/effects/FadeMaskUI.h"
#include "ui/effects/FpsTextbox.h"
#include "ui/effects/FrameAni.h"
#include "ui/effects/ImageFlip.h"
#include "ui/effects/SelfDestroy.h"
#include "ui/effects/TweenAudioVolume.h"
#include "ui/effects/TweenBezierPath.h"
#include "ui/effects/TweenFactor.h"
#include "ui/effects/TweenScaleSize.h"
#include "ui/effects/TweenSprite.h"
#include "ui/effects/UIStartEffect.h"
#include "ui/effects/UiAlphaTarget.h"
#include "ui/effects/UiColorTarget.h"
#include "ui/effects/VisableOnce.h"
#include "ui/effects/VisibleVesperGlobal.h"
#include "ui/effects/VisibleVesperMainland.h"

namespace vh {
namespace {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// A sprite in a template is a bundle asset reference: {"group", "name"}.
bool ReadSprite(const nlohmann::ordered_json& value, SpritePtr& out, engine::FieldReadContext& context) {
  engine::AssetRef<engine::SpriteAsset> ref;
  // On failure out is left as it was, which is what keeps a bad list entry empty in
  // SpriteListField.
  if (!engine::ValueCodec<engine::AssetRef<engine::SpriteAsset>>::Read(value, ref, context)) return false;
  // A reference that reads well but has no asset gives a null sprite and still counts as success.
  out = ref.asset ? engine::MakeSprite(*ref.asset, ref.group) : nullptr;
  return true;
}

template <class T>
engine::FieldOf<T> SpriteField(std::string name, SpritePtr T::*member) {
  engine::FieldInfo info;
  info.name = std::move(name);
  // The function is kept in the FieldInfo and runs after SpriteField has returned, so it captures
  // the member pointer by value. The owner comes as void* and the cast does no adjustment, so it
  // must point at a T.
  info.read = [member](void* owner, const nlohmann::ordered_json& value, engine::FieldReadContext& context) {
    return ReadSprite(value, static_cast<T*>(owner)->*member, context);
  };
  info.copy = [member](const void* from, void* to, engine::FieldCopyContext&) {
    // Copies the shared pointer, not the picture: both objects then use the same const sprite.
    static_cast<T*>(to)->*member = static_cast<const T*>(from)->*member;
  };
  return engine::FieldOf<T>(std::move(info));
}

template <class T>
engine::FieldOf<T> SpriteListField(std::string name, std::vector<SpritePtr> T::*member) {
  engine::FieldInfo info;
  info.name = std::move(name);
  info.read = [member](void* owner, const nlohmann::ordered_json& value, engine::FieldReadContext& context) {
    if (!value.is_array()) return context.Fail("expected an array of sprites");
    // Sized in advance so that each sprite keeps its index: if the second of three fails, the
    // third still lands in slot 2 and slot 1 is null.
    std::vector<SpritePtr> sprites(value.size());
    for (size_t i = 0; i < value.size(); ++i) ReadSprite(value[i], sprites[i], context);  // a bad one stays empty
    // The member is replaced only here, so a value that is not an array leaves the old list in
    // place.
    static_cast<T*>(owner)->*member = std::move(sprites);
    return true;
  };
  info.copy = [member](const void* from, void* to, engine::FieldCopyContext&) {
    // Copies the list itself but shares the sprites in it.
    static_cast<T*>(to)->*member = static_cast<const T*>(from)->*member;
  };
  return engine::FieldOf<T>(std::move(info));
}

// The base tween's settings, listed for each registered tween.
template <class T>
std::vector<engine::FieldOf<T>> TweenerFields(std::vector<engine::FieldOf<T>> own) {
  using engine::Field;
  using engine::UITweener;
  // T has to derive from UITweener, as these pointers name members of the base. A tween registered
  // without this helper would lose the settings for its timing and curve.
  std::vector<engine::FieldOf<T>> fields = {
      Field("method", &UITweener::method),     Field("style", &UITweener::style),
      Field("animationCurve", &UITweener::animationCurve), Field("ignoreTimeScale", &UITweener::ignoreTimeScale),
      Field("delay", &UITweener::delay),       Field("duration", &UITweener::duration)};
  // The tween's own fields follow the shared ones; own is taken by value, so they can be moved out
  // of it.
  for (auto& f : own) fields.push_back(std::move(f));
  return fields;
}

template <class R>
std::vector<engine::FieldOf<R>> SettingsFields() {
  using engine::Field;
  // Works for a record that has members of these names, its own or inherited, and is used alone
  // for TweenValueBase and through ValueFields for the records with two ends.
  return {Field("Style", &R::Style), Field("Duration", &R::Duration), Field("AnimationCurve", &R::AnimationCurve),
          Field("Method", &R::Method), Field("Delay", &R::Delay),     Field("IgnoreTimeScale", &R::IgnoreTimeScale)};
}

template <class R>
std::vector<engine::FieldOf<R>> ValueFields() {
  using engine::Field;
  // Starts from the six settings and adds the two ends, so a setting added to SettingsFields
  // reaches the float and the vector record as well.
  auto fields = SettingsFields<R>();
  fields.push_back(Field("From", &R::From));
  fields.push_back(Field("To", &R::To));
  return fields;
}

}  // namespace

// The strings are the names the registry gets and are independent of the C++ names: renaming a
// member here does not rename its field, and changing a string changes what the data must say.
void RegisterUiEffectsComponents(engine::Registry& registry) {
  using engine::Field;
  // RegisterRecord takes plain value types, Register the components. The base record has no From
  // and To, so it gets the settings alone.
  registry.RegisterRecord<TweenValueBase>("TweenValueBase", SettingsFields<TweenValueBase>());
  registry.RegisterRecord<TweenFloatValue>("TweenFloatValue", ValueFields<TweenFloatValue>());
  registry.RegisterRecord<TweenVec3Value>("TweenVec3Value", ValueFields<TweenVec3Value>());

  using Typed = engine::TypedTweener<float>;
  // from and to belong to the typed base, so they are named through Typed; only includeChildren is
  // the tween's own.
  registry.Register<TweenAudioVolume>(
      "TweenAudioVolume", TweenerFields<TweenAudioVolume>({Field("from", &Typed::from), Field("to", &Typed::to),
                                                           Field("includeChildren", &TweenAudioVolume::includeChildren)}));
  registry.Register<TweenFactor>("TweenFactor",
                                 TweenerFields<TweenFactor>({Field("from", &Typed::from), Field("to", &Typed::to)}));
  using Typed2 = engine::TypedTweener<engine::Vector2>;
  // This tween works on two numbers at once, so its ends come from the Vector2 base instead of the
  // float one.
  registry.Register<TweenScaleSize>(
      "TweenScaleSize", TweenerFields<TweenScaleSize>({Field("from", &Typed2::from), Field("to", &Typed2::to),
                                                       Field("Type", &TweenScaleSize::Type)}));
  // The ends are sprites, so they go through SpriteField and are given in JSON as asset
  // references.
  registry.Register<TweenSprite>("TweenSprite", TweenerFields<TweenSprite>({SpriteField("from", &TweenSprite::from),
                                                                           SpriteField("to", &TweenSprite::to)}));
  registry.Register<TweenBezierPath>(
      "TweenBezierPath", TweenerFields<TweenBezierPath>({Field("Path", &TweenBezierPath::Path),
                                                         Field("RotationFollow", &TweenBezierPath::RotationFollow),
                                                         Field("from", &TweenBezierPath::from),
                                                         Field("to", &TweenBezierPath::to)}));

  // Registered by name alone, as there are no fields to fill.
  registry.Register<UiAlphaTarget>("UiAlphaTarget");
  registry.Register<UiColorTarget>("UiColorTarget");
  // OnFinished and OnWillFadeOut are delegates and are not listed; a sequence set up from data
  // alone runs without a hook and does not wait before fading out.
  registry.Register<CrossFadeUI>(
      "CrossFadeUI", {Field("CanvasGroup", &CrossFadeUI::CanvasGroup), Field("TweenAlpha", &CrossFadeUI::TweenAlpha),
                      Field("WaitingTime", &CrossFadeUI::WaitingTime), Field("FadeInTime", &CrossFadeUI::FadeInTime),
                      Field("FadeOutTime", &CrossFadeUI::FadeOutTime), Field("ClickToSkip", &CrossFadeUI::ClickToSkip)});
  using FadeValue = FadeMaskUI::FadeValue;
  using Fade = FadeMaskUI::Fade;
  // Nested types carry the outer name with a dot, which keeps names such as Fade apart from those
  // of other components.
  registry.RegisterRecord<FadeValue>("FadeMaskUI.FadeValue", {Field("From", &FadeValue::From), Field("To", &FadeValue::To)});
  registry.RegisterRecord<Fade>(
      "FadeMaskUI.Fade",
      {Field("FadeIn", &Fade::FadeIn), Field("FadeInValue", &Fade::FadeInValue), Field("FadeInCurve", &Fade::FadeInCurve),
       Field("FadeOut", &Fade::FadeOut), Field("FadeOutValue", &Fade::FadeOutValue),
       Field("FadeOutCurve", &Fade::FadeOutCurve), Field("FadeKeep", &Fade::FadeKeep), Field("FadeColor", &Fade::FadeColor)});
  registry.Register<FadeMaskUI>("FadeMaskUI", {Field("TweenAlpha", &FadeMaskUI::TweenAlpha), Field("Image", &FadeMaskUI::Image)});
  registry.Register<ImageFlip>(
      "ImageFlip", {Field("FrontAlpha", &ImageFlip::FrontAlpha), Field("FrontPos", &ImageFlip::FrontPos),
                    Field("BackAlpha", &ImageFlip::BackAlpha), Field("BackPos", &ImageFlip::BackPos),
                    Field("FlipColor", &ImageFlip::FlipColor), Field("ImagePair", &ImageFlip::ImagePair)});
  // Sprites needs the list form, in which an unreadable frame leaves a gap instead of failing the
  // whole field.
  registry.Register<FrameAni>("FrameAni", {SpriteListField("Sprites", &FrameAni::Sprites), Field("Speed", &FrameAni::Speed)});
  // The length, the format and the callback are not fields; they come with each SetCountdown call.
  // Until one is made the rest is 0, and the first Update hides the object.
  registry.Register<CountdownText>("CountdownText", {Field("Countdown", &CountdownText::Countdown),
                                                     Field("IsRealTime", &CountdownText::IsRealTime)});
  registry.Register<UIStartEffect>("UIStartEffect", {Field("Alpha", &UIStartEffect::Alpha), Field("Scale", &UIStartEffect::Scale)});
  registry.Register<FpsTextbox>("FpsTextbox", {Field("FpsText", &FpsTextbox::FpsText), Field("showTime", &FpsTextbox::showTime)});

  // RealTime starts as true in this component but as false in DelayActiveGameObject, so the same
  // field name has a different default there.
  registry.Register<Deactive>("Deactive", {Field("Delay", &Deactive::Delay), Field("RealTime", &Deactive::RealTime),
                                           Field("OnlyBehaviour", &Deactive::OnlyBehaviour)});
  registry.Register<DeactivePlatfrom>(
      "DeactivePlatfrom", {Field("OnlyBehaviour", &DeactivePlatfrom::OnlyBehaviour), Field("OnAndroid", &DeactivePlatfrom::OnAndroid),
                           Field("OnIOS", &DeactivePlatfrom::OnIOS), Field("OnEditor", &DeactivePlatfrom::OnEditor)});
  using Target = DelayActiveGameObject::TargetObjectState;
  // This record is the element type of the Targets list registered just below, so its fields
  // describe one entry of the time line.
  registry.RegisterRecord<Target>("DelayActiveGameObject.TargetObjectState",
                                  {Field("Time", &Target::Time), Field("Active", &Target::Active),
                                   Field("GameObjects", &Target::GameObjects)});
  registry.Register<DelayActiveGameObject>("DelayActiveGameObject", {Field("RealTime", &DelayActiveGameObject::RealTime),
                                                                     Field("Targets", &DelayActiveGameObject::Targets)});
  registry.Register<DontDestroyObject>("DontDestroyObject");
  registry.Register<SelfDestroy>("SelfDestroy", {Field("delay", &SelfDestroy::delay)});
  registry.Register<VisableOnce>("VisableOnce", {Field("VisableKey", &VisableOnce::VisableKey)});
  registry.Register<VisibleVesperGlobal>("VisibleVesperGlobal");
  registry.Register<VisibleVesperMainland>("VisibleVesperMainland");

  registry.Register<ButtonClickEffect>("ButtonClickEffect", {Field("Scale", &ButtonClickEffect::Scale)});
  // The reference may be left empty: Start then takes the TweenScale on the same object.
  registry.Register<ButtonClickEffectEx>("ButtonClickEffectEx", {Field("mTweenScale", &ButtonClickEffectEx::mTweenScale)});
  // The tweens are not listed because ButtonEffect looks them up itself, and the selected state
  // starts as false.
  registry.Register<ButtonEffect>("ButtonEffect", {Field("BgMark", &ButtonEffect::BgMark), Field("Btn_Name", &ButtonEffect::Btn_Name)});
  // An empty TargetObject means the component's own object, and a DelayTime of 0 destroys at the
  // click itself.
  registry.Register<ClickToDestroyObject>("ClickToDestroyObject", {Field("TargetObject", &ClickToDestroyObject::TargetObject),
                                                                   Field("DelayTime", &ClickToDestroyObject::DelayTime)});
}

}  // namespace vh
