/*
 * Describes the sound classes to the component registry so they can be built from stored data.
 * Plain members are bound by pointer, while the record's clip goes through a hand-made field that
 * reads an asset reference and turns it into a clip.
 */
#include "ui/sound/SoundRegistration.h"

#include <nlohmann/json.hpp>

#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldReadContext.h"
#include "ui/sound/AudioClipLoader.h"

#include "ui/sound/ButtonClickSound.h"
#include "ui/sound/SoundClip.h"
#include "ui/sound/SoundManager.h"

namespace vh {
namespace {

// A record's own clip is a bundle asset reference in a template: {"group", "name"}.
engine::FieldOf<SoundClip> ClipField() {
  engine::FieldInfo info;
  info.name = "Clip";
  info.read = [](void* owner, const nlohmann::ordered_json& value, engine::FieldReadContext& context) {
    engine::AssetRef<engine::AudioClipAsset> ref;
    if (!engine::ValueCodec<engine::AssetRef<engine::AudioClipAsset>>::Read(value, ref, context)) return false;
    // A reference that reads well but resolves to no asset clears the clip and still counts as
    // success; a failed read returns earlier and leaves the old clip in place.
    static_cast<SoundClip*>(owner)->Clip = ref.asset ? AudioClipFromAsset(*ref.asset) : nullptr;
    return true;
  };
  // Copying assigns the finished clip, so the asset is not converted a second time.
  info.copy = [](const void* from, void* to, engine::FieldCopyContext&) {
    static_cast<SoundClip*>(to)->Clip = static_cast<const SoundClip*>(from)->Clip;
  };
  return engine::FieldOf<SoundClip>(std::move(info));
}

}  // namespace

void RegisterUiSoundComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<SoundManager>("SoundManager");
  registry.Register<ButtonClickSound>("ButtonClickSound", {Field("ClickSoundName", &ButtonClickSound::ClickSoundName),
                                                           Field("GroupName", &ButtonClickSound::GroupName)});
  registry.RegisterRecord<SoundClip>("SoundClip", {Field("SoundRes", &SoundClip::SoundRes), ClipField(), Field("Loop", &SoundClip::Loop)});
}

}  // namespace vh
