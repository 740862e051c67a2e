#pragma once
// The remote configuration: an XML file per game version, fetched once at start-up, kept for
// the run, and cached enciphered for runs without network. Values are read by key with a
// caller's default.
#include <memory>
#include <string>

#include "core/config/ConfigXmlBuilder.h"
#include "core/net/IRemoteConfig.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/data/XmlDocument.h"
#include "platform/loop/Task.h"
#include "platform/loop/WaitObject.h"

namespace vh {

inline constexpr const char* kLoadXmlError = "loadXml error:";

class ConfigManager : public Singleton<ConfigManager>, public IManagerBase, public IRemoteConfig {
 public:
  enum class SourceType : int { Local = 0, Net = 1 };

  static constexpr int kMaxTries = 3;
  static constexpr int kFetchTimeoutSeconds = 3;
  static constexpr float kRetryDelaySeconds = 1.0f;

  engine::XmlDocument ConfigXmlDocument;

  void Initial() override {}
  void Release() override {}

  // The password of the cache, from start-up (the store password).
  void SetStorePassword(std::string password) { mStorePassword = std::move(password); }

  // Ends when the fetch has ended, with or without success.
  std::shared_ptr<engine::WaitObject> LoadXmlFromUrl(const std::string& url);
  // False (and nothing changed) when the content is not well-formed XML.
  bool LoadXml(const std::string& content);
  bool SaveXmlFile(const std::string& name);
  // False when the cache does not open or does not hold XML; the document then stays as it was.
  bool LoadXmlFile(const std::string& name);

  std::string GetString(const std::string& key, const std::string& defVal) const override;
  static std::string GetPlatformPrefix() { return ConfigXmlBuilder::GetCurrentPlatformString(); }
  std::string GetPlatformString(const std::string& key, const std::string& defVal) const override;
  int GetInt(const std::string& key, int defVal) const;
  int GetPlatformInt(const std::string& key, int defVal) const;

  bool LoadSuccess() const override { return mLoadSuccess; }
  void SetLoadSuccess(bool value) { mLoadSuccess = value; }
  SourceType LoadSourceType() const { return mLoadSourceType; }
  void SetLoadSourceType(SourceType value) { mLoadSourceType = value; }

 private:
  engine::Task Fetch(std::string url);
  bool Parse(const std::string& content, std::string& error);

  bool mLoadXmlFinished = false;
  bool mLoadSuccess = false;
  SourceType mLoadSourceType = SourceType::Local;
  std::string mStorePassword;
};

}  // namespace vh
