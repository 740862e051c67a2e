#include "core/storage/XmlPersistentEncrypt.h"

#include <sstream>
#include <system_error>

#include "core/storage/EncryptUtility.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

namespace vh {

XmlPersistentEncrypt::XmlPersistentEncrypt(std::string_view fileName, std::string password)
    : mPassword(std::move(password)),
      mFilename(engine::Application::persistentDataPath() + "/" + std::string(fileName)) {
  Open();
}

void XmlPersistentEncrypt::Open() {
  std::error_code code;
  if (!std::filesystem::exists(mFilename, code)) {
    engine::files::WriteAtomic(mFilename, "");
    return;
  }
  std::optional<std::string> bytes = engine::files::ReadAll(mFilename);
  if (!bytes) return KeepAside("unreadable");
  if (bytes->empty()) return;
  std::string error;
  std::optional<XmlDictionary<std::string, std::string>> map = Decode(*bytes, mPassword, error);
  if (!map) return KeepAside(error);
  mPersistentMap = std::move(*map);
}

std::optional<XmlDictionary<std::string, std::string>> XmlPersistentEncrypt::Decode(std::string_view fileBytes,
                                                                                    std::string_view password,
                                                                                    std::string& error) {
  std::istringstream sealed{std::string(fileBytes)};
  std::ostringstream opened;
  EncryptUtility::Error result = EncryptUtility::SHA_Dencrypt(sealed, opened, password);
  if (result != EncryptUtility::Error::OK) {
    error = std::string(ErrorName(result));
    return std::nullopt;
  }
  return XmlDictionary<std::string, std::string>::FromXmlText(opened.view(), error);
}

void XmlPersistentEncrypt::KeepAside(const std::string& reason) {
  std::filesystem::path aside = mFilename;
  aside += kDamagedSuffix;
  std::error_code code;
  std::filesystem::rename(mFilename, aside, code);
  engine::Debug::LogError("Settings store " + mFilename.string() + " does not open (" + reason + "); " +
                          (code ? "could not keep it aside: " + code.message() : "kept as " + aside.string()) +
                          "; starting empty");
}

bool XmlPersistentEncrypt::FlushData() {
  std::istringstream plain(mPersistentMap.ToXmlText());
  std::ostringstream sealed;
  if (!EncryptUtility::SHA_Encrypt(plain, sealed, mPassword) || !engine::files::WriteAtomic(mFilename, sealed.view())) {
    engine::Debug::LogError("Settings store " + mFilename.string() + " not saved");
    return false;
  }
  return true;
}

std::optional<std::string> XmlPersistentEncrypt::LoadXml(const std::string& key) {
  auto found = mPersistentMap.find(key);
  if (found == mPersistentMap.end()) return std::nullopt;
  return found->second;
}

bool XmlPersistentEncrypt::SaveXml(const std::string& key, const std::string& xml) {
  mPersistentMap.insert_or_assign(key, xml);
  return FlushData();
}

std::int32_t XmlPersistentEncrypt::LoadDataInt(const std::string& key) {
  return LoadData<std::int32_t>(key).value_or(0);
}

float XmlPersistentEncrypt::LoadDataFloat(const std::string& key) { return LoadData<float>(key).value_or(0.0f); }

std::uint32_t XmlPersistentEncrypt::LoadDataUInt(const std::string& key) {
  return LoadData<std::uint32_t>(key).value_or(0u);
}

std::optional<std::string> XmlPersistentEncrypt::LoadDataString(const std::string& key) {
  return LoadData<std::string>(key);
}

bool XmlPersistentEncrypt::LoadDataBool(const std::string& key) { return LoadData<bool>(key).value_or(false); }

bool XmlPersistentEncrypt::RemoveData(const std::string& key) {
  mPersistentMap.erase(key);
  return FlushData();
}

bool XmlPersistentEncrypt::HasData(const std::string& key) { return mPersistentMap.contains(key); }

bool XmlPersistentEncrypt::Clear() {
  mPersistentMap.clear();
  return FlushData();
}

}  // namespace vh
