/*
 * Runs each request as one libcurl easy handle on a shared multi handle. Start sets the handle up
 * and files a Transfer under it; libcurl then calls the Transfer callbacks, which gather headers,
 * body and progress. Poll passes ended transfers to Finish, which fills in the reply and completes
 * the request, while Abort and a failed Start complete it with a network error. The handle's
 * options point into its Transfer, so the handle must be cleaned up before the Transfer is
 * destroyed.
 */
#include "platform/net/CurlTransport.h"

#include <cstdio>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/text/AsciiText.h"

namespace engine {

namespace {

constexpr const char* kTemporarySuffix = ".download";

// Runs from every constructor but works once per process, ahead of the first multi handle.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!(info->features & CURL_VERSION_ASYNCHDNS))
      Debug::LogWarning("libcurl resolves names synchronously: a slow lookup can hold a frame.");
  });
}

bool IsCertificateFailure(CURLcode code) {
  return code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_INVALIDCERTSTATUS ||
         code == CURLE_SSL_PINNEDPUBKEYNOTMATCH || code == CURLE_SSL_ISSUER_ERROR;
}

// What the transport says went wrong (an expired certificate, an unknown issuer, a host name
// that does not match), else the generic text of the code.
std::string FailureReason(CURLcode code, const char* detail) { return detail && *detail ? detail : curl_easy_strerror(code); }

// Fixed texts for the common failures come first; a certificate failure gets its own prefix before
// the reason, and the rest show the reason alone.
std::string ErrorText(CURLcode code, const char* detail) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return kWebErrorTimeout;
    case CURLE_COULDNT_RESOLVE_HOST:
      return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT:
      return "Cannot connect to destination host";
    default:
      break;
  }
  if (IsCertificateFailure(code)) return std::string(kCertificateFailedError) + ": " + FailureReason(code, detail);
  return FailureReason(code, detail);
}

}  // namespace

// Everything one running request needs until it ends. It shares ownership of the request, so the
// request lives on even if the game drops its pointer.
struct CurlTransport::Transfer {
  std::shared_ptr<WebRequest> request;
  curl_slist* headers = nullptr;
  std::FILE* file = nullptr;
  std::filesystem::path temporaryPath;
  WebRequest::Reply reply;
  // Zeroed, so a buffer libcurl never wrote to reads as empty and FailureReason falls back to the
  // code's generic text.
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    CloseFile();
    // A path still set here means the download was not moved into place, so the partial file is
    // deleted. Finish clears the path after a successful rename.
    if (!temporaryPath.empty()) {
      std::error_code ignored;
      std::filesystem::remove(temporaryPath, ignored);
    }
  }
  // Safe to repeat: the pointer is nulled, so the destructor does not close the file again after
  // Finish. False means the last buffered bytes may not have reached the file.
  bool CloseFile() {
    if (!file) return true;
    bool ok = std::fclose(file) == 0;
    file = nullptr;
    return ok;
  }

  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    size_t bytes = size * count;
    // A short write returns fewer bytes than libcurl offered, which makes it end the transfer with
    // an error.
    if (transfer->file) return std::fwrite(data, 1, bytes, transfer->file);
    transfer->reply.body.append(data, bytes);
    return bytes;
  }
  static size_t Header(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    // Lines arrive with their line ending, and the blank one closing the headers trims to nothing
    // and matches neither branch.
    std::string line(text::TrimEnd(std::string_view(data, size * count), " \r\n"));
    if (line.rfind("HTTP/", 0) == 0) {
      // A new status line (after a redirect or "100 Continue") starts a fresh header set.
      transfer->reply.statusLine = line;
      transfer->reply.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
      std::string value = line.substr(colon + 1);
      // "Content-Length: 12" is stored as "Content-Length" and "12". With nothing after the colon
      // the search gives npos and the value stays empty.
      value.erase(0, value.find_first_not_of(' '));
      transfer->reply.headers.emplace_back(line.substr(0, colon), value);
    }
    return size * count;
  }
  static int Progress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(self);
    // The total is 0 while the length is unknown, so progress is left as it was; 50 of 200 bytes
    // reports 0.25.
    if (dlTotal > 0) transfer->request->ReportProgress(static_cast<float>(dlNow) / static_cast<float>(dlTotal));
    // Any other value would make libcurl abort the transfer.
    return 0;
  }
};

CurlTransport::CurlTransport() {
  GlobalInit();
  mMulti = curl_multi_init();
}

CurlTransport::~CurlTransport() {
  // Easy handles leave the multi handle before either is cleaned up, and the Transfers they point
  // into go only afterwards.
  for (auto& [easy, transfer] : mTransfers) {
    curl_multi_remove_handle(mMulti, easy);
    curl_easy_cleanup(easy);
  }
  mTransfers.clear();
  curl_multi_cleanup(mMulti);
}

