/*
 * Puts zlib behind a stream buffer that ZlibCodec, itself an ostream, installs as its own. Writes
 * arrive in xsputn or overflow and pass through Feed to Deflate or Inflate; Run makes the zlib
 * calls and drains their output into the destination. The first failure stays in mResult and makes
 * Feed turn later writes away. Finish has to be called explicitly, as the destructor just frees
 * zlib's state, and the destination must live until then.
 */
#include "platform/crypto/ZlibCodec.h"

#include <zlib.h>

#include <vector>

namespace engine {
namespace {

constexpr std::size_t kOutChunk = 64 * 1024;
constexpr int kZlibWindowBits = MAX_WBITS;
// zlib reads 16 added to the window bits as a request for the gzip wrapping.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

int WindowBits(ZlibCodec::Format format) {
  return format == ZlibCodec::Format::Gzip ? kGzipWindowBits : kZlibWindowBits;
}

}  // namespace

// Unbuffered: every write reaches zlib at once, in the caller's pieces.
class ZlibCodec::Buffer final : public std::streambuf {
 public:
  Buffer(Format format, Direction direction, std::ostream& destination, int level)
      : mFormat(format), mDirection(direction), mDestination(destination), mOut(kOutChunk) {
    int status = direction == Direction::Compress
                     ? deflateInit2(&mStream, level, Z_DEFLATED, WindowBits(format), kMemoryLevel, Z_DEFAULT_STRATEGY)
                     : inflateInit2(&mStream, WindowBits(format));
    // A constructor has no status to return, so a failed set-up is kept as the result: Feed then
    // refuses input and the destructor leaves zlib alone.
    mReady = status == Z_OK;
    if (!mReady) mResult = CodecResult::Failure;
  }
  ~Buffer() override {
    if (!mReady) return;
    if (mDirection == Direction::Compress) {
      deflateEnd(&mStream);
    } else {
      inflateEnd(&mStream);
    }
  }

  CodecResult Result() const { return mResult; }

  CodecResult Finish() {
    if (mResult != CodecResult::Ok || mFinished) return mResult;
    mFinished = true;
    if (mDirection == Direction::Decompress) {
      // Applies to empty input as well, since no stream end was seen.
      if (!mMemberEnded) mResult = CodecResult::TruncatedInput;
      return mResult;
    }
    mStream.avail_in = 0;
    int status = Z_OK;
    // Z_FINISH is repeated until zlib reports the stream's end; a failed write sets mResult inside
    // Run and ends the loop too.
    while (mResult == CodecResult::Ok && status != Z_STREAM_END) {
      status = Run([this] { return deflate(&mStream, Z_FINISH); });
      if (status == Z_STREAM_ERROR) mResult = CodecResult::Failure;
    }
    return mResult;
  }

 protected:
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    // A count of 0 makes the ostream set its bad bit, though part of the data may already have
    // gone through.
    return Feed(data, static_cast<std::size_t>(count)) ? count : 0;
  }
  int_type overflow(int_type c) override {
    // A call with eof carries no byte, and success has to be answered with something other than
    // eof.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char byte = traits_type::to_char_type(c);
    return Feed(&byte, 1) ? c : traits_type::eof();
  }

 private:
  bool Feed(const char* data, std::size_t count) {
    if (mResult != CodecResult::Ok || mFinished) return false;
    // Points into the caller's memory, so Feed reports success only after zlib has consumed the
    // whole write.
    mStream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    while (count > 0 || mStream.avail_in > 0) {
      // zlib counts in uInt; larger writes go in steps.
      if (mStream.avail_in == 0) {
        // A write of 2.5 GiB goes in as 1, 1 and 0.5 GiB; zlib moves next_in forward itself.
        std::size_t step = std::min<std::size_t>(count, 1u << 30);
        mStream.avail_in = static_cast<uInt>(step);
        count -= step;
      }
      if (!(mDirection == Direction::Compress ? Deflate() : Inflate())) return false;
    }
    return true;
  }

  bool Deflate() {
    while (mStream.avail_in > 0) {
      if (Run([this] { return deflate(&mStream, Z_NO_FLUSH); }) == Z_STREAM_ERROR) {
        mResult = CodecResult::Failure;
      }
      if (mResult != CodecResult::Ok) return false;
    }
    return true;
  }

  bool Inflate() {
    while (mStream.avail_in > 0) {
      if (mMemberEnded) {
        // A zlib stream is one unit; gzip allows further members after the first.
        if (mFormat == Format::Zlib) {
          mStream.avail_in = 0;
          return true;
        }
        // Reset waits until more bytes arrive, so input that stops right after a member keeps
        // mMemberEnded set and Finish gives Ok.
        inflateReset(&mStream);
        mMemberEnded = false;
      }
      int status = Run([this] { return inflate(&mStream, Z_NO_FLUSH); });
      if (mResult != CodecResult::Ok) return false;
      // Output that exactly fills the chunk makes Run call again with no input left. zlib then
      // answers Z_BUF_ERROR, which here just means it waits for more.
      if (status == Z_STREAM_END) {
        mMemberEnded = true;
      } else if (status != Z_OK && !(status == Z_BUF_ERROR && mStream.avail_in == 0)) {
        mResult = status == Z_MEM_ERROR ? CodecResult::Failure : CodecResult::DamagedInput;
        return false;
      }
    }
    return true;
  }

  // One zlib call with a fresh output chunk, then that chunk written out. Gives zlib's status.
  template <class Call>
  int Run(Call call) {
    int status = Z_OK;
    // A completely filled chunk may leave output pending inside zlib, so the call is repeated
    // until one leaves room.
    do {
      mStream.next_out = reinterpret_cast<Bytef*>(mOut.data());
      mStream.avail_out = static_cast<uInt>(mOut.size());
      status = call();
      std::size_t produced = mOut.size() - mStream.avail_out;
      if (produced > 0) {
        mDestination.write(mOut.data(), static_cast<std::streamsize>(produced));
        if (!mDestination) {
          mResult = CodecResult::StreamError;
          return status;
        }
      }
    } while (mStream.avail_out == 0 && status != Z_STREAM_END && status != Z_STREAM_ERROR &&
             status != Z_DATA_ERROR && status != Z_MEM_ERROR && status != Z_NEED_DICT);
    return status;
  }

  Format mFormat;
  Direction mDirection;
  std::ostream& mDestination;
  std::vector<char> mOut;
  z_stream mStream{};
  bool mReady = false;
  bool mFinished = false;
  bool mMemberEnded = false;
  CodecResult mResult = CodecResult::Ok;
};

ZlibCodec::ZlibCodec(Format format, Direction direction, std::ostream& destination, int level)
    : std::ostream(nullptr), mBuffer(std::make_unique<Buffer>(format, direction, destination, level)) {
  // The base class is built before mBuffer exists and starts with a null buffer and its bad bit
  // set; rdbuf attaches the real one and clears that state.
  rdbuf(mBuffer.get());
}

ZlibCodec::~ZlibCodec() = default;

CodecResult ZlibCodec::Finish() { return mBuffer->Finish(); }

CodecResult ZlibCodec::Result() const { return mBuffer->Result(); }

}  // namespace engine
