#pragma once
// AES-256-CBC with PKCS#7 padding, fed in chunks of any size.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

class AesCbc {
 public:
  using Key = std::array<std::uint8_t, 32>;
  using Iv = std::array<std::uint8_t, 16>;
  enum class Direction { Encrypt, Decrypt };
  // Pkcs7 pads and checks the last block itself; None leaves whole blocks to the caller.
  enum class Padding { Pkcs7, None };

  // Nothing when the cipher cannot be set up.
  static std::optional<AesCbc> Create(Direction direction, const Key& key, const Iv& iv,
                                      Padding padding = Padding::Pkcs7);

  // Room an output buffer needs beyond the input's size.
  static constexpr std::size_t kBlockSize = 16;

  // Writes this chunk's output (at most input.size() + kBlockSize bytes) into output and gives
  // its size; nothing on a cipher failure or a buffer too small.
  std::optional<std::size_t> Update(std::string_view input, std::span<char> output);
  // Enciphers or deciphers whole blocks where they lie (Padding::None only; the size a multiple
  // of kBlockSize); false on a cipher failure.
  bool UpdateInPlace(std::span<char> blocks);
  // Writes the last block (at most kBlockSize bytes); when deciphering, nothing also when the
  // padding does not verify.
  std::optional<std::size_t> Final(std::span<char> output);

 private:
  struct ContextDeleter {
    void operator()(void* context) const;
  };
  explicit AesCbc(void* context) : mContext(context) {}
  std::unique_ptr<void, ContextDeleter> mContext;
};

}  // namespace engine
