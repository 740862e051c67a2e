#pragma once
// One mail as the game server sends it, and the rule by which its texts are shown.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class JsonData;
}

namespace vh {

struct AttachmentItem {
  std::uint32_t itemId = 0;
  // Read wide so that a count beyond the booking range can be refused.
  std::int64_t count = 0;
};

struct MailData {
  std::uint32_t id = 0;
  std::uint32_t sender = 0;
  std::uint32_t receiver = 0;
  std::string title;
  std::string content;
  std::int64_t createDate = 0;
  std::int64_t receiveDate = 0;
  // None when the server sent no list.
  std::optional<std::vector<AttachmentItem>> attachment;

  static MailData FromJson(const engine::JsonData& json);
  // The mails of a "mail" array, newest first.
  static std::vector<MailData> ListFromJson(const engine::JsonData& mails);

  bool HasUnclaimedAttachments() const { return receiveDate == 0 && attachment && !attachment->empty(); }
};

inline constexpr const char* kInvalidTextId = "Invalid TextId. /(ㄒoㄒ)/~~";

// A system mail's field that is a decimal number names a language entry; everything else is
// shown as sent.
std::string MailText(std::uint32_t sender, const std::string& field);

}  // namespace vh
