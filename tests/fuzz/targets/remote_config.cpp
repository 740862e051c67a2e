// The remote configuration: an XML document read by key, plain and per platform, as texts and
// numbers. A document that loads must print as XML that loads again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/config/ConfigManager.h"
#include "platform/data/XmlDocument.h"
#include "tests/fuzz/support/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vh::ConfigManager* config = vhfuzz::FuzzGame::Get().root()->AddComponent<vh::ConfigManager>();
  if (!config->LoadXml(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  engine::XmlElement root = config->ConfigXmlDocument.Root();
  for (const engine::XmlElement& element : root.Children()) {
    std::string key = element.Name();
    config->GetString(key, "default");
    config->GetInt(key, -1);
    if (key.starts_with(vh::ConfigManager::GetPlatformPrefix())) {
      key.erase(0, vh::ConfigManager::GetPlatformPrefix().size());
      config->GetPlatformString(key, "default");
      config->GetPlatformInt(key, -1);
    }
  }
  if (!engine::XmlDocument::Parse(config->ConfigXmlDocument.ToString()).Ok()) std::abort();
  return 0;
}
