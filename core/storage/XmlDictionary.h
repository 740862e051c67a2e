#pragma once
// A hash map that writes and reads itself as XML: one "Item" per entry holding "Key" and
// "Value", each with the entry's key or value in its own XML form (XmlValue).
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/storage/XmlText.h"
#include "core/storage/XmlValue.h"

namespace vh {

template <class K, class V>
class XmlDictionary : public std::unordered_map<K, V> {
 public:
  using std::unordered_map<K, V>::unordered_map;

  static constexpr const char* kRootName = "XmlDictionary";
  static constexpr const char* kItem = "Item";
  static constexpr const char* kKey = "Key";
  static constexpr const char* kValue = "Value";

  void WriteXml(pugi::xml_node root) const {
    for (const auto& [key, value] : *this) {
      pugi::xml_node item = root.append_child(kItem);
      AppendValue(item.append_child(kKey), XmlValue<K>::ToXml(key));
      AppendValue(item.append_child(kValue), XmlValue<V>::ToXml(value));
    }
  }

  // Reads the entries below root into this map. On a bad layout or a repeated key the map is
  // left empty and the reason is given in `error`.
  bool ReadXml(const pugi::xml_node& root, std::string& error) {
    this->clear();
    for (pugi::xml_node item = root.first_child(); item; item = item.next_sibling()) {
      if (item.type() != pugi::node_element) continue;
      std::optional<K> key;
      std::optional<V> value;
      if (std::string_view(item.name()) != kItem) {
        error = std::string("unexpected element ") + item.name();
      } else if (!(key = ReadValue<K>(item.child(kKey)))) {
        error = "unreadable key";
      } else if (!(value = ReadValue<V>(item.child(kValue)))) {
        error = "unreadable value";
      } else if (!this->emplace(std::move(*key), std::move(*value)).second) {
        error = "repeated key";
      } else {
        continue;
      }
      this->clear();
      return false;
    }
    return true;
  }

  std::string ToXmlText() const {
    pugi::xml_document document;
    WriteXml(document.append_child(kRootName));
    return xmltext::Print(document, true);
  }

  static std::optional<XmlDictionary> FromXmlText(std::string_view text, std::string& error) {
    std::optional<pugi::xml_document> document = xmltext::Parse(text);
    if (!document || !document->document_element()) {
      error = "bad markup";
      return std::nullopt;
    }
    XmlDictionary map;
    if (!map.ReadXml(document->document_element(), error)) return std::nullopt;
    return map;
  }

 private:
  static void AppendValue(pugi::xml_node holder, const std::string& xml) {
    holder.append_buffer(xml.data(), xml.size(), xmltext::kParseOptions, pugi::encoding_utf8);
  }

  template <class T>
  static std::optional<T> ReadValue(const pugi::xml_node& holder) {
    pugi::xml_node element = holder.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!element) return std::nullopt;
    return XmlValue<T>::FromXml(xmltext::Print(element, false));
  }
};

}  // namespace vh
