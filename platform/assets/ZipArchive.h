#pragma once
// Read access to a zip archive held in memory (libzip), with its failures as texts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace engine {

class ZipArchive {
 public:
  // Entries larger than this are refused rather than allocated.
  static constexpr std::uint64_t kMaxEntryBytes = 512ull << 20;

  // The bytes must outlive the archive. Null, with the reason in error, when they are no archive.
  [[nodiscard]] static std::unique_ptr<ZipArchive> Open(const std::string& bytes, std::string& error);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Uncompressed size, or nothing when there is no such entry.
  std::optional<std::uint64_t> Size(std::string_view entry) const;
  // The entry's bytes, checked against its size and checksum.
  std::optional<std::string> Read(std::string_view entry, std::string& error) const;
  // The same written over into, whose capacity is kept: one buffer serves a run of reads
  // without a fresh allocation each. False (into's content unspecified) where Read gives nothing.
  [[nodiscard]] bool ReadInto(std::string_view entry, std::string& into, std::string& error) const;

 private:
  explicit ZipArchive(zip* archive) : mArchive(archive) {}
  zip* mArchive;
};

}  // namespace engine
