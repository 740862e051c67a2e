// vhtool zlib|gzip|lzma compress|decompress IN OUT.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/storage/CompressManager.h"
#include "platform/io/Files.h"
#include "tools/Command.h"

namespace {

using vh::CompressManager;

int RunCodec(const vhtool::Args& args, const char* name, const CompressManager::Codec& compress,
             const CompressManager::Codec& decompress) {
  if (args.size() != 3 || (args[0] != "compress" && args[0] != "decompress")) {
    std::fprintf(stderr, "usage: vhtool %s compress|decompress IN OUT\n", name);
    return 2;
  }
  std::ifstream in(args[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", args[1].c_str());
    return 1;
  }
  std::ostringstream out;
  const CompressManager::Codec& codec = args[0] == "compress" ? compress : decompress;
  if (!codec(in, out) || !engine::files::WriteAtomic(args[2], out.view())) {
    std::fprintf(stderr, "%s %s failed\n", name, args[0].c_str());
    return 1;
  }
  return 0;
}

const bool registered = vhtool::RegisterCommands({
    {"zlib", "zlib compress|decompress IN OUT",
     [](const vhtool::Args& args) {
       return RunCodec(args, "zlib", CompressManager::Compresszlib, CompressManager::Decompresszlib);
     }},
    {"gzip", "gzip compress|decompress IN OUT",
     [](const vhtool::Args& args) {
       return RunCodec(args, "gzip", CompressManager::CompressGzip, CompressManager::DecompressGzip);
     }},
    {"lzma", "lzma compress|decompress IN OUT",
     [](const vhtool::Args& args) {
       return RunCodec(args, "lzma", CompressManager::Compress7zip, CompressManager::Decompress7zip);
     }},
});

}  // namespace
