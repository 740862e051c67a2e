// vhtool seal/open (enciphered containers), md5/sha1 (file digests), prefs dump (settings store).
// Every failure is told on stderr with the exit code 1 (2 for a usage error); stdout carries
// only results.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/EncryptUtility.h"
#include "core/storage/MD5Utility.h"
#include "core/storage/XmlPersistentEncrypt.h"
#include "platform/io/Files.h"
#include "tools/Arguments.h"
#include "tools/Command.h"
#include "tools/OutputFile.h"

namespace {

constexpr const char* kPasswordFlag = "--password";
constexpr const char* kFastFlag = "--fast";
constexpr const char* kSealUsage = "seal --password TEXT IN OUT";
constexpr const char* kOpenUsage = "open --password TEXT IN OUT";
constexpr const char* kMd5Usage = "md5 [--fast SKIP] FILE";
constexpr const char* kPrefsUsage = "prefs dump FILE --password TEXT";

// Returns 1, so that a command can report and leave in one statement.
int Fail(const char* command, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", command, what.c_str());
  return 1;
}

// The whole input file, or nothing (said on stderr).
std::optional<std::string> ReadInput(const char* command, const std::string& path) {
  engine::files::ReadResult read = engine::files::ReadFile(path);
  // Only the message is wanted here; callers turn the missing value into exit code 1.
  if (!read.bytes) Fail(command, read.error);
  // The bytes are a member of a local, which return would copy, so they are moved explicitly.
  return std::move(read.bytes);
}

// True only when Commit succeeds. Any return before it leaves the output uncommitted.
bool WriteOutput(const std::string& path, std::string_view bytes) {
  vhtool::OutputFile out(path);
  if (!out.Open()) return false;
  out.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out.Commit();
}

// The password flag is taken out first, so the count that follows sees only IN and OUT wherever
// the flag stood.
int Seal(vhtool::Args args) {
  std::optional<std::string> password = vhtool::TakeFlag(args, kPasswordFlag);
  if (!password || args.size() != 2) return vhtool::Usage(kSealUsage);
  // An empty password would seal a file that anyone opens.
  if (password->empty()) {
    std::fprintf(stderr, "seal: the password must not be empty\n");
    return 2;
  }
  // The input is whole in memory and enciphered before the output is opened, so a failure up to
  // there leaves OUT alone.
  std::optional<std::string> payload = ReadInput("seal", args[0]);
  if (!payload) return 1;
  std::string container;
  if (!vh::EncryptUtility::SealBuffer(*payload, container, *password)) return Fail("seal", "cannot encipher " + args[0]);
  return WriteOutput(args[1], container) ? 0 : 1;
}

int Open(vhtool::Args args) {
  std::optional<std::string> password = vhtool::TakeFlag(args, kPasswordFlag);
  if (!password || args.size() != 2) return vhtool::Usage(kOpenUsage);
  std::optional<std::string> container = ReadInput("open", args[0]);
  if (!container) return 1;
  // A view owns no bytes, so the container has to stay alive and unchanged until the payload is
  // written.
  std::string_view payload;
  // Holds the detailed cause for the message, while the returned error only decides whether
  // opening worked.
  vh::EncryptUtility::Failure failure = vh::EncryptUtility::Failure::None;
  // Opened whole before anything is written: a damaged file puts out nothing at all.
  if (vh::EncryptUtility::OpenBuffer(*container, *password, payload, failure) != vh::EncryptUtility::Error::OK) {
    return Fail("open", args[0] + ": " + std::string(vh::FailureText(failure)));
  }
  return WriteOutput(args[1], payload) ? 0 : 1;
}

// Turns a digest into an exit code: without one nothing goes to stdout and the result is 1.
int PrintDigest(const std::optional<std::string>& digest) {
  if (!digest) return 1;
  std::printf("%s\n", digest->c_str());
  return 0;
}

// Without --fast the digest covers the file in the usual way; with it, the sampled digest is made
// with the given skip.
int Md5(vhtool::Args args) {
  std::optional<std::string> skip = vhtool::TakeFlag(args, kFastFlag);
  if (args.size() != 1) return vhtool::Usage(kMd5Usage);
  if (!skip) return PrintDigest(vh::MD5Utility::GetMD5HashFromFile(args[0]));
  // The upper limit is what makes the cast to int below lossless: 2147483647 is accepted,
  // 2147483648 is refused with exit code 2, as is -1.
  std::optional<std::int64_t> skipCount = vhtool::ParseInteger(*skip, 0, INT32_MAX);
  if (!skipCount) {
    std::fprintf(stderr, "md5: --fast takes a whole number of bytes to skip (0 or more), not \"%s\"\n", skip->c_str());
    return 2;
  }
  return PrintDigest(vh::MD5Utility::GetFastMD5HashFromFile(args[0], static_cast<int>(*skipCount)));
}

int Sha1(const vhtool::Args& args) {
  if (args.size() != 1) return vhtool::Usage("sha1 FILE");
  return PrintDigest(vh::MD5Utility::GetSHA1FromFile(args[0]));
}

// Prints every key and its stored XML text, sorted by key; reads the file only.
int Prefs(vhtool::Args args) {
  std::optional<std::string> password = vhtool::TakeFlag(args, kPasswordFlag);
  // With the flag and its value gone, exactly the word dump and the file must remain.
  if (!password || args.size() != 2 || args[0] != "dump") return vhtool::Usage(kPrefsUsage);
  std::optional<std::string> bytes = ReadInput("prefs", args[1]);
  if (!bytes) return 1;
  std::string error;
  // No map means the settings did not open, and error then says why.
  auto map = vh::XmlPersistentEncrypt::Decode(*bytes, *password, error);
  if (!map) return Fail("prefs", args[1] + " does not open: " + error);
  // Copied into a vector so that it can be sorted; the output order then does not depend on the
  // map's.
  std::vector<std::pair<std::string, std::string>> entries(map->begin(), map->end());
  std::sort(entries.begin(), entries.end());
  // Values are printed as stored, without escaping, so one that contains line breaks covers
  // several lines.
  for (const auto& [key, value] : entries) std::printf("%s=%s\n", key.c_str(), value.c_str());
  return 0;
}

// The usage texts are the same constants the commands print on a wrong call, so the general help
// and the single messages agree.
const bool registered = vhtool::RegisterCommands({
    {"seal", kSealUsage, Seal},
    {"open", kOpenUsage, Open},
    {"md5", kMd5Usage, Md5},
    {"sha1", "sha1 FILE", Sha1},
    {"prefs", kPrefsUsage, Prefs},
});

}  // namespace
