/*
 * Reads size and length facts from the leading and trailing bytes of PNG, WAV and Ogg Vorbis data,
 * with no pixel or sample decoded. Callers enter through the PNG reader or the audio reader, and
 * the latter picks a container parser by its magic bytes. The parsers share small integer readers
 * that leave bounds checks to their callers, so each parser tests the size before it reads.
 * Malformed input gives an empty optional.
 */
#include "platform/assets/MediaHeaders.h"

#include <cstdint>
#include <cstring>

#include "platform/text/LittleEndian.h"

namespace engine {
namespace {

std::uint32_t Le32(std::string_view d, std::size_t at) { return static_cast<std::uint32_t>(text::GetLittleEndian(d.substr(at), 4)); }
std::uint16_t Le16(std::string_view d, std::size_t at) { return static_cast<std::uint16_t>(text::GetLittleEndian(d.substr(at), 2)); }
// PNG stores integers high byte first, so bytes 00 00 01 00 give 256. The unsigned char casts keep
// bytes of 0x80 and up from sign-extending into the higher bits.
std::uint32_t Be32(std::string_view d, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3]));
}
std::int64_t Le64(std::string_view d, std::size_t at) { return static_cast<std::int64_t>(text::GetLittleEndian(d.substr(at), 8)); }

std::optional<AudioInfo> ReadWav(std::string_view d) {
  int channels = 0, rate = 0, blockAlign = 0;
  std::uint64_t dataBytes = 0;
  bool haveFormat = false, haveData = false;
  // Chunks start after the 12-byte RIFF/WAVE header. Unknown ones are stepped over until both the
  // format and the data chunk are found, in either order.
  std::size_t at = 12;
  while (at + 8 <= d.size() && !(haveFormat && haveData)) {
    std::string_view id = d.substr(at, 4);
    std::uint64_t size = Le32(d, at + 4);
    std::size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= d.size()) {
      channels = Le16(d, body + 2);
      rate = static_cast<int>(Le32(d, body + 4));
      blockAlign = Le16(d, body + 12);
      haveFormat = true;
    } else if (id == "data") {
      // A cut-off file counts only the sound it holds.
      dataBytes = std::min<std::uint64_t>(size, d.size() - body);
      haveData = true;
    }
    // Chunk bodies are padded to an even length: a body of 5 bytes moves on by 6. Without the pad
    // the next id would be read one byte off.
    at = body + size + (size & 1);
  }
  if (!haveFormat || !haveData || channels <= 0 || rate <= 0 || blockAlign <= 0) return std::nullopt;
  AudioInfo info;
  info.encoding = AudioEncoding::Wav;
  info.channels = channels;
  info.frequency = rate;
  // One block holds a sample for every channel, so this counts per channel: 176400 bytes in blocks
  // of 4 are 44100 samples, one second at 44100 Hz.
  info.samples = static_cast<long long>(dataBytes / static_cast<std::uint64_t>(blockAlign));
  info.length = static_cast<float>(static_cast<double>(info.samples) / rate);
  return info;
}

std::optional<AudioInfo> ReadOgg(std::string_view d) {
  // First page: 27-byte header, segment table, then the Vorbis identification packet.
  if (d.size() < 28) return std::nullopt;
  std::size_t segments = static_cast<unsigned char>(d[26]);
  std::size_t packet = 27 + segments;
  if (packet + 16 > d.size() || d[packet] != 1 || d.substr(packet + 1, 6) != "vorbis") return std::nullopt;
  int channels = static_cast<unsigned char>(d[packet + 11]);
  int rate = static_cast<int>(Le32(d, packet + 12));
  if (channels <= 0 || rate <= 0) return std::nullopt;
  // The last page's granule position is the stream's length in samples.
  std::int64_t granule = -1;
  // Searches backwards from the last place a 27-byte page header fits. A page on which no packet
  // ends carries granule -1, so the search goes on to an earlier page.
  for (std::size_t at = d.size() >= 27 ? d.size() - 27 : 0;; --at) {
    if (d.compare(at, 4, "OggS") == 0) {
      granule = Le64(d, at + 6);
      if (granule >= 0) break;
    }
    if (at == 0) break;
  }
  if (granule < 0) return std::nullopt;
  AudioInfo info;
  info.encoding = AudioEncoding::Ogg;
  info.channels = channels;
  info.frequency = rate;
  info.samples = granule;
  info.length = static_cast<float>(static_cast<double>(granule) / rate);
  return info;
}

}  // namespace

std::optional<ImageSize> ReadPngSize(std::string_view png) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (png.size() < 24 || png.compare(0, 8, std::string_view(kSignature, 8)) != 0 || png.substr(12, 4) != "IHDR")
    return std::nullopt;
  std::uint32_t width = Be32(png, 16), height = Be32(png, 20);
  // The upper limit keeps both casts to int from turning negative.
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<AudioInfo> ReadAudioInfo(std::string_view data) {
  if (data.size() >= 12 && data.substr(0, 4) == "RIFF" && data.substr(8, 4) == "WAVE") return ReadWav(data);
  if (data.size() >= 4 && data.substr(0, 4) == "OggS") return ReadOgg(data);
  return std::nullopt;
}

}  // namespace engine
