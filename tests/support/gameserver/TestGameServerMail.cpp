// The test server's mailbox routes.
#include <algorithm>
#include <ctime>

#include "tests/support/gameserver/TestGameServer.h"

namespace vhtest {

void TestGameServer::AddMail(const std::string& account, nlohmann::json mail) {
  std::lock_guard lock(mMutex);
  mMails[account].push_back(std::move(mail));
}

std::vector<nlohmann::json> TestGameServer::Mails(const std::string& account) const {
  std::lock_guard lock(mMutex);
  auto found = mMails.find(account);
  // Returns a copy, so the test can read it without the lock while requests go on changing the
  // mailbox.
  return found == mMails.end() ? std::vector<nlohmann::json>{} : found->second;
}

bool TestGameServer::AnswerMail(const std::string& msgId, const std::string& account, const nlohmann::json& body,
                                nlohmann::json& reply) {
  // Handle holds the lock here. The lookup creates an empty mailbox for an unknown account, so the
  // branches below need no missing case.
  std::vector<nlohmann::json>& mails = mMails[account];
  if (msgId == "GetMailStateReq") {
    std::int64_t newest = 0;
    // A mail without createDate counts as 0, and so does an empty mailbox: dates 100, none and 250
    // answer 250.
    for (const nlohmann::json& mail : mails) newest = std::max(newest, mail.value("createDate", std::int64_t{0}));
    reply["lastMailDate"] = newest;
    return true;
  }
  if (msgId == "GetMailInfoReq") {
    reply["mail"] = mails;
    return true;
  }
  if (msgId == "ReceiveMailReq") {
    // Checked first because reading a missing key from a const JSON object is not allowed.
    if (!body.contains("id")) {
      reply["errorId"] = "NeedId";
      return true;
    }
    // Compares JSON values, so the number 7 matches a mail with id 7 but the text "7" does not. A
    // mail without an id is treated as id 0.
    auto mail = std::find_if(mails.begin(), mails.end(), [&](const nlohmann::json& m) { return m.value("id", 0u) == body["id"]; });
    if (mail == mails.end()) {
      reply["errorId"] = "NoExistMail";
    } else if (mail->value("receiveDate", std::int64_t{0}) != 0) {
      // Any receiveDate other than 0 means the mail was taken; a second claim is refused and the
      // first date stays.
      reply["errorId"] = "HasBeenReceived";
    } else {
      (*mail)["receiveDate"] = static_cast<std::int64_t>(std::time(nullptr));
    }
    return true;
  }
  return false;
}

}  // namespace vhtest
