/*
 * Opens a zip archive held in memory and hands back whole entries as strings. A read looks the
 * entry up, refuses it by size before allocating, tries to inflate it in one call and otherwise
 * goes through libzip's stream. Both ways check length and checksum before they report success. A
 * failed open or read leaves its reason in the caller's error string.
 */
#include "platform/assets/ZipArchive.h"

#include <libdeflate.h>
#include <zip.h>

namespace engine {
namespace {

// Copies the message before zip_error_fini, since the text belongs to the error object. The error
// is finished here, so callers must not use it afterwards.
std::string ErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

libdeflate_decompressor* Decompressor() {
  struct Free {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
  };
  // One decompressor per thread, reused between entries and freed when the thread ends; libdeflate
  // does not allow one to be used by two threads at once.
  static thread_local std::unique_ptr<libdeflate_decompressor, Free> decompressor(libdeflate_alloc_decompressor());
  return decompressor.get();
}

// A plain deflated entry inflated in one call, several times faster than libzip's stream. Only
// an entry whose stream ends exactly at its end, fills exactly its size and matches its checksum
// is taken from here; anything else is read by libzip, which gives the answer it always gave.
bool InflateWhole(zip_t* archive, const zip_stat_t& stat, std::string& data) {
  // Libzip marks which stat fields it filled in; the fields used below mean something only when
  // their bits are set.
  const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                              ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_INDEX;
  if ((stat.valid & needed) != needed || stat.comp_method != ZIP_CM_DEFLATE ||
      stat.encryption_method != ZIP_EM_NONE || stat.comp_size > ZipArchive::kMaxEntryBytes)
    return false;
  libdeflate_decompressor* decompressor = Decompressor();
  if (!decompressor) return false;
  // ZIP_FL_COMPRESSED yields the raw deflate stream, so comp_size, not size, bounds the loop.
  zip_file_t* file = zip_fopen_index(archive, stat.index, ZIP_FL_COMPRESSED);
  if (!file) return false;
  std::string packed(static_cast<std::size_t>(stat.comp_size), '\0');
  std::uint64_t done = 0;
  while (done < stat.comp_size) {
    const zip_int64_t n = zip_fread(file, packed.data() + done, stat.comp_size - done);
    if (n <= 0) break;
    done += static_cast<std::uint64_t>(n);
  }
  zip_fclose(file);
  if (done != stat.comp_size) return false;
  // From here a false return leaves data resized and perhaps partly filled; ReadInto overwrites it
  // on the slower path.
  data.resize(static_cast<std::size_t>(stat.size));
  std::size_t usedIn = 0;
  std::size_t madeOut = 0;
  return libdeflate_deflate_decompress_ex(decompressor, packed.data(), packed.size(), data.data(), data.size(),
                                          &usedIn, &madeOut) == LIBDEFLATE_SUCCESS &&
         usedIn == packed.size() && madeOut == data.size() &&
         libdeflate_crc32(0, data.data(), data.size()) == stat.crc;
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::string& bytes, std::string& error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  // The 0 tells libzip not to free the buffer, which stays the caller's.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  if (!source) {
    error = ErrorText(&zipError);
    return nullptr;
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
  if (!archive) {
    // The archive takes over the source only when opening succeeds, so on failure it must be freed
    // here.
    zip_source_free(source);
    error = ErrorText(&zipError);
    return nullptr;
  }
  zip_error_fini(&zipError);
  return std::unique_ptr<ZipArchive>(new ZipArchive(archive));
}

// The archive is only read, so it is discarded rather than closed, which would be the call that
// writes changes.
ZipArchive::~ZipArchive() { zip_discard(mArchive); }

std::optional<std::uint64_t> ZipArchive::Size(std::string_view entry) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(mArchive, std::string(entry).c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    return std::nullopt;
  return stat.size;
}

std::optional<std::string> ZipArchive::Read(std::string_view entry, std::string& error) const {
  std::string data;
  if (!ReadInto(entry, data, error)) return std::nullopt;
  return data;
}

bool ZipArchive::ReadInto(std::string_view entry, std::string& into, std::string& error) const {
  const std::string name(entry);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(mArchive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    error = "no entry '" + name + "' in the archive";
    return false;
  }
  // Checked before either path resizes the buffer, so a huge declared size costs no memory.
  if (stat.size > kMaxEntryBytes) {
    error = "entry '" + name + "' is too large";
    return false;
  }
  if (InflateWhole(mArchive, stat, into)) return true;
  zip_file_t* file = zip_fopen(mArchive, name.c_str(), 0);
  if (!file) {
    error = zip_strerror(mArchive);
    return false;
  }
  into.resize(static_cast<std::size_t>(stat.size));
  std::uint64_t done = 0;
  while (done < stat.size) {
    zip_int64_t n = zip_fread(file, into.data() + done, stat.size - done);
    if (n <= 0) break;
    done += static_cast<std::uint64_t>(n);
  }
  // Reading to the end is what makes libzip compare the checksum.
  char extra = 0;
  // A short read skips the extra read and counts as failure. After a full read, 0 means a clean
  // end, while 1 (more data than declared) or -1 (an error such as a bad checksum) fails the
  // entry.
  zip_int64_t tail = done == stat.size ? zip_fread(file, &extra, 1) : -1;
  bool ok = done == stat.size && tail == 0;
  if (!ok) error = "entry '" + name + "' is damaged: " + zip_file_strerror(file);
  zip_fclose(file);
  return ok;
}

}  // namespace engine
