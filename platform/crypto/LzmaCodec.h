#pragma once
// LZMA in the legacy ".lzma" layout: 5 property bytes (lc/lp/pb byte, dictionary size LE32), the
// uncompressed size as signed LE64, then the raw stream without an end marker.
#include <cstdint>
#include <istream>
#include <ostream>

#include "platform/crypto/CodecResult.h"

namespace engine {

class LzmaCodec {
 public:
  static constexpr std::uint8_t kPropertiesByte = 93;  // (pb 2 * 5 + lp 0) * 9 + lc 3
  static constexpr std::uint32_t kDictionarySize = 1u << 22;
  static constexpr std::size_t kHeaderSize = 13;

  // The source must be seekable: its remaining length goes into the header.
  static CodecResult Compress(std::istream& source, std::ostream& destination);
  // Decodes exactly the size the header states; a stream that ends sooner is TruncatedInput.
  static CodecResult Decompress(std::istream& source, std::ostream& destination);
};

}  // namespace engine
