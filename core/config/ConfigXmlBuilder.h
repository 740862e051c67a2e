#pragma once
// Writes a configuration XML file whose keys hold one value per platform, in the layout the
// settings store's XML value readers understand.
#include <string>

#include "platform/data/XmlDocument.h"

namespace vh {

class ConfigXmlBuilder {
 public:
  static constexpr const char* ValueType_Default = "Default";
  static constexpr const char* ValueType_iOS = "iOS";
  static constexpr const char* ValueType_Android = "Android";
  static constexpr const char* ValueType_Standalone = "Standalone";
  // The key elements live under this document element.
  static constexpr const char* RootName = "Config";

  explicit ConfigXmlBuilder(std::string filename);

  engine::XmlElement SetValue(const std::string& key, const std::string& defVal, const std::string& iosVal,
                              const std::string& androidVal, const std::string& standaloneVal);
  engine::XmlElement SetValue(const std::string& key, const std::string& defVal);
  static void AddValue(engine::XmlElement parent, const std::string& valType, const std::string& val);
  // False (logged) when the file could not be written.
  bool Save() const;
  // The file's text: the declaration with version "1.0" and encoding "utf-8", then the keys.
  std::string ToString() const;

  // The child element that holds this build's value.
  static std::string GetCurrentPlatformString() { return ValueType_Android; }

 private:
  std::string mFilename;
  engine::XmlDocument mDoc;
};

}  // namespace vh
