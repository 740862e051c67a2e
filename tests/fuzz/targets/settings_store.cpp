// The settings store's text once deciphered: the XML of a text-to-text map whose values are
// the XML of stored values. Every value is read as each stored type; a map that reads must
// write and read back to the same map.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/storage/XmlDictionary.h"
#include "core/storage/XmlValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Map = vh::XmlDictionary<std::string, std::string>;
  std::string error;
  std::optional<Map> map = Map::FromXmlText(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!map) return 0;
  for (const auto& [key, value] : *map) {
    vh::XmlValue<std::string>::FromXml(value);
    vh::XmlValue<std::int32_t>::FromXml(value);
    vh::XmlValue<std::uint32_t>::FromXml(value);
    vh::XmlValue<float>::FromXml(value);
    vh::XmlValue<bool>::FromXml(value);
  }
  std::optional<Map> again = Map::FromXmlText(map->ToXmlText(), error);
  if (!again || *again != *map) std::abort();
  return 0;
}
