#pragma once
// MD5, SHA-1 and SHA-256, one-shot or fed in chunks. Digests are raw bytes; see HexText for text.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Digest {
 public:
  enum class Algorithm { Md5, Sha1, Sha256 };

  static std::optional<Digest> Create(Algorithm algorithm);
  static std::optional<std::string> Compute(Algorithm algorithm, std::string_view data);

  bool Update(std::string_view data);
  // The digest; Reset starts a new one of the same algorithm.
  std::optional<std::string> Final();
  // The digest written into out (at least the digest's size); its size, or nothing.
  std::optional<std::size_t> FinalInto(std::span<char> out);
  bool Reset();

 private:
  struct ContextDeleter {
    void operator()(void* context) const;
  };
  explicit Digest(void* context) : mContext(context) {}
  std::unique_ptr<void, ContextDeleter> mContext;
};

}  // namespace engine
