#include "tests/support/play/PlayTables.h"

#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/GameSetting.h"
#include "core/config/ITableSource.h"
#include "core/config/TableManager.h"
#include "platform/object/GameObject.h"
#include "ui/text/LanguageText.h"

namespace vhtest {
namespace {

class MemoryTables final : public vh::ITableSource {
 public:
  explicit MemoryTables(std::map<std::string, std::string> tables) : mTables(std::move(tables)) {}
  void Open() override {}
  void Close() override {}
  std::vector<std::string> TableNames() override {
    std::vector<std::string> names;
    for (const auto& [name, text] : mTables) names.push_back(name);
    return names;
  }
  std::optional<std::string> ReadTable(const std::string& name) override {
    auto found = mTables.find(name);
    return found == mTables.end() ? std::nullopt : std::optional<std::string>(found->second);
  }

 private:
  std::map<std::string, std::string> mTables;
};

}  // namespace

void InstallPlayTables(engine::GameObject* host, const std::map<std::string, std::string>& settings,
                       const std::map<int, std::string>& texts) {
  nlohmann::ordered_json setting = nlohmann::ordered_json::object();
  for (const auto& [key, value] : settings) setting[key] = value;
  nlohmann::ordered_json english = nlohmann::ordered_json::object();
  for (const auto& [id, text] : texts) english[std::to_string(id)] = {{"Text", text}};
  std::map<std::string, std::string> tables{{"Table", nlohmann::ordered_json{{"Setting", setting}}.dump()},
                                            {"English", english.dump()}};
  auto* manager = host->AddComponent<vh::TableManager>(std::make_unique<MemoryTables>(std::move(tables)));
  manager->Initial();
  host->AddComponent<vh::GameSetting>()->Initial();
  host->AddComponent<vh::LanguageText>()->ChangeLanguage("English");
}

}  // namespace vhtest
