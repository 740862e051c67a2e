#pragma once
// Deflate in the zlib (RFC 1950) or gzip (RFC 1952) wrapping as an output stream: bytes written
// into it come out compressed (or expanded) into the destination as they arrive, so neither
// side is ever held whole.
#include <memory>
#include <ostream>
#include <streambuf>

#include "platform/crypto/CodecResult.h"

namespace engine {

class ZlibCodec : public std::ostream {
 public:
  enum class Format { Zlib, Gzip };
  enum class Direction { Compress, Decompress };
  static constexpr int kDefaultLevel = -1;  // zlib takes it as level 6

  ZlibCodec(Format format, Direction direction, std::ostream& destination, int level = kDefaultLevel);
  ~ZlibCodec() override;

  // Ends the stream and gives the outcome. Compressing, the last bytes are written; expanding,
  // input that ended before the stream's end is TruncatedInput, never a partial success (gzip
  // reads every member that follows; bytes after a zlib stream's end are ignored).
  CodecResult Finish();
  // The first failure so far, Ok while there is none.
  CodecResult Result() const;

 private:
  class Buffer;
  std::unique_ptr<Buffer> mBuffer;
};

}  // namespace engine
