#pragma once
// Registers the audio source with the fields templates set on it; its clip is a bundle asset.
namespace engine {
class Registry;

void RegisterAudioComponents(Registry& registry);

}  // namespace engine
