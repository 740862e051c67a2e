/*
 * Builds PNG, WAV and Ogg files in memory as byte strings, and gives tests a folder that lives as
 * long as one object. The builders append fields in file order through one 32-bit writer, filling
 * in headers but leaving checksums zero and sound data silent or absent. Their results go to disk
 * through the file helpers, normally below a scratch folder.
 */
#pragma once
// Small generated asset files and a scratch folder for the bundle tests.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace bundletest {

// The cast keeps the low byte of each shift: 13 gives 00 00 00 0D big-endian and 0D 00 00 00
// little-endian.
inline void Put32(std::string& out, std::uint32_t v, bool bigEndian) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
}

// Signature and IHDR chunk: all that sprites read.
inline std::string Png(std::uint32_t width, std::uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  Put32(png, 13, true);
  png += "IHDR";
  Put32(png, width, true);
  Put32(png, height, true);
  // The explicit length keeps the zero bytes, which would otherwise end the string early.
  png += std::string("\x08\x06\x00\x00\x00", 5);
  Put32(png, 0, true);
  return png;
}

// 16-bit PCM of the given length.
inline std::string Wav(int channels, int rate, int frames) {
  std::string wav = "RIFF";
  std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  // The size counts what follows it: 4 bytes of WAVE, 24 of fmt chunk and 8 of data header make
  // 36.
  Put32(wav, 36 + dataBytes, false);
  wav += "WAVEfmt ";
  Put32(wav, 16, false);
  wav += std::string("\x01\x00", 2);
  wav += static_cast<char>(channels);
  wav += '\0';
  Put32(wav, static_cast<std::uint32_t>(rate), false);
  Put32(wav, static_cast<std::uint32_t>(rate * channels * 2), false);
  wav += static_cast<char>(channels * 2);
  wav += '\0';
  wav += std::string("\x10\x00", 2);
  wav += "data";
  Put32(wav, dataBytes, false);
  wav += std::string(dataBytes, '\0');
  return wav;
}

inline std::string OggPage(int headerType, std::uint64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page += '\0';
  page += static_cast<char>(headerType);
  Put32(page, static_cast<std::uint32_t>(granule), false);
  Put32(page, static_cast<std::uint32_t>(granule >> 32), false);
  Put32(page, 1, false);  // stream serial
  Put32(page, 0, false);  // page sequence
  Put32(page, 0, false);  // checksum, not read
  // One length byte describes the whole packet, so a packet must stay below 255 bytes; an empty
  // one has no length byte.
  page += static_cast<char>(packet.empty() ? 0 : 1);
  if (!packet.empty()) page += static_cast<char>(packet.size());
  return page + packet;
}

// A Vorbis identification page and a last page whose granule gives the length.
inline std::string Ogg(int channels, int rate, std::uint64_t samples) {
  std::string id = "\x01vorbis";
  Put32(id, 0, false);
  id += static_cast<char>(channels);
  Put32(id, static_cast<std::uint32_t>(rate), false);
  id += std::string(12, '\0');
  id += std::string("\xb8\x01", 2);
  return OggPage(2, 0, id) + OggPage(4, samples, "");
}

inline void WriteFile(const std::filesystem::path& path, const std::string& data) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the data is written out before the
  // caller goes on.
  std::ofstream(path, std::ios::binary) << data;
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScratchDir {
 public:
  ScratchDir() {
    // Address and clock together keep folders of parallel test processes apart.
    mPath = std::filesystem::temp_directory_path() /
            ("vh_bundles_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(mPath);
  }
  ~ScratchDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::filesystem::remove_all(mPath, ignored);
  }
  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};

}  // namespace bundletest
