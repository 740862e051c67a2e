/*
 * Turns a whole Ogg Vorbis file in memory into interleaved floats through stb_vorbis, which
 * decodes to 16-bit samples first. The input is checked before the decoder sees it, and a failure
 * returns nothing with the reason in error.
 */
#include "platform/audio/OggDecoder.h"

#include <climits>
#include <cstdlib>
#include <memory>

// The decoder's implementation is compiled here, once; it is third-party C written for
// looser warnings than ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

std::optional<PcmAudio> DecodeOgg(std::string_view bytes, std::string& error) {
  if (bytes.size() < 4 || bytes.substr(0, 4) != "OggS") {
    error = "not an Ogg stream";
    return std::nullopt;
  }
  // The decoder takes its length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "file too large";
    return std::nullopt;
  }
  int channels = 0;
  int frequency = 0;
  short* decoded = nullptr;
  int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()), &channels, &frequency, &decoded);
  // The decoder allocates the samples with malloc; owning them before the checks frees them on the
  // error path too.
  std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
  if (frames < 0 || !decoded || channels < 1 || frequency <= 0) {
    error = "Vorbis stream does not decode";
    return std::nullopt;
  }
  // Frames count per channel, so 1000 stereo frames make 2000 samples.
  std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  PcmAudio pcm{channels, frequency, std::vector<float>(count)};
  // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5.
  for (std::size_t i = 0; i < count; ++i) pcm.samples[i] = static_cast<float>(decoded[i]) / 32768.0f;
  return pcm;
}

}  // namespace engine
