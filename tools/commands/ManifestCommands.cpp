// vhtool manifest DIR OUT: the download manifest of a folder of packages, with the sampled
// digest the client checks.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/resources/BackendDownloadManager.h"
#include "core/storage/MD5Utility.h"
#include "platform/io/Files.h"
#include "tools/Command.h"

namespace {

namespace fs = std::filesystem;
using vh::BackendDownloadManager;

// Tells whether a file belongs in the manifest. The expected other files are passed over silently
// first, so the message on stderr names only files that look misplaced.
bool IsPackage(const fs::directory_entry& entry, const fs::path& out) {
  std::string name = entry.path().filename().string();
  std::error_code error;
  if (!entry.is_regular_file(error) || name == BackendDownloadManager::PackageFilename) return false;
  const std::string marker = BackendDownloadManager::kMarkerSuffix;
  // Compares the end of the name with the marker suffix. The size test keeps the start position
  // from going below zero.
  if (name.size() > marker.size() && name.compare(name.size() - marker.size(), marker.size(), marker) == 0) return false;
  // OUT may lie in the same folder from an earlier run and must not list itself. The files are
  // compared, not the spelling of their paths; an OUT that does not exist yet matches nothing.
  if (fs::equivalent(entry.path(), out, error)) return false;
  if (!BackendDownloadManager::IsPackageName(name)) {
    std::fprintf(stderr, "skipped %s: not a bundle-group name\n", name.c_str());
    return false;
  }
  return true;
}

int Manifest(const vhtool::Args& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: vhtool manifest DIR OUT\n");
    return 2;
  }
  fs::path folder = args[0];
  std::error_code error;
  std::vector<fs::path> packages;
  // A folder that cannot be opened gives an empty loop, and the error is looked at after it.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (IsPackage(entry, args[1])) packages.push_back(entry.path());
  if (error) {
    std::fprintf(stderr, "cannot read %s: %s\n", args[0].c_str(), error.message().c_str());
    return 1;
  }
  // Folder order is not fixed. Sorting, with a JSON object that keeps insertion order, gives the
  // same manifest for the same packages.
  std::sort(packages.begin(), packages.end());
  nlohmann::ordered_json list = nlohmann::ordered_json::object();
  for (const auto& path : packages) {
    auto digest = vh::MD5Utility::GetFastMD5HashFromFile(path, BackendDownloadManager::kDigestSkip);
    auto length = fs::file_size(path, error);
    // Covers both calls above: an empty digest, or a size that could not be read.
    if (!digest || error) {
      std::fprintf(stderr, "cannot digest %s\n", path.string().c_str());
      return 1;
    }
    list[path.filename().string()] = {{BackendDownloadManager::kManifestLen, length},
                                      {BackendDownloadManager::kManifestMd5, *digest}};
  }
  // The doubled braces make an object with one member, the file list. It is indented by one tab
  // per level.
  if (!engine::files::WriteAtomic(args[1], nlohmann::ordered_json{{BackendDownloadManager::kManifestFileList, list}}.dump(1, '\t'))) {
    std::fprintf(stderr, "cannot write %s\n", args[1].c_str());
    return 1;
  }
  return 0;
}

const bool registered = vhtool::RegisterCommands({
    {"manifest", "manifest DIR OUT", Manifest},
});

}  // namespace
