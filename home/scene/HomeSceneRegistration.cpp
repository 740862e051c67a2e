/*
 * Binds the home scene's component and window classes to the names and fields by which template
 * data refers to them, so that the registry can create them and fill their members. Plain members
 * are bound by member pointer, while the values a HomeImage keeps behind setters go through
 * accessors or a hand-written pair of read and copy functions. Plain components go through
 * Register, windows and the home page through RegisterWindow. Each string here is a contract with
 * the stored data and is independent of the C++ name beside it.
 */
#include "home/scene/HomeSceneRegistration.h"

#include <nlohmann/json.hpp>

#include "home/scene/HomeBlock.h"
#include "home/scene/HomeImage.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeMark.h"
#include "home/scene/HomeMarkCollider.h"
#include "home/scene/HomeMarkLockWindow.h"
#include "home/scene/HomeMarkTimerWindow.h"
#include "home/scene/HomeRepairBuyCDWindow.h"
#include "home/scene/HomeScene.h"
#include "home/scene/HomeSelectItem.h"
#include "home/scene/HomeSelectItemWindow.h"
#include "home/scene/HomeWindow.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/SpriteFromAsset.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {
namespace {

using engine::Field;

// The image fields a template sets on a home image, as it sets them on a plain one.
std::vector<engine::FieldOf<HomeImage>> HomeImageFields() {
  // Built by hand because the stored and the live form differ: the data holds an asset reference,
  // the image a sprite made from it. The functions get the owner as a void pointer and cast it
  // unchecked, so this field may only be attached to HomeImage, which the FieldOf<HomeImage>
  // wrapper below expresses.
  engine::FieldInfo sprite;
  sprite.name = "Sprite";
  sprite.read = [](void* owner, const nlohmann::ordered_json& value, engine::FieldReadContext& context) {
    engine::AssetRef<engine::SpriteAsset> ref;
    // A value that can't be decoded leaves before the image is touched, so the image keeps the
    // sprite it had.
    if (!engine::ValueCodec<engine::AssetRef<engine::SpriteAsset>>::Read(value, ref, context)) return false;
    // A reference that decodes but carries no asset still counts as read and clears the sprite.
    // The group goes along with the asset into MakeSprite.
    static_cast<HomeImage*>(owner)->SetSprite(ref.asset ? engine::MakeSprite(*ref.asset, ref.group) : nullptr);
    return true;
  };
  // Copying passes on the sprite the source image has at that moment, even one set after loading,
  // and doesn't go back to the asset reference.
  sprite.copy = [](const void* from, void* to, engine::FieldCopyContext&) {
    static_cast<HomeImage*>(to)->SetSprite(static_cast<const HomeImage*>(from)->sprite());
  };
  // Color and RaycastTarget are written through their setters, so a loaded value takes the same
  // path as one set at run time. DeactiveColor is a public member and needs no accessor.
  return {engine::Accessor<HomeImage, engine::Color>(
              "Color", [](const HomeImage& i) { return i.color(); }, [](HomeImage& i, engine::Color c) { i.SetColor(c); }),
          engine::Accessor<HomeImage, bool>(
              "RaycastTarget", [](const HomeImage& i) { return i.raycastTarget(); },
              [](HomeImage& i, bool v) { i.SetRaycastTarget(v); }),
          engine::FieldOf<HomeImage>(std::move(sprite)), Field("DeactiveColor", &HomeImage::DeactiveColor)};
}

}  // namespace

void RegisterHomeSceneComponents(engine::Registry& registry) {
  registry.Register<HomeManager>("HomeManager");
  registry.Register<HomeScene>("HomeScene", {Field("BlockNode", &HomeScene::BlockNode), Field("BubbleNode", &HomeScene::BubbleNode),
                                             Field("BackgroundClickArea", &HomeScene::BackgroundClickArea)});
  registry.Register<HomeBlock>(
      "HomeBlock", {Field("UnlockPoint", &HomeBlock::UnlockPoint), Field("RequireLevel", &HomeBlock::RequireLevel),
                    Field("TextId", &HomeBlock::TextId), Field("LockColor", &HomeBlock::LockColor),
                    Field("UnlockTime", &HomeBlock::UnlockTime), Field("HideOnActive", &HomeBlock::HideOnActive),
                    Field("PreUnlockBlock", &HomeBlock::PreUnlockBlock)});
  registry.Register<HomeImage>("HomeImage", HomeImageFields());
  // TemplateItems holds the variant ids of the place; HomeSelectItemWindow builds its entries from
  // it in the order given here by the template.
  registry.Register<HomeMark>("HomeMark", {Field("UnlockPoint", &HomeMark::UnlockPoint),
                                           Field("TemplateItems", &HomeMark::TemplateItems),
                                           Field("UnlockGold", &HomeMark::UnlockGold), Field("DamageImage", &HomeMark::DamageImage)});
  registry.Register<HomeMarkCollider>("HomeMarkCollider");
  registry.Register<HomeSelectItem>("HomeSelectItem", {Field("Icon", &HomeSelectItem::Icon),
                                                       Field("ItemName", &HomeSelectItem::ItemName),
                                                       Field("Selected", &HomeSelectItem::Selected)});
  RegisterWindow<HomeWindow>(registry, HomeWindow::kTemplateName, {Field("GhostButton", &HomeWindow::GhostButton)});
  RegisterWindow<HomeMarkLockWindow>(registry, HomeMarkLockWindow::kWindowName,
                                     {Field("Title", &HomeMarkLockWindow::Title), Field("GoldText", &HomeMarkLockWindow::GoldText),
                                      Field("Button", &HomeMarkLockWindow::Button), Field("Panel", &HomeMarkLockWindow::Panel)});
  RegisterWindow<HomeMarkTimerWindow>(registry, HomeMarkTimerWindow::kWindowName,
                                      {Field("TimeText", &HomeMarkTimerWindow::TimeText),
                                       Field("Button", &HomeMarkTimerWindow::Button)});
  RegisterWindow<HomeRepairBuyCDWindow>(
      registry, HomeRepairBuyCDWindow::kWindowName,
      {Field("Title", &HomeRepairBuyCDWindow::Title), Field("DiamondText", &HomeRepairBuyCDWindow::DiamondText),
       Field("OkButton", &HomeRepairBuyCDWindow::OkButton), Field("CancelButton", &HomeRepairBuyCDWindow::CancelButton),
       Field("Panel", &HomeRepairBuyCDWindow::Panel)});
  // The name is the constant that HomeSelectItemWindow::Show opens the window by, so registering
  // and opening can't drift apart.
  RegisterWindow<HomeSelectItemWindow>(
      registry, HomeSelectItemWindow::kWindowName,
      {Field("Grid", &HomeSelectItemWindow::Grid), Field("OkButton", &HomeSelectItemWindow::OkButton),
       Field("CancelButton", &HomeSelectItemWindow::CancelButton), Field("Bubble", &HomeSelectItemWindow::Bubble),
       Field("BubbleDuration", &HomeSelectItemWindow::BubbleDuration)});
}

}  // namespace vh
