/*
 * Keeps a request's state from sending to completion: it is handed to a transport at most once,
 * and the transport later calls Complete with the reply that the accessors read.
 */
#include "platform/net/WebRequest.h"

#include <strings.h>

#include "platform/net/IWebTransport.h"

namespace engine {

namespace {
std::optional<std::string> FindHeader(const WebRequest::Headers& headers, const std::string& name) {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return std::nullopt;
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::Create(std::string method, std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(method), std::move(url)));
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  for (auto& [key, old] : mRequestHeaders) {
    // Names match without case, so setting "accept" after "Accept" replaces the value and keeps
    // the first spelling.
    if (strcasecmp(key.c_str(), name.c_str()) == 0) {
      old = std::move(value);
      return;
    }
  }
  mRequestHeaders.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(const std::string& name) const {
  return FindHeader(mRequestHeaders, name);
}

void WebRequest::SendWebRequest() { SendWebRequest(IWebTransport::Current()); }

void WebRequest::SendWebRequest(const std::shared_ptr<IWebTransport>& transport) {
  if (mSent || !transport) return;
  // Set before Start, which may complete the request at once on failure.
  mSent = true;
  mTransport = transport;
  transport->Start(shared_from_this());
}

std::string WebRequest::error() const {
  if (!mDone) return {};
  if (mReply.networkError) return mReply.error;
  if (mReply.responseCode >= 400)
    return mReply.statusLine.empty() ? "HTTP/1.1 " + std::to_string(mReply.responseCode) : mReply.statusLine;
  return {};
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
  return FindHeader(mReply.headers, name);
}

void WebRequest::Complete(Reply reply) {
  // The first completion wins; later ones are dropped.
  if (mDone) return;
  mReply = std::move(reply);
  mDone = true;
  // Covers replies of unknown length, which reported no progress.
  if (!mReply.networkError) mProgress = 1.0f;
}

}  // namespace engine
