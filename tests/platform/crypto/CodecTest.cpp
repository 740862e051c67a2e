/*
 * Runs the zlib, gzip and LZMA codecs over generated text and checks round trips, header bytes and
 * the result codes for cut or damaged input. The zlib codec is a stream that is written to and
 * then finished, while the LZMA codec reads one stream and writes another in a single call. Small
 * helpers hide that difference and return result and output together. One test bypasses the codec
 * and feeds its output to liblzma's raw decoder, to see a property a round trip would not reveal.
 */
#include <gtest/gtest.h>
#include <lzma.h>

#include <algorithm>
#include <sstream>

#include "platform/crypto/LzmaCodec.h"
#include "platform/crypto/ZlibCodec.h"

namespace {

using engine::CodecResult;
using engine::LzmaCodec;
using engine::ZlibCodec;

// The text is the same on each run and repeats enough to compress well. Whole lines are added
// until the size is reached and the surplus is cut: size 1 gives "l", size 0 an empty string.
std::string Sample(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; text.size() < size; ++i) text += "line " + std::to_string(i % 97) + " of the sample\n";
  text.resize(size);
  return text;
}

struct CodecRun {
  CodecResult result;
  std::string output;
};

// The input goes in in pieces of 1000 bytes, as a copying caller writes it.
CodecRun RunZlib(ZlibCodec::Format format, ZlibCodec::Direction direction, const std::string& input) {
  std::ostringstream out;
  ZlibCodec codec(format, direction, out);
  // The last piece may be shorter: 2500 bytes go in as 1000, 1000 and 500. A failed write ends the
  // loop early, and Finish then supplies the result.
  for (std::size_t at = 0; at < input.size() && codec; at += 1000) codec.write(input.data() + at, static_cast<std::streamsize>(std::min<std::size_t>(1000, input.size() - at)));
  // Finish has to come before the output is read, since compressed data can be held back until the
  // end.
  CodecResult result = codec.Finish();
  return {result, out.str()};
}

CodecRun Compress(ZlibCodec::Format format, const std::string& input) {
  return RunZlib(format, ZlibCodec::Direction::Compress, input);
}

CodecRun Decompress(ZlibCodec::Format format, const std::string& input) {
  return RunZlib(format, ZlibCodec::Direction::Decompress, input);
}

CodecRun LzmaCompress(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  CodecResult result = LzmaCodec::Compress(in, out);
  return {result, out.str()};
}

CodecRun LzmaDecompress(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  CodecResult result = LzmaCodec::Decompress(in, out);
  return {result, out.str()};
}

class ZlibFormats : public ::testing::TestWithParam<ZlibCodec::Format> {};

TEST_P(ZlibFormats, RoundTripsEmptySmallAndMultiChunkInput) {
  // Nothing, a single byte, exactly one written piece, and 300 pieces.
  for (std::size_t size : {0u, 1u, 1000u, 300000u}) {
    std::string input = Sample(size);
    CodecRun packed = Compress(GetParam(), input);
    ASSERT_EQ(packed.result, CodecResult::Ok);
    if (GetParam() == ZlibCodec::Format::Zlib) {
      // A zlib stream with deflate and a 32 KiB window starts with 0x78; a gzip stream starts with
      // the bytes 1f 8b.
      EXPECT_EQ(static_cast<unsigned char>(packed.output[0]), 0x78);
    } else {
      EXPECT_EQ(packed.output.substr(0, 2), "\x1f\x8b");
    }
    CodecRun unpacked = Decompress(GetParam(), packed.output);
    ASSERT_EQ(unpacked.result, CodecResult::Ok) << size;
    EXPECT_EQ(unpacked.output, input);
  }
}

TEST_P(ZlibFormats, TruncatedOrDamagedInputIsAnError) {
  std::string packed = Compress(GetParam(), Sample(5000)).output;
  EXPECT_EQ(Decompress(GetParam(), packed.substr(0, packed.size() / 2)).result, CodecResult::TruncatedInput);
  // Just the last byte of the trailer is gone. The data itself is complete, but the end check
  // cannot be, so this must not count as success.
  EXPECT_EQ(Decompress(GetParam(), packed.substr(0, packed.size() - 1)).result, CodecResult::TruncatedInput);
  EXPECT_EQ(Decompress(GetParam(), "").result, CodecResult::TruncatedInput);
  // The first two bytes are no valid header in either format, so this is damage and not a missing
  // end.
  EXPECT_EQ(Decompress(GetParam(), "this is not compressed").result, CodecResult::DamagedInput);
}

INSTANTIATE_TEST_SUITE_P(Both, ZlibFormats, ::testing::Values(ZlibCodec::Format::Zlib, ZlibCodec::Format::Gzip));

