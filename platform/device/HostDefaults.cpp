/*
 * Works out the device defaults from environment variables, system files and system calls, with a
 * fallback where a source yields nothing. Device::Reset takes most of them at once, while
 * DeviceIdentifier needs the data folder passed in because its fallback id is stored there. Both
 * kinds of id are 64 lowercase hex digits: a SHA-256 digest or 32 random bytes.
 */
#include "platform/device/HostDefaults.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/io/Files.h"
#include "platform/log/Debug.h"
#include "platform/text/AsciiText.h"

namespace engine::host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProductFolder = "VesperHollow";
constexpr const char* kDeviceIdFile = ".deviceid";
// Salts the machine id so that our device id cannot be matched with other programs' ids.
constexpr std::string_view kDeviceIdSalt = "VesperHollow device id\n";

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Two digits per byte, high half first: 0xA7 becomes "a7".
std::string Hex(const unsigned char* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

std::string Sha256Hex(std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // On failure the result is an empty text, never a partial digest.
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
  return Hex(digest.data(), length);
}

std::string RandomId() {
  std::array<unsigned char, 32> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
  return Hex(bytes.data(), bytes.size());
}

std::string ReadFirstLine(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return {};
  auto text = files::ReadAll(path);
  if (!text) return {};
  // Without a line break find gives npos, and substr then takes the whole text.
  const std::string_view firstLine = std::string_view(*text).substr(0, text->find('\n'));
  return std::string(engine::text::TrimEnd(firstLine, " \r"));
}

bool IsHexId(const std::string& text) {
  // 64 is two digits for each of the 32 bytes from RandomId. A shortened, edited or uppercase id
  // fails and is replaced by a new one.
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string StoredRandomId(const std::string& dataFolder) {
  fs::path file = fs::path(dataFolder) / kDeviceIdFile;
  std::string stored = ReadFirstLine(file);
  // Returning early keeps the id stable across runs; a new one is made only when the file holds no
  // valid id.
  if (IsHexId(stored)) return stored;
  std::string fresh = RandomId();
  std::error_code error;
  fs::create_directories(dataFolder, error);
  if (fresh.empty() || !files::WriteAtomic(file, fresh + "\n")) {
    Debug::LogWarning("The device id could not be stored; it lasts for this run only.");
  }
  return fresh;
}

}  // namespace

std::string DataFolder() {
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty()) return (fs::path(xdg) / kProductFolder).string();
  std::string home = Env("HOME");
  if (!home.empty()) return (fs::path(home) / ".local" / "share" / kProductFolder).string();
  return (fs::temp_directory_path() / kProductFolder).string();
}

std::string StreamingFolder() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the working directory stands in for the executable's folder.
  fs::path folder = error ? fs::current_path(error) : exe.parent_path();
  return (folder / "StreamingAssets").string();
}

std::string HostName() {
  std::array<char, 256> name{};
  // One byte less than the buffer is offered, so the last zero remains and the text is terminated
  // even if a long name is cut.
  if (::gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "localhost";
  return name.data();
}

std::string DeviceModel() {
  std::string model = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  return model.empty() ? "PC" : model;
}

std::string DeviceIdentifier(const std::string& dataFolder) {
  std::string machineId = ReadFirstLine("/etc/machine-id");
  // The digest depends on the salt as well, so changing the salt gives every machine with a
  // machine id a new device id.
  if (!machineId.empty()) return Sha256Hex(std::string(kDeviceIdSalt) + machineId);
  return StoredRandomId(dataFolder);
}

Locale SystemLocale() {
  // The order matters: LC_ALL overrides the other two in POSIX, and LANG is the general fallback.
  // A variable set to an empty text counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = Env(name);
    if (!value.empty()) return Locale::FromText(value);
  }
  return {};
}

}  // namespace engine::host
