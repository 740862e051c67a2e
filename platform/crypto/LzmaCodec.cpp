/*
 * Converts between two streams with liblzma's raw LZMA1 coder and handles the 13-byte header
 * itself. Both directions fill in the filter options, set up a coder and leave the work to Pump,
 * which moves 64 KiB chunks until the coder reports its end. Compress measures the source first,
 * because the header goes out ahead of the data; Decompress takes its options and the expected
 * length from that header. Output written before a failure stays in the destination.
 */
#include "platform/crypto/LzmaCodec.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/text/LittleEndian.h"

namespace engine {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Frees the coder on each return path; after LZMA_STREAM_INIT, lzma_end is harmless even if no
// coder was set up.
struct LzmaStream {
  lzma_stream stream = LZMA_STREAM_INIT;
  ~LzmaStream() { lzma_end(&stream); }
};

// Runs the coder over the source until it reports the end (or the wanted output is reached).
CodecResult Pump(lzma_stream& stream, std::istream& source, std::ostream& destination, bool encoding,
                 std::uint64_t wanted) {
  std::vector<char> in(kChunk);
  std::vector<char> out(kChunk);
  std::uint64_t produced = 0;
  lzma_action action = LZMA_RUN;
  while (true) {
    // Refills once the coder has used up the chunk. A read that brings nothing switches to
    // LZMA_FINISH, and the action stays there, since liblzma does not accept going back to
    // LZMA_RUN.
    if (stream.avail_in == 0 && action == LZMA_RUN) {
      source.read(in.data(), static_cast<std::streamsize>(in.size()));
      // Reaching the end of the source sets the fail bit too, so just the bad bit counts as an
      // error.
      if (source.bad()) return CodecResult::StreamError;
      stream.next_in = reinterpret_cast<const std::uint8_t*>(in.data());
      stream.avail_in = static_cast<std::size_t>(source.gcount());
      if (stream.avail_in == 0) action = LZMA_FINISH;
    }
    stream.next_out = reinterpret_cast<std::uint8_t*>(out.data());
    stream.avail_out = out.size();
    lzma_ret status = lzma_code(&stream, action);
    std::size_t count = out.size() - stream.avail_out;
    destination.write(out.data(), static_cast<std::streamsize>(count));
    if (!destination) return CodecResult::StreamError;
    produced += count;
    if (status == LZMA_STREAM_END) {
      return encoding || produced == wanted ? CodecResult::Ok : CodecResult::DamagedInput;
    }
    if (status == LZMA_BUF_ERROR) return encoding ? CodecResult::Failure : CodecResult::TruncatedInput;
    if (status == LZMA_MEM_ERROR || status == LZMA_OPTIONS_ERROR || status == LZMA_PROG_ERROR) {
      return CodecResult::Failure;
    }
    if (status != LZMA_OK) return CodecResult::DamagedInput;
    // liblzma answers the first call without progress with LZMA_OK, so a decoder that has no input
    // left and gave no bytes is recognised here.
    if (!encoding && action == LZMA_FINISH && count == 0) return CodecResult::TruncatedInput;
  }
}

}  // namespace

CodecResult LzmaCodec::Compress(std::istream& source, std::ostream& destination) {
  std::streampos start = source.tellg();
  source.seekg(0, std::ios::end);
  std::streampos end = source.tellg();
  source.seekg(start);
  // tellg gives -1 on a source that cannot seek. The size runs from the current position, not from
  // the start of the source.
  if (start < 0 || end < start || !source) return CodecResult::StreamError;
  auto size = static_cast<std::uint64_t>(end - start);

  lzma_options_lzma options{};
  if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) return CodecResult::Failure;
  options.dict_size = kDictionarySize;
  // These three must agree with kPropertiesByte, (2 * 5 + 0) * 9 + 3 = 93, because the raw stream
  // does not carry them.
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  options.ext_flags = 0;  // no end marker: the size in the header bounds the stream
  std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
  LzmaStream coder;
  if (lzma_raw_encoder(&coder.stream, filters.data()) != LZMA_OK) return CodecResult::Failure;

  std::array<std::uint8_t, kHeaderSize> header{};
  header[0] = kPropertiesByte;
  text::PutLittleEndian(header.data() + 1, kDictionarySize, 4);
  text::PutLittleEndian(header.data() + 5, size, 8);
  destination.write(reinterpret_cast<const char*>(header.data()), header.size());
  if (!destination) return CodecResult::StreamError;
  return Pump(coder.stream, source, destination, true, 0);
}

CodecResult LzmaCodec::Decompress(std::istream& source, std::ostream& destination) {
  std::array<std::uint8_t, kHeaderSize> header{};
  source.read(reinterpret_cast<char*>(header.data()), header.size());
  if (source.bad()) return CodecResult::StreamError;
  if (static_cast<std::size_t>(source.gcount()) != header.size()) return CodecResult::TruncatedInput;

  unsigned properties = header[0];
  if (properties >= 9 * 5 * 5) return CodecResult::DamagedInput;
  auto size = static_cast<std::int64_t>(text::GetLittleEndian(header.data() + 5, 8));
  // Eight 0xFF bytes, the legacy format's mark for an unknown size, read as -1 and are refused:
  // Pump needs a length to compare with.
  if (size < 0) return CodecResult::DamagedInput;
  if (size == 0) return CodecResult::Ok;

  lzma_options_lzma options{};
  if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) return CodecResult::Failure;
  // Undoes the packing: 93 gives lc 93 % 9 = 3, lp 10 % 5 = 0 and pb 93 / 45 = 2.
  options.lc = properties % 9;
  options.lp = (properties / 9) % 5;
  options.pb = properties / 45;
  // No match reaches further back than the output's length, so a larger dictionary (up to
  // 4 GiB in a damaged header) would only be memory taken for nothing.
  std::uint64_t dictionary = std::min<std::uint64_t>(text::GetLittleEndian(header.data() + 1, 4), static_cast<std::uint64_t>(size));
  // A 4 MiB dictionary stated for 100 bytes of output is cut to 100, then raised to the smallest
  // size liblzma takes.
  options.dict_size = static_cast<std::uint32_t>(std::max<std::uint64_t>(dictionary, LZMA_DICT_SIZE_MIN));
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;  // readers accept a stream with the marker too
  lzma_set_ext_size(options, static_cast<std::uint64_t>(size));
  std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
  LzmaStream coder;
  // A properties byte can pass the range check and still ask for lc + lp above 4, which liblzma
  // refuses.
  if (lzma_raw_decoder(&coder.stream, filters.data()) != LZMA_OK) return CodecResult::DamagedInput;
  return Pump(coder.stream, source, destination, false, static_cast<std::uint64_t>(size));
}

}  // namespace engine
