#pragma once
// Game-server, download and file tests against a local test server. The test key, password,
// server address and download link are settings of the template that places the component.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

class Test1 : public engine::Component {
 public:
  engine::Ref<DynamicEventGameObject> Login;
  engine::Ref<DynamicEventGameObject> LoadVer;
  engine::Ref<engine::Text> text;
  std::string TestKey;
  std::string TestPassword;
  std::string ServerAddress;
  std::string DownloadLink;
  std::string cookie;

  void Start() override;
  void Update() override;

  void Login_Click();
  void LoadVer_Click();
  void Login_Click22();
  void Login_Click1();
  void LoadVer_Click1();

  static constexpr const char* kPlainFile = "test1_plain.txt";
  static constexpr const char* kEncryptFile = "test1_encrypt.txt";
  static constexpr const char* kDownloadFile = "test1_download.bin";
};

}  // namespace vh
