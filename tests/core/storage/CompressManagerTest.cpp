/*
 * Runs texts through CompressManager with three codec pairs, in memory and through files, and
 * checks that each comes back unchanged. The parameterized tests take a CodecPair holding one
 * compressor and its matching decompressor, so the same body runs for zlib, gzip and lzma. The
 * plain tests below pin details of the zlib form, the length prefix of the file form and the
 * stream copy. Files go into a scratch folder, and expected errors are caught by a log capture.
 */
#include "core/storage/CompressManager.h"

#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "StorageTestSupport.h"

namespace {

using vh::CompressManager;

struct CodecPair {
  const char* name;
  CompressManager::Codec compress;
  CompressManager::Codec decompress;
};

class Codecs : public ::testing::TestWithParam<CodecPair> {};

TEST_P(Codecs, StringAndFileFormsRoundTripAndDifferInLayout) {
  storagetest::ScratchFolder folder;
  // The three texts cover an empty input, a short one of 42 bytes with UTF-8 characters in it, and
  // one of 200 bytes, which is past the 127 that a one-byte length prefix can hold.
  for (std::string text : {std::string(), std::string("{\"cmd\":\"LoadPlayerDataReq\",\"name\":\"\xC3\xA9t\xC3\xA9\"}"),
                           std::string(200, 'z')}) {
    std::string packed;
    ASSERT_TRUE(CompressManager::CompressString(text, packed, GetParam().compress));
    // Starting from old content shows that the output is replaced and not appended to, which
    // matters most for the empty text.
    std::string unpacked = "stale";
    ASSERT_TRUE(CompressManager::DecompressString(packed, unpacked, GetParam().decompress));
    EXPECT_EQ(unpacked, text);

    auto path = folder.Path() / "text.bin";
    ASSERT_TRUE(CompressManager::CompressFile(text, path, GetParam().compress));
    std::string fromFile;
    ASSERT_TRUE(CompressManager::DecompressFile(path, fromFile, GetParam().decompress));
    EXPECT_EQ(fromFile, text);
    // The file form carries a length prefix: read as a bare string it starts with the count.
    std::string bare;
    ASSERT_TRUE(CompressManager::DecompressString(engine::files::ReadAll(path).value(), bare, GetParam().decompress));
    ASSERT_FALSE(bare.empty());
    // The prefix holds seven bits a byte, low bits first, with the top bit set while more follow.
    // For 200 the first byte is (200 & 0x7F) | 0x80 = 72 + 128 = 0xC8.
    EXPECT_EQ(static_cast<unsigned char>(bare[0]), text.size() < 128 ? text.size() : ((text.size() & 0x7F) | 0x80));
  }
}

TEST_P(Codecs, DamagedOrCutInputFailsWithALoggedError) {
  storagetest::ScopedLogCapture log;
  std::string packed;
  ASSERT_TRUE(CompressManager::CompressString(std::string(3000, 'q') + "tail", packed, GetParam().compress));
  std::string out = "untouched";
  EXPECT_FALSE(CompressManager::DecompressString(packed.substr(0, packed.size() - 3), out, GetParam().decompress));
  EXPECT_FALSE(CompressManager::DecompressString("not compressed at all", out, GetParam().decompress));
  EXPECT_EQ(out, "untouched");
  EXPECT_FALSE(log.Log().errors.empty());
}

INSTANTIATE_TEST_SUITE_P(All, Codecs,
                         ::testing::Values(CodecPair{"zlib", CompressManager::Compresszlib, CompressManager::Decompresszlib},
                                           CodecPair{"gzip", CompressManager::CompressGzip, CompressManager::DecompressGzip},
                                           CodecPair{"lzma", CompressManager::Compress7zip, CompressManager::Decompress7zip}),
                         [](const ::testing::TestParamInfo<CodecPair>& info) { return std::string(info.param.name); });

TEST(CompressManager, EmptyTextGivesAValidZlibStream) {
  std::string packed;
  ASSERT_TRUE(CompressManager::CompressString("", packed, CompressManager::Compresszlib));
  // The smallest zlib stream is 2 + 2 + 4 = 8 bytes.
  ASSERT_GE(packed.size(), 8u);  // header, an empty final block, Adler-32
  EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x78);
  // The explicit length 4 keeps the zero bytes, at which a plain C string would end.
  EXPECT_EQ(packed.substr(packed.size() - 4), std::string("\0\0\0\1", 4));  // Adler-32 of nothing
}

TEST(CompressManager, LengthPrefixLongerThanTheTextIsRefused) {
  storagetest::ScratchFolder folder;
  storagetest::ScopedLogCapture log;
  std::string packed;
  // The prefix claims five bytes and three follow. The literal is split because a, b and c are hex
  // digits and would join the escape.
  ASSERT_TRUE(CompressManager::CompressString("\x05" "abc", packed, CompressManager::Compresszlib));
  auto path = folder.Path() / "cut.bin";
  ASSERT_TRUE(engine::files::WriteAtomic(path, packed));
  std::string text;
  EXPECT_FALSE(CompressManager::DecompressFile(path, text, CompressManager::Decompresszlib));
  EXPECT_FALSE(CompressManager::DecompressFile(folder.Path() / "missing", text, CompressManager::Decompresszlib));
}

}  // namespace

TEST(CopyStream, MovesEverythingFromThePositionOnAndReportsAFailedWrite) {
  std::string bytes(10000, 'x');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  std::istringstream source(bytes);
  // The copy must start at the current read position, so the first three bytes stay out of the
  // result.
  source.seekg(3);
  std::ostringstream destination;
  EXPECT_TRUE(vh::CompressManager::CopyStream(source, destination));
  EXPECT_EQ(destination.str(), bytes.substr(3));

  std::istringstream again(bytes);
  std::ostringstream refusing;
  refusing.setstate(std::ios::badbit);
  EXPECT_FALSE(vh::CompressManager::CopyStream(again, refusing));
}
