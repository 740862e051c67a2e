/*
 * Fetches a clip asset by name and group through the resource manager and decodes its bytes with
 * the decoder its encoding calls for.
 */
#include "ui/sound/AudioClipLoader.h"

#include "core/resources/ResourceManager.h"

namespace vh {

std::shared_ptr<engine::AudioClip> AudioClipFromAsset(const engine::AudioClipAsset& asset) {
  if (asset.info().encoding == engine::AudioEncoding::Ogg) return engine::AudioClip::FromOgg(asset.name(), asset.data());
  // Every encoding other than Ogg ends up here and is read as WAV.
  return engine::AudioClip::FromWav(asset.name(), asset.data());
}

std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& clipName, const std::string& groupName) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (!resources) return nullptr;
  auto asset = resources->CreateResource<engine::AudioClipAsset>(clipName, groupName);
  return asset ? AudioClipFromAsset(*asset) : nullptr;
}

}  // namespace vh
