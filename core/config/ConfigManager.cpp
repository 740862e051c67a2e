/*
 * Fills one XML document from the network, from given text or from an enciphered cache file, and
 * answers lookups from it. All three routes go through Parse, which replaces the document only
 * after the new content has proved usable, so a failed load leaves the earlier values readable.
 * The network route runs as a coroutine that retries, and its caller waits on a flag that Fetch
 * sets when it ends.
 */
#include "core/config/ConfigManager.h"

#include <charconv>

#include "core/async/ProgressCallback.h"
#include "core/net/IHttpClient.h"
#include "core/storage/StringEncryptFile.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"

namespace vh {

namespace {
constexpr const char* kNoPassword = "Config cache needs the store password: ";
constexpr const char* kCacheNotOpened = "Failed to open config cache: ";

// Accepts only text that is a decimal int from first to last character: "12" gives 12, while
// "12px", " 12", "+5", an empty text or a number out of range gives nullopt.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

std::shared_ptr<engine::WaitObject> ConfigManager::LoadXmlFromUrl(const std::string& url) {
  // Cleared before the coroutine starts, so that a success recorded by the fetch is not wiped
  // afterwards.
  mLoadSuccess = false;
  engine::StartCoroutine(this, Fetch(url));
  // The token is tested first because the wait may outlive the manager: once it is destroyed the
  // wait ends without touching the member.
  return std::make_shared<engine::WaitUntil>([alive = AliveToken(), this] { return !*alive || mLoadXmlFinished; });
}

// The url is taken by value because the coroutine goes on after the caller's string may be gone.
// The first try starts with no delay and the second and third each wait one second; the first good
// reply ends the loop.
engine::Task ConfigManager::Fetch(std::string url) {
  float delay = 0.0f;
  for (int tries = 0; tries < kMaxTries; ++tries) {
    co_await engine::WaitForSeconds{delay};
    delay = kRetryDelaySeconds;
    // Both results are shared with the handlers, which run after HttpGet has been handed the
    // record; each try gets fresh ones, so a late answer to an earlier try cannot end a later one.
    auto outcome = std::make_shared<std::optional<std::string>>();  // the error text, once failed
    auto done = std::make_shared<bool>(false);
    auto cb = std::make_shared<ProgressCallback<engine::WebRequestPtr>>();
    cb->OnFinish.Add([this, outcome, done](const engine::WebRequestPtr& request, const std::any&) {
      std::string error;
      // A reply that is not a configuration counts as a failed try.
      if (Parse(request->downloadedData(), error)) {
        mLoadSuccess = true;
        mLoadSourceType = SourceType::Net;
      } else {
        *outcome = "not well-formed XML: " + error;
      }
      *done = true;
    });
    cb->OnError.Add([outcome, done](const AsyncError& error, const std::any&) {
      *outcome = ErrorMessage(error);
      *done = true;
    });
    IHttpClient* http = IHttpClient::Current();
    if (!http) {
      engine::Debug::LogError("ConfigManager needs the HTTP client.");
      break;
    }
    http->HttpGet(url, nullptr, cb, kFetchTimeoutSeconds);
    // A named wait: g++ 12 mishandles lambda temporaries inside co_await.
    engine::WaitUntil answered([done] { return *done; });
    co_await answered;
    // No error text means success. A failure with an empty message still counts as one, since the
    // optional then holds an empty string.
    if (!outcome->has_value()) break;
    engine::Debug::Log(kLoadXmlError + **outcome);
  }
  // Set on every way out, including a missing HTTP client or three failed tries, or the caller's
  // wait would not end.
  mLoadXmlFinished = true;
}

bool ConfigManager::Parse(const std::string& content, std::string& error) {
  engine::XmlDocument document = engine::XmlDocument::Parse(content);
  // Well-formed content without a root is refused too, because lookups start from the root's
  // children.
  if (!document.Ok() || !document.Root()) {
    error = document.Ok() ? "no root element" : document.Error();
    return false;
  }
  ConfigXmlDocument = std::move(document);
  return true;
}

bool ConfigManager::LoadXml(const std::string& content) {
  std::string error;
  if (!Parse(content, error)) {
    engine::Debug::LogError(kLoadXmlError + error);
    return false;
  }
  mLoadSuccess = true;
  mLoadSourceType = SourceType::Local;
  return true;
}

bool ConfigManager::SaveXmlFile(const std::string& name) {
  // An empty password stops the save before anything is enciphered or written.
  if (mStorePassword.empty()) {
    engine::Debug::LogError(kNoPassword + name);
    return false;
  }
  return StringEncryptFile(mStorePassword).Save(name, ConfigXmlDocument.ToString());
}

bool ConfigManager::LoadXmlFile(const std::string& name) {
  if (mStorePassword.empty()) {
    engine::Debug::LogError(kNoPassword + name);
    return false;
  }
  std::optional<std::string> text = StringEncryptFile(mStorePassword).Load(name);
  std::string error;
  // Parse is reached only when the cache gave text, so an empty error in the log line means the
  // file did not open.
  if (!text || !Parse(*text, error)) {
    engine::Debug::LogError(kCacheNotOpened + name + (error.empty() ? "" : " " + error));
    return false;
  }
  mLoadSuccess = true;
  return true;
}

// Looks only at direct children of the root. The default stands in for a missing root or element;
// an element that is present answers with its own text, even when that is empty.
std::string ConfigManager::GetString(const std::string& key, const std::string& defVal) const {
  engine::XmlElement root = ConfigXmlDocument.Root();
  if (!root) return defVal;
  engine::XmlElement element = root.Child(key);
  return element ? element.InnerText() : defVal;
}

// The prefix is joined to the key without a separator: "Server" is looked up as "AndroidServer" in
// this build.
std::string ConfigManager::GetPlatformString(const std::string& key, const std::string& defVal) const {
  return GetString(GetPlatformPrefix() + key, defVal);
}

int ConfigManager::GetInt(const std::string& key, int defVal) const {
  return ParseInt(GetString(key, "0")).value_or(defVal);
}

int ConfigManager::GetPlatformInt(const std::string& key, int defVal) const {
  return ParseInt(GetPlatformString(key, "0")).value_or(defVal);
}

}  // namespace vh
