// vhtool bundle pack DIR OUT | bundle list FILE.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/io/Files.h"
#include "platform/text/AsciiText.h"
#include "tools/Command.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetType;

// A side file carries the picture's full name: hero.png has hero.png.meta.json.
constexpr std::string_view kSideFileSuffix = ".meta.json";

struct Kind {
  AssetType type;
  std::string name;
};

// The asset type by extension, and the asset's name: the file name without it.
Kind KindOf(const std::string& fileName) {
  // Endings are compared in lower case but cut from the original, so Hero.PNG becomes the sprite
  // Hero.
  const std::string lower = engine::text::AsciiLower(fileName);
  auto strip = [&](std::size_t n) { return fileName.substr(0, fileName.size() - n); };
  // The double endings must be tested before plain .json, or orc.template.json would become a Text
  // named orc.template. The numbers are the lengths of the endings.
  if (lower.ends_with(".template.json")) return {AssetType::Template, strip(14)};
  if (lower.ends_with(".asset.json")) return {AssetType::Data, strip(11)};
  for (std::string_view ext : {".txt", ".json", ".xml", ".lua"})
    if (lower.ends_with(ext)) return {AssetType::Text, strip(ext.size())};
  if (lower.ends_with(".png")) return {AssetType::Sprite, strip(4)};
  for (std::string_view ext : {".wav", ".ogg"})
    if (lower.ends_with(ext)) return {AssetType::AudioClip, strip(ext.size())};
  // Only the last extension goes: data.tar.gz becomes data.tar. A name without one, such as
  // README, is kept whole because the extension is empty.
  std::string ext = fs::path(fileName).extension().string();
  return {AssetType::Bytes, strip(ext.size())};
}

// Lists and sorts the folder, adds each file to the writer under the name and type from KindOf,
// then writes the bundle. The first problem ends it with 1.
int Pack(const std::string& dir, const std::string& out) {
  std::error_code error;
  if (!fs::is_directory(dir, error)) {
    std::fprintf(stderr, "not a folder: %s\n", dir.c_str());
    return 1;
  }
  std::vector<fs::path> files;
  // The error code forms do not throw: a failure to open or advance ends the loop and is reported
  // after it.
  for (auto it = fs::recursive_directory_iterator(dir, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    // A link could bring in any file of the machine: it is named and refused, never followed.
    if (it->is_symlink(error)) {
      std::fprintf(stderr, "bundle: refusing to pack %s: it is a symbolic link\n", it->path().string().c_str());
      return 1;
    }
    // This test follows links, so it has to come after the refusal above. Folders are not
    // collected themselves; the iterator goes down into them.
    if (it->is_regular_file(error)) files.push_back(it->path());
  }
  if (error) {
    std::fprintf(stderr, "cannot list %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  std::sort(files.begin(), files.end());  // the same folder always gives the same bundle
  engine::BundleWriter writer;
  for (const auto& file : files) {
    std::string fileName = file.filename().string();
    // Side files are not assets of their own. Each file with this ending is left out, even when no
    // picture stands beside it.
    if (engine::text::AsciiLower(fileName).ends_with(kSideFileSuffix)) continue;
    auto data = engine::files::ReadAll(file);
    if (!data) {
      std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
      return 1;
    }
    // The name holds no folder: ui/icon.png and shop/icon.png both reach the writer as icon.
    Kind kind = KindOf(fileName);
    std::string meta;
    if (kind.type == AssetType::Sprite) {
      fs::path side = file;
      side += std::string(kSideFileSuffix);
      // The side file is optional and looked for only with sprites; without one the meta text
      // stays empty. One that exists but cannot be read stops the packing.
      if (fs::exists(side, error)) {
        auto text = engine::files::ReadAll(side);
        if (!text) {
          std::fprintf(stderr, "cannot read %s\n", side.string().c_str());
          return 1;
        }
        meta = std::move(*text);
      }
    }
    // The bytes and the meta text are moved into the call, so neither may be used after it.
    if (!writer.Add(kind.name, kind.type, std::move(*data), std::move(meta))) {
      std::fprintf(stderr, "cannot add %s\n", file.string().c_str());
      return 1;
    }
  }
  // Reached only when every file was added.
  if (!writer.Write(out)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

// Prints one line per entry with name, type and size separated by tabs, in the bundle's own order.
int List(const std::string& file) {
  auto bundle = engine::AssetBundle::LoadFromFile(file);
  if (!bundle) {
    std::fprintf(stderr, "not a readable bundle: %s\n", file.c_str());
    return 1;
  }
  for (const auto& entry : bundle->entries())
    std::printf("%s\t%s\t%llu\n", entry.name.c_str(), std::string(engine::AssetTypeName(entry.type)).c_str(),
                static_cast<unsigned long long>(entry.size));
  return 0;
}

const bool registered = vhtool::RegisterCommands({
    {"bundle", "bundle pack DIR OUT | bundle list FILE",
     [](const vhtool::Args& args) {
       // The word and the number of arguments must both fit; anything else prints the usage and
       // returns 2.
       if (args.size() == 3 && args[0] == "pack") return Pack(args[1], args[2]);
       if (args.size() == 2 && args[0] == "list") return List(args[1]);
       std::fprintf(stderr, "usage: vhtool bundle pack DIR OUT | bundle list FILE\n");
       return 2;
     }},
});

}  // namespace
