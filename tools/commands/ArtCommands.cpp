// vhtool art LIST OUTDIR: makes the pictures of a picture list as PNGs, from the packaged emoji
// font and clipart; the build runs it for every content folder with a list.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "platform/io/Files.h"
#include "tools/Command.h"
#include "tools/art/ArtEntry.h"
#include "tools/art/EmojiFont.h"
#include "tools/art/PictureOps.h"

namespace {

namespace fs = std::filesystem;
using namespace vhtool::art;

constexpr std::string_view kUsage = "art [--emoji-font=FILE] [--clipart-root=DIR] LIST OUTDIR";
constexpr std::string_view kFontFlag = "--emoji-font=";
constexpr std::string_view kClipartFlag = "--clipart-root=";
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kDefaultClipart = "/usr/share/openclipart/png";

// One Sources serves a whole run, so the font is opened once at most, and a list without emoji
// works on a machine that lacks the font.
struct Sources {
  std::string fontPath = kDefaultFont;
  fs::path clipartRoot = kDefaultClipart;
  std::unique_ptr<EmojiFont> font;  // opened on the first emoji
};

// Every kind other than Clipart is drawn from the font by its code point.
std::variant<Picture, std::string> SourcePicture(const ArtEntry& entry, Sources& sources) {
  if (entry.kind == SourceKind::Clipart) {
    const fs::path file = sources.clipartRoot / entry.path;
    std::error_code error;
    // With the error code given, a path that cannot be examined counts as missing instead of
    // throwing.
    if (!fs::is_regular_file(file, error)) return "no clipart file " + entry.path + " under " + sources.clipartRoot.string();
    return ReadPng(file);
  }
  if (!sources.font) {
    auto opened = EmojiFont::Open(sources.fontPath);
    // A failed opening leaves the font unset, and its message becomes the message of the entry.
    if (auto* message = std::get_if<std::string>(&opened)) return *message;
    sources.font = std::move(std::get<std::unique_ptr<EmojiFont>>(opened));
  }
  return sources.font->Glyph(entry.codepoint);
}

// The source, trimmed when asked, at the entry's size.
std::variant<Picture, std::string> MakePicture(const ArtEntry& entry, Sources& sources) {
  // Each step runs only on a Picture, so the first error message passes through the rest
  // untouched. Trimming comes before fitting; otherwise transparent margins would count in the
  // scale and the visible part would come out smaller.
  auto made = SourcePicture(entry, sources);
  if (entry.trim && std::holds_alternative<Picture>(made)) made = Trim(std::get<Picture>(made));
  if (std::holds_alternative<Picture>(made)) made = FitPicture(std::get<Picture>(made), entry.fit, entry.width, entry.height);
  return made;
}

// Writes file, line and message in the form compilers use, and returns the exit code so that
// callers can return the call itself.
int Fail(const std::string& list, int line, const std::string& message) {
  std::fprintf(stderr, "%s:%d: %s\n", list.c_str(), line, message.c_str());
  return 1;
}

// Returns 2 for wrong usage, 1 for a failure and 0 when every picture was written.
int Art(const vhtool::Args& all) {
  Sources sources;
  vhtool::Args args;
  // Flags may stand anywhere, and the last of a repeated flag wins. Everything else counts as LIST
  // or OUTDIR.
  for (const auto& arg : all) {
    if (arg.starts_with(kFontFlag)) sources.fontPath = arg.substr(kFontFlag.size());
    else if (arg.starts_with(kClipartFlag)) sources.clipartRoot = arg.substr(kClipartFlag.size());
    else args.push_back(arg);
  }
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: vhtool %s\n", std::string(kUsage).c_str());
    return 2;
  }
  const std::string& list = args[0];
  const fs::path outDir = args[1];
  auto text = engine::files::ReadAll(list);
  if (!text) {
    std::fprintf(stderr, "cannot read picture list %s\n", list.c_str());
    return 1;
  }
  // The whole list is parsed before the folder is made, so a bad line stops the run with nothing
  // written.
  auto parsed = ParseArtList(*text);
  if (auto* bad = std::get_if<ListError>(&parsed)) return Fail(list, bad->line, "bad line: " + bad->message);
  std::error_code error;
  // A folder that already exists is not an error here.
  fs::create_directories(outDir, error);
  if (error) {
    std::fprintf(stderr, "cannot make %s: %s\n", outDir.string().c_str(), error.message().c_str());
    return 1;
  }
  // Entries are made and written one at a time. The first failure ends the run, and the pictures
  // written before it stay in the folder.
  for (const ArtEntry& entry : std::get<std::vector<ArtEntry>>(parsed)) {
    auto made = MakePicture(entry, sources);
    if (auto* message = std::get_if<std::string>(&made)) return Fail(list, entry.line, entry.name + ": " + *message);
    const std::string png = EncodePng(std::get<Picture>(made));
    // EncodePng reports failure as an empty string, which must not be written as a picture.
    if (png.empty()) return Fail(list, entry.line, entry.name + ": cannot encode the PNG");
    const fs::path out = outDir / (entry.name + ".png");
    if (!engine::files::WriteAtomic(out, png)) return Fail(list, entry.line, entry.name + ": cannot write " + out.string());
  }
  return 0;
}

// Exists for its initialiser, which enters the command in the table before main searches it.
const bool registered = vhtool::RegisterCommands({{"art", std::string(kUsage), Art}});

}  // namespace
