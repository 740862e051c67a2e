/*
 * Computes MD5 and SHA-1 digests of files by streaming them through one chunked reader, either
 * every byte or only bytes at a fixed stride. The four public methods are thin: each picks an
 * algorithm and its message prefixes, then goes through Whole or Sampled into HashFile. Errors
 * travel back up as text, and only the outermost step logs, so a failed call leaves a single log
 * entry. No state is kept between calls.
 */
#include "core/storage/MD5Utility.h"

#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/crypto/Digest.h"
#include "platform/crypto/HexText.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {

constexpr std::string_view kMd5Prefix = "GetMD5HashFromFile() fail,error:";
constexpr std::string_view kSha1Prefix = "GetSHA1FromFile() fail,error:";
constexpr std::string_view kFastMd5Prefix = "GetFastMD5HashFromFile() fail,error:";
constexpr std::string_view kFastSha1Prefix = "GetFastSHA1HashFromFile() fail,error:";
constexpr std::size_t kReadChunk = 64 * 1024;

using engine::Digest;

// Logs and yields the empty result in one expression, so a caller can return it directly.
std::optional<std::string> Fail(std::string_view prefix, const std::string& message) {
  engine::Debug::LogError(std::string(prefix) + message);
  return std::nullopt;
}

// Digest of the bytes at offsets 0, step, 2 * step, ... (step 1: the whole file).
std::optional<std::string> HashFile(Digest::Algorithm algorithm, const std::filesystem::path& path,
                                    std::uintmax_t step, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string();
    return std::nullopt;
  }
  std::optional<Digest> digest = Digest::Create(algorithm);
  if (!digest) {
    error = "digest unavailable";
    return std::nullopt;
  }
  std::vector<char> buffer(kReadChunk);
  std::string sampled;
  std::uintmax_t offset = 0;      // file offset of buffer[0]
  std::uintmax_t nextSample = 0;  // next offset to take
  while (true) {
    // The last read usually comes up short and sets the end and fail bits; gcount still reports
    // its bytes, and the following read delivers none, which ends the loop.
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) {
      error = "read error in " + path.string();
      return std::nullopt;
    }
    if (got == 0) break;
    if (step == 1) {
      digest->Update(std::string_view(buffer.data(), got));
    } else {
      sampled.clear();
      // nextSample is a file offset that carries over between chunks, so the stride ignores chunk
      // borders. With step 3 the first 65536-byte chunk ends on sample 65535; the next is 65538,
      // index 2 of the second chunk. A step longer than a chunk can leave sampled empty.
      for (; nextSample < offset + got; nextSample += step) sampled.push_back(buffer[nextSample - offset]);
      digest->Update(sampled);
    }
    offset += got;
  }
  std::optional<std::string> bytes = digest->Final();
  if (!bytes) {
    error = "digest failed";
    return std::nullopt;
  }
  return engine::HexText(*bytes);
}

// Adds the prefix to the error but doesn't log it, because Sampled puts its own prefix in front. A
// short file that won't open through the fast MD5 call logs "GetFastMD5HashFromFile()
// fail,error:GetMD5HashFromFile() fail,error:cannot open ...".
std::optional<std::string> Whole(Digest::Algorithm algorithm, const std::filesystem::path& path,
                                 std::string_view prefix, std::string& error) {
  std::string inner;
  std::optional<std::string> hash = HashFile(algorithm, path, 1, inner);
  if (!hash) error = std::string(prefix) + inner;
  return hash;
}

std::optional<std::string> Sampled(Digest::Algorithm algorithm, const std::filesystem::path& path, int skip,
                                   std::string_view wholePrefix, std::string_view prefix) {
  if (skip < 0) return Fail(prefix, "negative skip " + std::to_string(skip));
  std::error_code code;
  std::uintmax_t size = std::filesystem::file_size(path, code);
  if (code) return Fail(prefix, code.message() + ": " + path.string());
  std::string error;
  // A file of 3145727 bytes is hashed whole whatever the skip; one byte more and the stride
  // applies.
  std::optional<std::string> hash = size <= MD5Utility::kWholeFileLimit
                                        ? Whole(algorithm, path, wholePrefix, error)
                                        : HashFile(algorithm, path, static_cast<std::uintmax_t>(skip) + 1, error);
  if (!hash) return Fail(prefix, error);
  return hash;
}

}  // namespace

std::optional<std::string> MD5Utility::GetMD5HashFromFile(const std::filesystem::path& path) {
  std::string error;
  std::optional<std::string> hash = Whole(Digest::Algorithm::Md5, path, kMd5Prefix, error);
  if (!hash) engine::Debug::LogError(error);
  return hash;
}

std::optional<std::string> MD5Utility::GetSHA1FromFile(const std::filesystem::path& path) {
  std::string error;
  std::optional<std::string> hash = Whole(Digest::Algorithm::Sha1, path, kSha1Prefix, error);
  if (!hash) engine::Debug::LogError(error);
  return hash;
}

std::optional<std::string> MD5Utility::GetFastMD5HashFromFile(const std::filesystem::path& path, int skip) {
  return Sampled(Digest::Algorithm::Md5, path, skip, kMd5Prefix, kFastMd5Prefix);
}

std::optional<std::string> MD5Utility::GetFastSHA1HashFromFile(const std::filesystem::path& path, int skip) {
  return Sampled(Digest::Algorithm::Sha1, path, skip, kSha1Prefix, kFastSha1Prefix);
}

}  // namespace vh
