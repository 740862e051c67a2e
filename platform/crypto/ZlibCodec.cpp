#include "platform/crypto/ZlibCodec.h"

#include <zlib.h>

#include <vector>

namespace engine {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr int kZlibWindowBits = MAX_WBITS;
constexpr int kGzipWindowBits = MAX_WBITS + 16;

int WindowBits(ZlibCodec::Format format) {
  return format == ZlibCodec::Format::Gzip ? kGzipWindowBits : kZlibWindowBits;
}

std::size_t ReadChunk(std::istream& source, std::vector<char>& buffer) {
  source.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  return static_cast<std::size_t>(source.gcount());
}

bool WriteOut(std::ostream& destination, const std::vector<char>& buffer, std::size_t count) {
  destination.write(buffer.data(), static_cast<std::streamsize>(count));
  return static_cast<bool>(destination);
}

}  // namespace

CodecResult ZlibCodec::Compress(Format format, std::istream& source, std::ostream& destination, int level) {
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return CodecResult::Failure;
  }
  std::vector<char> in(kChunk);
  std::vector<char> out(kChunk);
  CodecResult result = CodecResult::Ok;
  int flush = Z_NO_FLUSH;
  while (result == CodecResult::Ok && flush != Z_FINISH) {
    std::size_t got = ReadChunk(source, in);
    if (source.bad()) {
      result = CodecResult::StreamError;
      break;
    }
    flush = got < in.size() ? Z_FINISH : Z_NO_FLUSH;
    stream.next_in = reinterpret_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(got);
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = static_cast<uInt>(out.size());
      if (deflate(&stream, flush) == Z_STREAM_ERROR) {
        result = CodecResult::Failure;
        break;
      }
      if (!WriteOut(destination, out, out.size() - stream.avail_out)) result = CodecResult::StreamError;
    } while (result == CodecResult::Ok && stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return result;
}

CodecResult ZlibCodec::Decompress(Format format, std::istream& source, std::ostream& destination) {
  z_stream stream{};
  if (inflateInit2(&stream, WindowBits(format)) != Z_OK) return CodecResult::Failure;
  std::vector<char> in(kChunk);
  std::vector<char> out(kChunk);
  CodecResult result = CodecResult::TruncatedInput;
  bool ended = false;
  while (!ended) {
    std::size_t got = ReadChunk(source, in);
    if (source.bad()) {
      result = CodecResult::StreamError;
      break;
    }
    if (got == 0) break;  // input ran out before the stream's end
    stream.next_in = reinterpret_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(got);
    while (stream.avail_in > 0 || stream.avail_out == 0) {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = static_cast<uInt>(out.size());
      int status = inflate(&stream, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
        result = status == Z_MEM_ERROR ? CodecResult::Failure : CodecResult::DamagedInput;
        ended = true;
        break;
      }
      if (!WriteOut(destination, out, out.size() - stream.avail_out)) {
        result = CodecResult::StreamError;
        ended = true;
        break;
      }
      if (status == Z_STREAM_END) {
        result = CodecResult::Ok;
        // A zlib stream is one unit; gzip allows further members after the first.
        if (format == Format::Zlib || (stream.avail_in == 0 && source.peek() == std::char_traits<char>::eof())) {
          ended = true;
          break;
        }
        inflateReset(&stream);
        result = CodecResult::TruncatedInput;
        continue;
      }
      if (status == Z_BUF_ERROR) break;
    }
  }
  inflateEnd(&stream);
  return result;
}

}  // namespace engine
