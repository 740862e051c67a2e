#pragma once
// zlib, gzip and LZMA codecs over streams, and wrappers that run a text or a file through one.
// A codec reads its source from the current position to the end; false when the data is
// damaged or cut short (logged by the wrapper), never a partial result.
#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace vh {

class CompressManager {
 public:
  using Codec = std::function<bool(std::istream& source, std::ostream& destination)>;

  static bool Compresszlib(std::istream& source, std::ostream& destination);
  static bool Decompresszlib(std::istream& source, std::ostream& destination);
  static bool CompressGzip(std::istream& source, std::ostream& destination);
  static bool DecompressGzip(std::istream& source, std::ostream& destination);
  // The source must be seekable: its length goes into the header.
  static bool Compress7zip(std::istream& source, std::ostream& destination);
  static bool Decompress7zip(std::istream& source, std::ostream& destination);

  // Moves the source (from its position to its end) into the destination through a 4096-byte
  // buffer; false when a read or a write failed.
  static bool CopyStream(std::istream& source, std::ostream& destination);

  // The text's bare UTF-8 bytes through the codec.
  static bool CompressString(std::string_view text, std::string& outBytes, const Codec& codec);
  static bool DecompressString(std::string_view bytes, std::string& outText, const Codec& codec);
  // The text as a length-prefixed string (7-bit variable-length count, then the bytes) through
  // the codec into a file, which is replaced atomically.
  static bool CompressFile(std::string_view text, const std::filesystem::path& path, const Codec& codec);
  static bool DecompressFile(const std::filesystem::path& path, std::string& outText, const Codec& codec);
};

}  // namespace vh