TEST(ZlibCodec, GzipReadsEveryConcatenatedMember) {
  std::string both = Compress(ZlibCodec::Format::Gzip, "first ").output + Compress(ZlibCodec::Format::Gzip, "second").output;
  // A decoder that stopped at the end of the first member would return just "first ".
  CodecRun unpacked = Decompress(ZlibCodec::Format::Gzip, both);
  ASSERT_EQ(unpacked.result, CodecResult::Ok);
  EXPECT_EQ(unpacked.output, "first second");
}

TEST(LzmaCodec, WritesTheLegacyHeaderAndRoundTrips) {
  for (std::size_t size : {0u, 1u, 70000u}) {
    std::string input = Sample(size);
    CodecRun packed = LzmaCompress(input);
    ASSERT_EQ(packed.result, CodecResult::Ok);
    ASSERT_GE(packed.output.size(), LzmaCodec::kHeaderSize);
    // The properties byte 0x5d is (2 * 5 + 0) * 9 + 3, for pb 2, lp 0 and lc 3. The next four
    // bytes are the dictionary size, low byte first: 0x00400000, or 4 MiB. The length is given
    // because the literal contains zero bytes.
    std::string expectedHeader("\x5d\x00\x00\x40\x00", 5);
    // The uncompressed size follows in eight bytes, low byte first: 70000 is 0x11170, written as
    // 70 11 01 and five zeros.
    for (int i = 0; i < 8; ++i) expectedHeader.push_back(static_cast<char>((static_cast<std::uint64_t>(size) >> (8 * i)) & 0xFF));
    EXPECT_EQ(packed.output.substr(0, LzmaCodec::kHeaderSize), expectedHeader);
    CodecRun unpacked = LzmaDecompress(packed.output);
    ASSERT_EQ(unpacked.result, CodecResult::Ok);
    EXPECT_EQ(unpacked.output, input);
  }
}

TEST(LzmaCodec, StreamHasNoEndMarker) {
  std::string input = Sample(20000);
  std::string packed = LzmaCompress(input).output;
  // A raw decoder told the size and not allowed an end marker fails on one.
  lzma_options_lzma options{};
  ASSERT_FALSE(lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT));
  // The same 4 MiB that the header announces; the raw decoder does not see the header and must be
  // told.
  options.dict_size = 1u << 22;
  options.ext_flags = 0;
  lzma_set_ext_size(options, input.size());
  lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  lzma_stream stream = LZMA_STREAM_INIT;
  ASSERT_EQ(lzma_raw_decoder(&stream, filters), LZMA_OK);
  // The 16 spare bytes mean that decoding ends because the stated size is reached, not because the
  // buffer is full.
  std::string out(input.size() + 16, '\0');
  stream.next_in = reinterpret_cast<const std::uint8_t*>(packed.data() + LzmaCodec::kHeaderSize);
  stream.avail_in = packed.size() - LzmaCodec::kHeaderSize;
  stream.next_out = reinterpret_cast<std::uint8_t*>(out.data());
  stream.avail_out = out.size();
  lzma_ret status = lzma_code(&stream, LZMA_FINISH);
  std::size_t produced = out.size() - stream.avail_out;
  std::size_t unread = stream.avail_in;
  lzma_end(&stream);
  EXPECT_EQ(status, LZMA_STREAM_END);
  // Leftover input would mean that something, such as an end marker, follows the data.
  EXPECT_EQ(unread, 0u);
  EXPECT_EQ(out.substr(0, produced), input);
}

TEST(LzmaCodec, OversizedDictionaryInTheHeaderStillDecodes) {
  std::string input = Sample(20000);
  std::string packed = LzmaCompress(input).output;
  // Bytes 1 to 4 hold the dictionary size. No back reference can reach further than the 20000
  // bytes of output, so a smaller window is enough.
  packed.replace(1, 4, "\xff\xff\xff\xff");  // 4 GiB: must not be allocated
  CodecRun unpacked = LzmaDecompress(packed);
  ASSERT_EQ(unpacked.result, CodecResult::Ok);
  EXPECT_EQ(unpacked.output, input);
}

TEST(LzmaCodec, CutOrBadHeaderIsAnError) {
  std::string packed = LzmaCompress(Sample(20000)).output;
  // Seven bytes end inside the 13-byte header.
  EXPECT_EQ(LzmaDecompress(packed.substr(0, 7)).result, CodecResult::TruncatedInput);
  EXPECT_EQ(LzmaDecompress(packed.substr(0, packed.size() / 2)).result, CodecResult::TruncatedInput);
  std::string badProperties = packed;
  // 0xE1 is 225, one above the largest valid properties byte, (4 * 5 + 4) * 9 + 8 = 224.
  badProperties[0] = static_cast<char>(0xE1);
  EXPECT_EQ(LzmaDecompress(badProperties).result, CodecResult::DamagedInput);
  std::string negativeSize = packed;
  // Byte 12 is the top byte of the size, so 0x80 sets the sign bit of the 64-bit value.
  negativeSize[12] = static_cast<char>(0x80);
  EXPECT_EQ(LzmaDecompress(negativeSize).result, CodecResult::DamagedInput);
}

}  // namespace