void CurlTransport::Fail(const std::shared_ptr<WebRequest>& request, std::string error) {
  WebRequest::Reply reply;
  reply.networkError = true;
  reply.error = std::move(error);
  request->Complete(std::move(reply));
}

void CurlTransport::Start(const std::shared_ptr<WebRequest>& request) {
  CURL* easy = curl_easy_init();
  if (!easy) {
    Fail(request, "Cannot start request");
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  if (const auto& path = request->downloadPath()) {
    transfer->temporaryPath = path->string() + kTemporarySuffix;
    transfer->file = std::fopen(transfer->temporaryPath.c_str(), "wb");
    if (!transfer->file) {
      // The file was never opened, so the Transfer's destructor must not try to delete that name.
      transfer->temporaryPath.clear();
      curl_easy_cleanup(easy);
      Fail(request, "Cannot write file " + path->string());
      return;
    }
  }
  curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for its timeouts, which would be unsuitable in a program with
  // several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!mCaFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, mCaFile.c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  // Limits the whole transfer, body included; at 0 only the connect timeout and any low-speed
  // limit apply.
  if (request->timeout() > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request->timeout()));
  if (const auto& slow = request->lowSpeedAbort()) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, slow->bytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, slow->seconds);
  }
  if (request->method() == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else {
    // A method other than GET or POST is sent as a POST with its verb replaced: PUT with 5 bytes
    // goes out as PUT with a 5-byte body.
    if (request->method() != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request->method().c_str());
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes; otherwise libcurl
    // would measure the data as a C string and stop at a zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->uploadData().size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request->uploadData().data());
  }
  for (const auto& [name, value] : request->requestHeaders())
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  // No "Expect: 100-continue" round trip before a body.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_multi_add_handle(mMulti, easy);
  mTransfers.emplace(easy, std::move(transfer));
  // Sends what can go out now, so a quick server answers by the next frame; completions are
  // read only by Poll, so a request never ends inside the call that started it.
  int running = 0;
  curl_multi_perform(mMulti, &running);
}

void CurlTransport::Abort(WebRequest& request) {
  for (auto it = mTransfers.begin(); it != mTransfers.end(); ++it) {
    if (it->second->request.get() != &request) continue;
    // The Transfer may hold the last reference to the request, so this copy keeps it alive past
    // the erase until Fail has completed it.
    auto owned = it->second->request;
    curl_multi_remove_handle(mMulti, it->first);
    curl_easy_cleanup(it->first);
    mTransfers.erase(it);
    Fail(owned, kWebErrorAborted);
    return;
  }
}

void CurlTransport::Poll() {
  if (mTransfers.empty()) return;
  int running = 0;
  curl_multi_perform(mMulti, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(mMulti, &left)) {
    // The result is passed by value because Finish removes the handle, after which the message may
    // no longer be read.
    if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
  }
}

// Takes the Transfer out of the map, so it is destroyed on return, after the handle's cleanup. The
// response code has to be read while the handle still exists.
void CurlTransport::Finish(CURL* easy, CURLcode result) {
  auto it = mTransfers.find(easy);
  if (it == mTransfers.end()) return;
  std::unique_ptr<Transfer> transfer = std::move(it->second);
  mTransfers.erase(it);
  curl_multi_remove_handle(mMulti, easy);
  WebRequest::Reply reply = std::move(transfer->reply);
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.responseCode);
  if (result != CURLE_OK) {
    if (IsCertificateFailure(result))
      Debug::LogError(std::string(kCertificateRejectedLog) + " " + FailureReason(result, transfer->errorBuffer));
    reply.networkError = true;
    reply.error = ErrorText(result, transfer->errorBuffer);
  }
  // Closing comes before the rename, so that buffered bytes are written out and a failure to write
  // them is noticed.
  bool closed = transfer->CloseFile();
  // A reply such as 404 skips the rename: its body stays under the temporary name and is deleted
  // with the Transfer, leaving the destination untouched.
  if (!reply.networkError && reply.responseCode < 400 && !transfer->temporaryPath.empty()) {
    std::error_code error;
    // The body for "a.bin" was written to "a.bin.download" and takes its final name only here, so
    // a partial download never appears under it.
    if (closed) std::filesystem::rename(transfer->temporaryPath, *transfer->request->downloadPath(), error);
    if (!closed || error) {
      reply.networkError = true;
      reply.error = "Cannot write file " + transfer->request->downloadPath()->string();
    } else {
      transfer->temporaryPath.clear();
    }
  }
  curl_easy_cleanup(easy);
  transfer->request->Complete(std::move(reply));
}

}  // namespace engine
