// vhtool zlib|gzip|lzma compress|decompress IN OUT. The bytes stream from the input through the
// codec into the output; the output is put in place only when the whole input went through.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/storage/CompressManager.h"
#include "tools/Command.h"
#include "tools/OutputFile.h"

namespace {

using vh::CompressManager;

// Shared by the three commands, which differ only in the name used in messages and the pair of
// codecs. Returns 2 for wrong arguments and 1 for a failure.
int RunCodec(const vhtool::Args& args, const char* name, const CompressManager::Codec& compress,
             const CompressManager::Codec& decompress) {
  if (args.size() != 3 || (args[0] != "compress" && args[0] != "decompress")) {
    std::fprintf(stderr, "usage: vhtool %s compress|decompress IN OUT\n", name);
    return 2;
  }
  std::error_code error;
  // On Linux a folder can be opened as an input stream and fails only when read, so it is caught
  // here with a clear message.
  if (std::filesystem::is_directory(args[1], error)) {
    std::fprintf(stderr, "%s: cannot read %s: it is a folder\n", name, args[1].c_str());
    return 1;
  }
  std::ifstream in(args[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", name, args[1].c_str());
    return 1;
  }
  // The output is opened after the input checks, so an unreadable IN does not touch OUT.
  vhtool::OutputFile out(args[2]);
  if (!out.Open()) return 1;
  const CompressManager::Codec& codec = args[0] == "compress" ? compress : decompress;
  // Leaving here skips Commit, so a half-made result does not take the place of OUT.
  if (!codec(in, out.stream())) {
    std::fprintf(stderr, "%s %s of %s failed\n", name, args[0].c_str(), args[1].c_str());
    return 1;
  }
  return out.Commit() ? 0 : 1;
}

// The lambdas bind each command name to its codecs, giving RunCodec the one-argument shape the
// table calls.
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
