#pragma once
// Lower-case hexadecimal digests of files, whole or sampled. Failures are logged with the
// operation's prefix and give nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vh {

class MD5Utility {
 public:
  // Files up to this size are hashed whole by the sampled digests.
  static constexpr std::uintmax_t kWholeFileLimit = 3145727;

  static std::optional<std::string> GetMD5HashFromFile(const std::filesystem::path& path);
  static std::optional<std::string> GetSHA1FromFile(const std::filesystem::path& path);
  // Longer files: the digest of the bytes at offsets 0, skip + 1, 2 * (skip + 1), ...
  static std::optional<std::string> GetFastMD5HashFromFile(const std::filesystem::path& path, int skip);
  static std::optional<std::string> GetFastSHA1HashFromFile(const std::filesystem::path& path, int skip);
};

}  // namespace vh
