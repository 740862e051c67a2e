// Language tables: the input after its first byte is the table text (id -> {"Text": ...}) of
// a word language and a character language. It is read through the table manager, every
// id's text is asked for, and wrapped at a width taken from the first byte.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ITableSource.h"
#include "core/config/TableManager.h"
#include "platform/object/World.h"
#include "tests/fuzz/support/FuzzGame.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "ui/text/LanguageText.h"

namespace {

const std::vector<std::string> kLanguages = {"English", "ChineseSimplified"};

class OneTextSource final : public vh::ITableSource {
 public:
  explicit OneTextSource(std::string text) : mText(std::move(text)) {}
  void Open() override {}
  void Close() override {}
  std::vector<std::string> TableNames() override { return kLanguages; }
  std::optional<std::string_view> ReadTable(const std::string&) override { return mText; }

 private:
  std::string mText;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vhfuzz::FuzzInput input(data, size);
  int breakoff = static_cast<int>(input.TakeByte() % 40) - 2;
  engine::GameObject* holder = engine::GameObject::Create("Language", vhfuzz::FuzzGame::Get().root());
  auto* tables = holder->AddComponent<vh::TableManager>(std::make_unique<OneTextSource>(std::string(input.Rest())));
  tables->Initial();
  auto* language = holder->AddComponent<vh::LanguageText>();
  language->Symbol = ",.!?";
  for (const std::string& name : kLanguages) {
    language->changeLanguage(name);
    const engine::JsonData* table = tables->GetTable(name);
    if (!table || !table->IsObject()) continue;
    for (std::size_t i = 0; i < table->Count(); ++i) {
      const std::string& key = table->KeyAt(i);
      std::string text = language->GetOriginalText(key);
      language->Break(text, breakoff);
      language->GetText(static_cast<int>(i), true);
    }
  }
  engine::DestroyImmediate(holder);
  return 0;
}
