/*
 * Registers the audio source so that templates can set its clip and its playback values. The
 * values go through the component's own getters and setters, while the clip field resolves an
 * asset reference, decodes the asset and hands the result to the source.
 */
#include "platform/builtins/AudioRegistration.h"

#include <memory>

#include "platform/assets/AudioClipAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/Registry.h"

namespace engine {
namespace {

// AUDIO_VALUE(float, "volume", volume, SetVolume) becomes an accessor that reads with o.volume()
// and writes with o.SetVolume(v), so a template value takes the same path as a call from code.
#define AUDIO_VALUE(Value, Name, get, set) \
  Accessor<AudioSource, Value>(            \
      Name, [](const AudioSource& o) -> Value { return o.get(); }, [](AudioSource& o, Value v) { o.set(v); })

// Any encoding other than Ogg is decoded as WAV, so a new encoding needs its own branch here.
std::shared_ptr<AudioClip> DecodeClip(const AudioClipAsset& asset) {
  return asset.info().encoding == AudioEncoding::Ogg ? AudioClip::FromOgg(asset.name(), asset.data())
                                                     : AudioClip::FromWav(asset.name(), asset.data());
}

// {"group", "name"} of an audio clip asset, decoded once when the template is read; copies of
// the source share the decoded clip.
FieldOf<AudioSource> ClipField() {
  FieldInfo info;
  info.name = "clip";
  info.read = [](void* owner, const nlohmann::ordered_json& value, FieldReadContext& context) {
    AssetRef<AudioClipAsset> ref;
    if (!ValueCodec<AssetRef<AudioClipAsset>>::Read(value, ref, context)) return false;
    auto* source = static_cast<AudioSource*>(owner);
    if (!ref.asset) {  // null, a check without assets, or missing (already warned)
      source->SetClip(nullptr);
      return true;
    }
    std::shared_ptr<AudioClip> clip = DecodeClip(*ref.asset);
    // An asset that is present but does not decode fails the read, unlike an absent one, which
    // just leaves the source without a clip.
    if (!clip) return context.Fail("audio clip " + ref.group + "/" + ref.name + " does not decode");
    source->SetClip(std::move(clip));
    return true;
  };
  info.copy = [](const void* from, void* to, FieldCopyContext&) {
    static_cast<AudioSource*>(to)->SetClip(static_cast<const AudioSource*>(from)->clip());
  };
  return FieldOf<AudioSource>(std::move(info));
}

}  // namespace

void RegisterAudioComponents(Registry& registry) {
  registry.Register<AudioSource>("AudioSource", {ClipField(), AUDIO_VALUE(bool, "loop", loop, SetLoop),
                                                 AUDIO_VALUE(float, "volume", volume, SetVolume),
                                                 AUDIO_VALUE(bool, "mute", mute, SetMute),
                                                 AUDIO_VALUE(float, "pitch", pitch, SetPitch)});
}

#undef AUDIO_VALUE

}  // namespace engine
