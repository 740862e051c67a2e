/*
 * Runs streams through the zlib, gzip and LZMA codecs and builds the text and file helpers on top
 * of them. The zlib and gzip calls share RunZlib, which copies the source into a codec that is
 * itself an output stream, while LZMA is handed both streams directly. Each codec result passes
 * through Report, which logs a failure and turns it into a bool. The text helpers wrap memory in
 * streams around a codec chosen by the caller, and the file helpers add a length prefix and the
 * disk access.
 */
#include "core/storage/CompressManager.h"

#include <sstream>

#include "core/storage/BinaryReader.h"
#include "core/storage/BinaryWriter.h"

#include "platform/crypto/LzmaCodec.h"
#include "platform/crypto/ZlibCodec.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {

using engine::CodecResult;
using engine::ZlibCodec;

// The codec argument is only a label for the log line; success is not logged.
bool Report(CodecResult result, std::string_view codec) {
  if (result == CodecResult::Ok) return true;
  engine::Debug::LogError(std::string(codec) + ": " + std::string(engine::CodecResultName(result)));
  return false;
}

constexpr std::size_t kCopyBufferSize = 4096;

CodecResult RunZlib(ZlibCodec::Format format, ZlibCodec::Direction direction, std::istream& source,
                    std::ostream& destination) {
  ZlibCodec codec(format, direction, destination);
  if (!CompressManager::CopyStream(source, codec)) {
    // The codec refused the bytes (its own failure), or the source could not be read.
    return codec.Result() != CodecResult::Ok ? codec.Result() : CodecResult::StreamError;
  }
  // Has to come after the whole source is copied, since it ends the stream; its result decides
  // whether the run succeeded.
  return codec.Finish();
}

}  // namespace

bool CompressManager::CopyStream(std::istream& source, std::ostream& destination) {
  char buffer[kCopyBufferSize];
  while (true) {
    source.read(buffer, sizeof buffer);
    // The last read is usually short and marks the source as ended, so the byte count is used
    // instead of the stream state. For 5000 bytes the reads give 4096, 904 and 0, and the 0 ends
    // the loop.
    std::streamsize got = source.gcount();
    if (source.bad()) return false;
    if (got == 0) return true;
    // For RunZlib the destination is the codec, so this is also where refused data stops the copy.
    if (!destination.write(buffer, got)) return false;
  }
}

bool CompressManager::Compresszlib(std::istream& source, std::ostream& destination) {
  return Report(RunZlib(ZlibCodec::Format::Zlib, ZlibCodec::Direction::Compress, source, destination), "Compresszlib");
}

bool CompressManager::Decompresszlib(std::istream& source, std::ostream& destination) {
  return Report(RunZlib(ZlibCodec::Format::Zlib, ZlibCodec::Direction::Decompress, source, destination),
                "Decompresszlib");
}

bool CompressManager::CompressGzip(std::istream& source, std::ostream& destination) {
  return Report(RunZlib(ZlibCodec::Format::Gzip, ZlibCodec::Direction::Compress, source, destination), "CompressGzip");
}

bool CompressManager::DecompressGzip(std::istream& source, std::ostream& destination) {
  return Report(RunZlib(ZlibCodec::Format::Gzip, ZlibCodec::Direction::Decompress, source, destination),
                "DecompressGzip");
}

bool CompressManager::Compress7zip(std::istream& source, std::ostream& destination) {
  return Report(engine::LzmaCodec::Compress(source, destination), "Compress7zip");
}

bool CompressManager::Decompress7zip(std::istream& source, std::ostream& destination) {
  return Report(engine::LzmaCodec::Decompress(source, destination), "Decompress7zip");
}

bool CompressManager::CompressString(std::string_view text, std::string& outBytes, const Codec& codec) {
  // The braces matter: with round ones this line would declare a function. The text is copied, so
  // the caller's view is needed only until here.
  std::istringstream source{std::string(text)};
  std::ostringstream destination;
  // The output is assigned only after the codec succeeded, so on failure the caller's string keeps
  // its old content. An empty codec function throws std::bad_function_call.
  if (!codec(source, destination)) return false;
  outBytes = std::move(destination).str();
  return true;
}

bool CompressManager::DecompressString(std::string_view bytes, std::string& outText, const Codec& codec) {
  std::istringstream source{std::string(bytes)};
  std::ostringstream destination;
  if (!codec(source, destination)) return false;
  outText = std::move(destination).str();
  return true;
}

bool CompressManager::CompressFile(std::string_view text, const std::filesystem::path& path, const Codec& codec) {
  BinaryWriter prefixed;
  // The length goes inside the compressed data, which lets DecompressFile notice a text that is
  // shorter than promised.
  prefixed.WriteString(text);
  std::string compressed;
  // The file is touched only when compression succeeded; otherwise an existing one stays as it is.
  return CompressString(prefixed.Bytes(), compressed, codec) && engine::files::WriteAtomic(path, compressed);
}

bool CompressManager::DecompressFile(const std::filesystem::path& path, std::string& outText, const Codec& codec) {
  std::optional<std::string> bytes = engine::files::ReadAll(path);
  std::string expanded;
  // An unreadable file and a failed codec both end here, before outText is changed.
  if (!bytes || !DecompressString(*bytes, expanded, codec)) return false;
  BinaryReader reader(expanded);
  std::optional<std::string> text = reader.ReadString();
  if (!text) {
    engine::Debug::LogError("DecompressFile: cut length-prefixed text in " + path.string());
    return false;
  }
  outText = std::move(*text);
  return true;
}

}  // namespace vh
