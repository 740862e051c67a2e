#pragma once
// Deflate in the zlib (RFC 1950) or gzip (RFC 1952) wrapping, streamed from source to destination.
#include <istream>
#include <ostream>

#include "platform/crypto/CodecResult.h"

namespace engine {

class ZlibCodec {
 public:
  enum class Format { Zlib, Gzip };
  static constexpr int kDefaultLevel = -1;  // zlib takes it as level 6

  // Compresses the source from its position to its end.
  static CodecResult Compress(Format format, std::istream& source, std::ostream& destination,
                              int level = kDefaultLevel);
  // Expands one stream (gzip: every member that follows). Input that ends before the stream's
  // end is TruncatedInput, never a partial success.
  static CodecResult Decompress(Format format, std::istream& source, std::ostream& destination);
};

}  // namespace engine
