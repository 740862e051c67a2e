// vhtool save open/seal: a player save file as readable JSON and back, with the per-player
// password built from the start scene's key, as the game builds it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/startup/PasswordBuilder.h"
#include "core/storage/EncryptUtility.h"
#include "core/storage/StringEncryptFile.h"
#include "platform/io/Files.h"
#include "tools/Arguments.h"
#include "tools/Command.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kOpenUsage = "save open --user ID [--start-scene FILE] SAVE";
constexpr const char* kSealUsage = "save seal --user ID [--start-scene FILE] JSON SAVE";
// The two members of a save root whose values are JSON texts.
constexpr const char* kNestedTexts[] = {"PlayerData", "AchievementData"};

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

// The start scene the built game reads: next to the game, in the build's app folder.
std::filesystem::path DefaultStartScene() {
  std::error_code error;
  // The link leads to the running program, so the current folder does not matter: /b/bin/vhtool
  // gives /b/app/startscene.json. If it cannot be resolved, the path becomes app/startscene.json
  // relative to the current folder.
  std::filesystem::path tool = std::filesystem::canonical("/proc/self/exe", error);
  return tool.parent_path().parent_path() / "app" / "startscene.json";
}

// The player key of the start scene's GlobalObjects component.
std::optional<vh::PasswordKey> PlayerKey(const std::filesystem::path& startScene, std::string& error) {
  std::optional<std::string> text = engine::files::ReadAll(startScene);
  if (!text) {
    error = "cannot read " + startScene.string();
    return std::nullopt;
  }
  // With exceptions off, bad JSON gives a discarded value, which is not an object and so ends at
  // the common error below.
  Json scene = Json::parse(*text, nullptr, false);
  if (scene.is_object() && scene.contains("components") && scene["components"].is_array()) {
    for (const Json& component : scene["components"]) {
      // The first GlobalObjects component decides: if its key is unusable the search stops, and
      // later components are not tried.
      if (!component.is_object() || component.value("type", "") != "GlobalObjects") continue;
      const Json* key = nullptr;
      if (component.contains("fields") && component["fields"].contains("PlayerPasswordKey"))
        key = &component["fields"]["PlayerPasswordKey"];
      if (!key || !key->is_object() || !(*key)["Table"].is_string() || !(*key)["Multiplier"].is_number_unsigned() ||
          !(*key)["Offset"].is_number_unsigned())
        break;
      vh::PasswordKey read{(*key)["Table"].get<std::string>(), (*key)["Multiplier"].get<std::uint32_t>(),
                           (*key)["Offset"].get<std::uint32_t>()};
      if (read.IsValid()) return read;
      break;
    }
  }
  // One message serves bad JSON, no such component and an unusable key.
  error = startScene.string() + " has no valid PlayerPasswordKey";
  return std::nullopt;
}

// Has three outcomes. No value means --user is missing, an empty string with error set means the
// key could not be had, and otherwise it is the password. Callers must therefore look at error
// before using the string.
std::optional<std::string> Password(vhtool::Args& args, std::string& error) {
  // Both flags are taken out before the first return, so that args holds only the file names when
  // the callers count them.
  std::optional<std::string> user = vhtool::TakeFlag(args, "--user");
  std::optional<std::string> startScene = vhtool::TakeFlag(args, "--start-scene");
  if (!user) return std::nullopt;
  std::optional<vh::PasswordKey> key = PlayerKey(startScene ? std::filesystem::path(*startScene) : DefaultStartScene(), error);
  if (!key) return std::string();
  return vh::PasswordBuilder::BuildForAccount(*key, *user);
}

// Takes args by value because the flags are removed from it.
int Open(vhtool::Args args) {
  std::string error;
  std::optional<std::string> password = Password(args, error);
  // Usage is checked before error, so a wrong command line is reported as such even when the start
  // scene is missing too.
  if (!password || args.size() != 1) return vhtool::Usage(kOpenUsage);
  if (!error.empty()) return Fail(error);
  std::ifstream in(args[0], std::ios::binary);
  if (!in) return Fail("cannot read " + args[0]);
  // The opened text stays in memory until all checks have passed, so a failure prints nothing on
  // stdout.
  std::ostringstream opened;
  vh::EncryptUtility::Error result = vh::EncryptUtility::SHA_Dencrypt(in, opened, *password);
  if (result != vh::EncryptUtility::Error::OK) return Fail(std::string(vh::ErrorName(result)));
  Json root = Json::parse(opened.str(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return Fail("the save does not hold a JSON object");
  // A nested text is replaced by its parsed value to make it readable. A missing member, or one
  // whose text is not JSON, is left as it is.
  for (const char* member : kNestedTexts) {
    if (!root.contains(member) || !root[member].is_string()) continue;
    Json nested = Json::parse(root[member].get<std::string>(), nullptr, false);
    if (!nested.is_discarded()) root[member] = std::move(nested);
  }
  // Invalid UTF-8 in a string would make dump throw; the replace handler prints the replacement
  // character instead.
  std::printf("%s\n", root.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
  return 0;
}

// The reverse of Open: reads the JSON, turns the nested members back into texts and saves it under
// the player's password.
int Seal(vhtool::Args args) {
  std::string error;
  std::optional<std::string> password = Password(args, error);
  if (!password || args.size() != 2) return vhtool::Usage(kSealUsage);
  if (!error.empty()) return Fail(error);
  std::optional<std::string> text = engine::files::ReadAll(args[0]);
  if (!text) return Fail("cannot read " + args[0]);
  Json root = Json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return Fail(args[0] + " does not hold a JSON object");
  // Only members that are not strings are turned into text, in compact form. A text that Open
  // could not parse is still a string, so it goes back without being quoted a second time.
  for (const char* member : kNestedTexts)
    if (root.contains(member) && !root[member].is_string()) root[member] = root[member].dump(-1, ' ', false, Json::error_handler_t::replace);
  // An indent of -1 puts the whole root on one line, with members in the order they were read.
  if (!vh::StringEncryptFile(*password).Save(args[1], root.dump(-1, ' ', false, Json::error_handler_t::replace))) return Fail("cannot seal " + args[1]);
  return 0;
}

// The first argument picks the action and is dropped before the rest is passed on. With none, or
// an unknown one, the usage of open is shown.
int Save(const vhtool::Args& args) {
  if (args.empty()) return vhtool::Usage(kOpenUsage);
  vhtool::Args rest(args.begin() + 1, args.end());
  if (args[0] == "open") return Open(rest);
  if (args[0] == "seal") return Seal(rest);
  return vhtool::Usage(kOpenUsage);
}

const bool registered = vhtool::RegisterCommands({{"save", std::string(kOpenUsage) + " | " + kSealUsage, Save}});

}  // namespace
