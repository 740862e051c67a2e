/*
 * Turns the server's mail JSON into MailData and resolves mail texts for display. Missing or
 * mistyped fields become 0 or empty text, so one bad field does not lose the mail. The list comes
 * out newest first, which MailBox relies on.
 */
#include "player/mail/MailData.h"

#include <algorithm>
#include <charconv>

#include "platform/data/JsonData.h"
#include "ui/text/LanguageText.h"

namespace vh {
namespace {

std::int64_t Long(const engine::JsonData& json, const char* key) {
  const engine::JsonData* value = json.Find(key);
  return value && value->IsInteger() ? value->GetLong() : 0;
}

std::string Text(const engine::JsonData& json, const char* key) {
  const engine::JsonData* value = json.Find(key);
  return value && value->IsString() ? value->GetString() : std::string();
}

// The whole text has to be a number that fits long long: "1131" and "-5" pass, "12a" and "+5" do
// not.
bool IsDecimal(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

MailData MailData::FromJson(const engine::JsonData& json) {
  MailData mail;
  if (!json.IsObject()) return mail;
  mail.id = static_cast<std::uint32_t>(Long(json, "id"));
  mail.sender = static_cast<std::uint32_t>(Long(json, "sender"));
  mail.receiver = static_cast<std::uint32_t>(Long(json, "receiver"));
  mail.title = Text(json, "title");
  mail.content = Text(json, "content");
  mail.createDate = Long(json, "createDate");
  mail.receiveDate = Long(json, "receiveDate");
  if (const engine::JsonData* list = json.Find("attachment"); list && list->IsArray()) {
    // An empty array gives an empty list, while no array leaves the optional unset.
    mail.attachment.emplace();
    for (std::size_t i = 0; i < list->Count(); ++i) {
      const engine::JsonData& entry = list->At(i);
      mail.attachment->push_back({static_cast<std::uint32_t>(Long(entry, "itemId")), Long(entry, "count")});
    }
  }
  return mail;
}

std::vector<MailData> MailData::ListFromJson(const engine::JsonData& mails) {
  std::vector<MailData> list;
  if (mails.IsArray())
    for (std::size_t i = 0; i < mails.Count(); ++i) list.push_back(FromJson(mails.At(i)));
  // Stable, so mails with equal dates keep the server's order.
  std::stable_sort(list.begin(), list.end(), [](const MailData& a, const MailData& b) { return a.createDate > b.createDate; });
  return list;
}

// Only a numeric field from sender 0 is looked up: "1131" from sender 7 is returned as it stands,
// from sender 0 it becomes the text with that id, or kInvalidTextId when that text is empty.
std::string MailText(std::uint32_t sender, const std::string& field) {
  if (sender != 0 || !IsDecimal(field)) return field;
  const LanguageText* texts = LanguageText::GetSingleton();
  const std::string text = texts ? texts->GetOriginalText(field) : std::string();
  return text.empty() ? kInvalidTextId : text;
}

}  // namespace vh
