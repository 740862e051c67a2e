// vhtool seal/open (enciphered containers), md5/sha1 (file digests), prefs dump (settings store).
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/EncryptUtility.h"
#include "core/storage/MD5Utility.h"
#include "core/storage/XmlPersistentEncrypt.h"
#include "platform/io/Files.h"
#include "tools/Command.h"

namespace {

constexpr const char* kPasswordFlag = "--password";
constexpr const char* kFastFlag = "--fast";

// Takes "--flag VALUE" out of args; nothing when the flag is absent or has no value.
std::optional<std::string> TakeFlag(vhtool::Args& args, const std::string& flag) {
  auto found = std::find(args.begin(), args.end(), flag);
  if (found == args.end() || found + 1 == args.end()) return std::nullopt;
  std::string value = *(found + 1);
  args.erase(found, found + 2);
  return value;
}

int Usage(const char* usage) {
  std::fprintf(stderr, "usage: vhtool %s\n", usage);
  return 2;
}

int Seal(vhtool::Args args) {
  std::optional<std::string> password = TakeFlag(args, kPasswordFlag);
  if (!password || args.size() != 2) return Usage("seal --password TEXT IN OUT");
  if (!vh::EncryptUtility::SHA_Encrypt(std::filesystem::path(args[0]), std::filesystem::path(args[1]), *password)) {
    std::fprintf(stderr, "cannot seal %s into %s\n", args[0].c_str(), args[1].c_str());
    return 1;
  }
  return 0;
}

int Open(vhtool::Args args) {
  std::optional<std::string> password = TakeFlag(args, kPasswordFlag);
  if (!password || args.size() != 2) return Usage("open --password TEXT IN OUT");
  vh::EncryptUtility::Error result =
      vh::EncryptUtility::SHA_Dencrypt(std::filesystem::path(args[0]), std::filesystem::path(args[1]), *password);
  if (result == vh::EncryptUtility::Error::OK) return 0;
  std::printf("%s\n", std::string(vh::ErrorName(result)).c_str());
  return 1;
}

int PrintDigest(const std::optional<std::string>& digest) {
  if (!digest) return 1;
  std::printf("%s\n", digest->c_str());
  return 0;
}

int Md5(vhtool::Args args) {
  std::optional<std::string> skip = TakeFlag(args, kFastFlag);
  if (args.size() != 1) return Usage("md5 [--fast SKIP] FILE");
  if (!skip) return PrintDigest(vh::MD5Utility::GetMD5HashFromFile(args[0]));
  int skipCount = 0;
  try {
    skipCount = std::stoi(*skip);
  } catch (const std::exception&) {
    return Usage("md5 [--fast SKIP] FILE");
  }
  return PrintDigest(vh::MD5Utility::GetFastMD5HashFromFile(args[0], skipCount));
}

int Sha1(const vhtool::Args& args) {
  if (args.size() != 1) return Usage("sha1 FILE");
  return PrintDigest(vh::MD5Utility::GetSHA1FromFile(args[0]));
}

// Prints every key and its stored XML text, sorted by key; reads the file only.
int Prefs(vhtool::Args args) {
  std::optional<std::string> password = TakeFlag(args, kPasswordFlag);
  if (!password || args.size() != 2 || args[0] != "dump") return Usage("prefs dump FILE --password TEXT");
  std::optional<std::string> bytes = engine::files::ReadAll(args[1]);
  if (!bytes) {
    std::fprintf(stderr, "cannot read %s\n", args[1].c_str());
    return 1;
  }
  std::string error;
  auto map = vh::XmlPersistentEncrypt::Decode(*bytes, *password, error);
  if (!map) {
    std::printf("%s\n", error.c_str());
    return 1;
  }
  std::vector<std::pair<std::string, std::string>> entries(map->begin(), map->end());
  std::sort(entries.begin(), entries.end());
  for (const auto& [key, value] : entries) std::printf("%s=%s\n", key.c_str(), value.c_str());
  return 0;
}

const bool registered = vhtool::RegisterCommands({
    {"seal", "seal --password TEXT IN OUT", Seal},
    {"open", "open --password TEXT IN OUT", Open},
    {"md5", "md5 [--fast SKIP] FILE", Md5},
    {"sha1", "sha1 FILE", Sha1},
    {"prefs", "prefs dump FILE --password TEXT", Prefs},
});

}  // namespace
