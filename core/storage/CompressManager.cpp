#include "core/storage/CompressManager.h"

#include <sstream>

#include "platform/crypto/LzmaCodec.h"
#include "platform/crypto/ZlibCodec.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {

using engine::CodecResult;
using engine::ZlibCodec;

bool Report(CodecResult result, std::string_view codec) {
  if (result == CodecResult::Ok) return true;
  engine::Debug::LogError(std::string(codec) + ": " + std::string(engine::CodecResultName(result)));
  return false;
}

void AppendLengthPrefix(std::string& out, std::size_t length) {
  while (length >= 0x80) {
    out.push_back(static_cast<char>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<char>(length));
}

// The length-prefixed string at the start of bytes; nothing when the prefix or the text is cut.
std::optional<std::string> ReadLengthPrefixed(std::string_view bytes) {
  std::uint64_t length = 0;
  std::size_t at = 0;
  for (int shift = 0;; shift += 7) {
    if (at >= bytes.size() || shift > 28) return std::nullopt;
    auto byte = static_cast<unsigned char>(bytes[at++]);
    length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  if (length > bytes.size() - at) return std::nullopt;
  return std::string(bytes.substr(at, length));
}

}  // namespace

bool CompressManager::Compresszlib(std::istream& source, std::ostream& destination) {
  return Report(ZlibCodec::Compress(ZlibCodec::Format::Zlib, source, destination), "Compresszlib");
}

bool CompressManager::Decompresszlib(std::istream& source, std::ostream& destination) {
  return Report(ZlibCodec::Decompress(ZlibCodec::Format::Zlib, source, destination), "Decompresszlib");
}

bool CompressManager::CompressGzip(std::istream& source, std::ostream& destination) {
  return Report(ZlibCodec::Compress(ZlibCodec::Format::Gzip, source, destination), "CompressGzip");
}

bool CompressManager::DecompressGzip(std::istream& source, std::ostream& destination) {
  return Report(ZlibCodec::Decompress(ZlibCodec::Format::Gzip, source, destination), "DecompressGzip");
}

bool CompressManager::Compress7zip(std::istream& source, std::ostream& destination) {
  return Report(engine::LzmaCodec::Compress(source, destination), "Compress7zip");
}

bool CompressManager::Decompress7zip(std::istream& source, std::ostream& destination) {
  return Report(engine::LzmaCodec::Decompress(source, destination), "Decompress7zip");
}

bool CompressManager::CompressString(std::string_view text, std::string& outBytes, const Codec& codec) {
  std::istringstream source{std::string(text)};
  std::ostringstream destination;
  if (!codec(source, destination)) return false;
  outBytes = std::move(destination).str();
  return true;
}

bool CompressManager::DecompressString(std::string_view bytes, std::string& outText, const Codec& codec) {
  std::istringstream source{std::string(bytes)};
  std::ostringstream destination;
  if (!codec(source, destination)) return false;
  outText = std::move(destination).str();
  return true;
}

bool CompressManager::CompressFile(std::string_view text, const std::filesystem::path& path, const Codec& codec) {
  std::string prefixed;
  AppendLengthPrefix(prefixed, text.size());
  prefixed.append(text);
  std::string compressed;
  return CompressString(prefixed, compressed, codec) && engine::files::WriteAtomic(path, compressed);
}

bool CompressManager::DecompressFile(const std::filesystem::path& path, std::string& outText, const Codec& codec) {
  std::optional<std::string> bytes = engine::files::ReadAll(path);
  std::string expanded;
  if (!bytes || !DecompressString(*bytes, expanded, codec)) return false;
  std::optional<std::string> text = ReadLengthPrefixed(expanded);
  if (!text) {
    engine::Debug::LogError("DecompressFile: cut length-prefixed text in " + path.string());
    return false;
  }
  outText = std::move(*text);
  return true;
}

}  // namespace vh
