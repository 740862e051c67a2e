/*
 * Turns plain maps of settings and texts into JSON tables held in memory, then adds the managers
 * that serve them to the host object. The table manager goes first because the settings and the
 * language manager get their data through it.
 */
#include "tests/support/play/PlayTables.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/config/GameSetting.h"
#include "core/config/TableManager.h"
#include "platform/object/GameObject.h"
#include "tests/support/MemoryTableSource.h"
#include "ui/text/LanguageText.h"

namespace vhtest {

void InstallPlayTables(engine::GameObject* host, const std::map<std::string, std::string>& settings,
                       const std::map<int, std::string>& texts) {
  nlohmann::ordered_json setting = nlohmann::ordered_json::object();
  for (const auto& [key, value] : settings) setting[key] = value;
  nlohmann::ordered_json english = nlohmann::ordered_json::object();
  // Each text becomes a row keyed by its id: 12 with "Play" gives "12": {"Text": "Play"}.
  for (const auto& [id, text] : texts) english[std::to_string(id)] = {{"Text", text}};
  std::map<std::string, std::string> tables{{"Table", nlohmann::ordered_json{{"Setting", setting}}.dump()},
                                            {"English", english.dump()}};
  auto* manager = host->AddComponent<vh::TableManager>(std::make_unique<MemoryTableSource>(std::move(tables)));
  manager->Initial();
  host->AddComponent<vh::GameSetting>()->Initial();
  host->AddComponent<vh::LanguageText>()->ChangeLanguage("English");
}

}  // namespace vhtest
