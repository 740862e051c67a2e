#pragma once
// AES-256-CBC with PKCS#7 padding, fed in chunks of any size.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AesCbc {
 public:
  using Key = std::array<std::uint8_t, 32>;
  using Iv = std::array<std::uint8_t, 16>;
  enum class Direction { Encrypt, Decrypt };

  // Nothing when the cipher cannot be set up.
  static std::optional<AesCbc> Create(Direction direction, const Key& key, const Iv& iv);

  // Appends the output for this chunk; false on a cipher failure.
  bool Update(std::string_view input, std::string& output);
  // Appends the last block; when deciphering, false also when the padding does not verify.
  bool Final(std::string& output);

 private:
  struct ContextDeleter {
    void operator()(void* context) const;
  };
  explicit AesCbc(void* context) : mContext(context) {}
  std::unique_ptr<void, ContextDeleter> mContext;
};

}  // namespace engine
