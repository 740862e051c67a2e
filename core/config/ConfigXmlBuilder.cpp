/*
 * Builds a configuration document in memory and writes it out as a whole. The constructor creates
 * the root, the SetValue calls append key elements beneath it with their values as children, and
 * Save serialises the result through ToString. The file is not touched before Save.
 */
#include "core/config/ConfigXmlBuilder.h"

#include <string_view>

#include "platform/io/Files.h"

namespace vh {

namespace {
constexpr std::string_view kBareDeclaration = "<?xml version=\"1.0\"?>";
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
}  // namespace

ConfigXmlBuilder::ConfigXmlBuilder(std::string filename) : mFilename(std::move(filename)) {
  mDoc.CreateRoot(RootName);
}

// Setting "Server" with a, b, c, d gives one Server element whose children Default, iOS, Android
// and Standalone hold them in that order. An existing key is not looked up first, so set each key
// once.
engine::XmlElement ConfigXmlBuilder::SetValue(const std::string& key, const std::string& defVal,
                                              const std::string& iosVal, const std::string& androidVal,
                                              const std::string& standaloneVal) {
  engine::XmlElement element = mDoc.Root().AppendChild(key);
  AddValue(element, ValueType_Default, defVal);
  AddValue(element, ValueType_iOS, iosVal);
  AddValue(element, ValueType_Android, androidVal);
  AddValue(element, ValueType_Standalone, standaloneVal);
  return element;
}

// Writes the Default child alone; the returned element lets the caller add single platforms with
// AddValue.
engine::XmlElement ConfigXmlBuilder::SetValue(const std::string& key, const std::string& defVal) {
  engine::XmlElement element = mDoc.Root().AppendChild(key);
  AddValue(element, ValueType_Default, defVal);
  return element;
}

// The element is a handle: passed by value, it still adds to the document it came from.
void ConfigXmlBuilder::AddValue(engine::XmlElement parent, const std::string& valType, const std::string& val) {
  parent.AppendChild(valType).SetInnerText(val);
}

std::string ConfigXmlBuilder::ToString() const {
  std::string text = mDoc.ToString(true);
  // The serialiser's own declaration names no encoding.
  if (text.starts_with(kBareDeclaration)) text.replace(0, kBareDeclaration.size(), kDeclaration);
  return text;
}

bool ConfigXmlBuilder::Save() const { return engine::files::WriteAtomic(mFilename, ToString()); }

}  // namespace vh
