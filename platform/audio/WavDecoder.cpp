/*
 * Walks the chunks of a RIFF/WAVE file, remembers the format and the sample bytes, and converts
 * them to floats once the walk is done. Because conversion waits, the format and data chunks may
 * come in either order, and a repeated chunk replaces the earlier one. Chunks with other ids are
 * skipped. ReadFormat admits only the sample layouts that the final loop can convert.
 */
#include "platform/audio/WavDecoder.h"

#include <cstdint>
#include <cstring>

#include "platform/text/LittleEndian.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMostChannels = 8;

// Both readers leave length checks to the caller: substr throws when the offset lies past the end
// of the view.
std::uint32_t U32(std::string_view b, std::size_t at) { return static_cast<std::uint32_t>(text::GetLittleEndian(b.substr(at), 4)); }
std::uint16_t U16(std::string_view b, std::size_t at) { return static_cast<std::uint16_t>(text::GetLittleEndian(b.substr(at), 2)); }

struct Format {
  std::uint16_t code = 0;
  int channels = 0;
  int frequency = 0;
  int bits = 0;
};

std::optional<Format> ReadFormat(std::string_view chunk, std::string& error) {
  if (chunk.size() < 16) {
    error = "format chunk too short";
    return std::nullopt;
  }
  // Reads the code, channels, sample rate and bits per sample at offsets 0, 2, 4 and 14; the byte
  // rate and block size in between are not used.
  Format f{U16(chunk, 0), U16(chunk, 2), static_cast<int>(U32(chunk, 4)), U16(chunk, 14)};
  if (f.code == kFormatExtensible) {
    // The real format is the first two bytes of the sub-format GUID.
    if (chunk.size() < 26) {
      error = "extensible format chunk too short";
      return std::nullopt;
    }
    f.code = U16(chunk, 24);
  }
  bool pcm = f.code == kFormatPcm && (f.bits == 8 || f.bits == 16);
  bool flt = f.code == kFormatFloat && f.bits == 32;
  if (!pcm && !flt) {
    error = "unsupported sample format " + std::to_string(f.code) + " with " + std::to_string(f.bits) + " bits";
    return std::nullopt;
  }
  if (f.channels < 1 || f.channels > kMostChannels || f.frequency <= 0 || U32(chunk, 4) > 0x7FFFFFFFu) {
    error = "bad channel count or sample rate";
    return std::nullopt;
  }
  return f;
}

}  // namespace

std::optional<PcmAudio> DecodeWav(std::string_view bytes, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  std::string_view data;
  bool haveData = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    std::uint64_t size = U32(bytes, at + 4);
    std::size_t body = at + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap, as adding a
    // huge size to body could on a narrow size type.
    if (size > bytes.size() - body) {
      if (id != "data") {
        error = "chunk runs past the end of the file";
        return std::nullopt;
      }
      size = bytes.size() - body;  // a cut data chunk keeps the whole frames it has
    }
    std::string_view chunk = bytes.substr(body, static_cast<std::size_t>(size));
    if (id == "fmt ") {
      format = ReadFormat(chunk, error);
      if (!format) return std::nullopt;
    } else if (id == "data") {
      data = chunk;
      haveData = true;
    }
    // A 5-byte chunk whose body starts at 20 puts the next header at 26.
    at = body + static_cast<std::size_t>(size) + (size & 1u);  // chunks are padded to even sizes
  }
  if (!format) {
    error = "no format chunk";
    return std::nullopt;
  }
  if (!haveData) {
    error = "no data chunk";
    return std::nullopt;
  }

  std::size_t bytesPerSample = static_cast<std::size_t>(format->bits / 8);
  std::size_t frameBytes = bytesPerSample * static_cast<std::size_t>(format->channels);
  // Whole frames only: 10 bytes of 16-bit stereo hold two 4-byte frames, so four samples, and the
  // last 2 bytes are dropped. ReadFormat guarantees at least one channel and one byte per sample,
  // so the divisor is not zero.
  std::size_t count = data.size() / frameBytes * static_cast<std::size_t>(format->channels);
  PcmAudio pcm{format->channels, format->frequency, std::vector<float>(count)};
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t p = i * bytesPerSample;
    if (format->code == kFormatFloat) {
      std::uint32_t raw = U32(data, p);
      float value;
      // The bits are copied, not converted, and the value is stored unscaled.
      std::memcpy(&value, &raw, sizeof value);
      pcm.samples[i] = value;
    } else if (format->bits == 16) {
      pcm.samples[i] = static_cast<float>(static_cast<std::int16_t>(U16(data, p))) / 32768.0f;
    } else {
      // 8-bit samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255 about
      // 0.992. The 16-bit branch above is signed and needs no offset.
      pcm.samples[i] = (static_cast<float>(static_cast<unsigned char>(data[p])) - 128.0f) / 128.0f;
    }
  }
  return pcm;
}

}  // namespace engine
