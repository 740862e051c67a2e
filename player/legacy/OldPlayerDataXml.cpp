/*
 * Parses the legacy XML with pugixml and walks it by name into an OldPlayerData::PlayerData.
 * ReadOldPlayerData checks the markup and the root element, then ReadPlayer fetches the fields
 * through Attribute, Element and Map, and Map calls back into ReadScene, ReadKey or ReadInt for
 * its values. An absent field keeps its struct default, while one that is present but malformed
 * throws BadValue, which ends the reading and becomes the error text. The caller gets a finished
 * record or nothing, not a half-read one.
 */
#include "player/legacy/OldPlayerDataXml.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "core/storage/XmlText.h"
#include "platform/text/AsciiText.h"

namespace vh {
namespace {

using namespace OldPlayerData;

// A value that does not read: the first one found ends the reading.
struct BadValue {
  std::string what;
};

// pugixml returns an empty string, never null, for a missing value. The view points into the
// document's memory and is valid only while the document lives.
std::string_view Trimmed(const char* text) { return engine::text::Trim(std::string_view(text)); }

// The whole text must be consumed: "12" reads as 12, while "12a", an empty text, "-1" for an
// unsigned field or "4294967296" for a 32-bit one falls out of its branch and reaches the throw at
// the end. from_chars ignores the locale, so the decimal point is a dot everywhere.
template <class T>
T ReadNumber(std::string_view text, const std::string& name) {
  if constexpr (std::is_same_v<T, bool>) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (text == "INF") return std::numeric_limits<T>::infinity();
    if (text == "-INF") return -std::numeric_limits<T>::infinity();
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
  } else {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
  }
  throw BadValue{name + ": \"" + std::string(text) + "\" is not a value of its type"};
}

template <class T>
void Attribute(const pugi::xml_node& node, const char* name, T& out) {
  pugi::xml_attribute attribute = node.attribute(name);
  // An absent attribute leaves out untouched, so the default stands; an empty one is still read,
  // and throws.
  if (attribute) out = ReadNumber<T>(Trimmed(attribute.value()), name);
}

template <class T>
void Element(const pugi::xml_node& node, const char* name, T& out) {
  pugi::xml_node child = node.child(name);
  if (!child) return;
  // A string is taken untrimmed; other types are trimmed, so line breaks around a number do no
  // harm.
  if constexpr (std::is_same_v<T, std::string>) out = child.text().get();
  else out = ReadNumber<T>(Trimmed(child.text().get()), name);
}

// The one element inside a map's "Key" or "Value" holder.
pugi::xml_node Inner(const pugi::xml_node& holder, const char* what) {
  // Skips whitespace text and comments between the tags. A missing holder is a null node without
  // children, so it ends in the same throw.
  for (pugi::xml_node child = holder.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) return child;
  throw BadValue{std::string("a map entry has no ") + what};
}

template <class K, class V, class ReadValue>
void Map(const pugi::xml_node& node, const char* name, std::map<K, V>& out, ReadValue readValue) {
  pugi::xml_node collection = node.child(name);
  if (!collection) return;
  for (pugi::xml_node item = collection.child("Item"); item; item = item.next_sibling("Item")) {
    pugi::xml_node key = Inner(item.child("Key"), "key");
    pugi::xml_node value = Inner(item.child("Value"), "value");
    K readKey;
    if constexpr (std::is_same_v<K, std::string>) readKey = key.text().get();
    else readKey = ReadNumber<K>(Trimmed(key.text().get()), std::string(name) + " key");
    // emplace does not overwrite, so a false second means the key was already there; the record is
    // refused rather than one of the two entries picked.
    if (!out.emplace(std::move(readKey), readValue(value)).second) throw BadValue{std::string(name) + ": a key repeats"};
  }
}

KeyData ReadKey(const pugi::xml_node& node) {
  KeyData key;
  Element(node, "BeFound", key.BeFound);
  Element(node, "FoundTime", key.FoundTime);
  Element(node, "Hint", key.Hint);
  return key;
}

// Fields that the conversion does not copy, such as MinTime, are still read, so a bad value in one
// of them also fails the record.
SceneData ReadScene(const pugi::xml_node& node) {
  SceneData scene;
  Element(node, "SceneResName", scene.SceneResName);
  Element(node, "SceneName", scene.SceneName);
  Map(node, "KeyState", scene.KeyState, ReadKey);
  Element(node, "DoubleGoldIndex", scene.DoubleGoldIndex);
  Element(node, "UnlockByGold", scene.UnlockByGold);
  Element(node, "LastFinishTime", scene.LastFinishTime);
  Element(node, "CanSkipNextCD", scene.CanSkipNextCD);
  Element(node, "MasterPoint", scene.MasterPoint);
  Element(node, "MoonLevel", scene.MoonLevel);
  Element(node, "Enter", scene.Enter);
  Element(node, "Success", scene.Success);
  Element(node, "MinTime", scene.MinTime);
  Element(node, "AverageTime", scene.AverageTime);
  Element(node, "TotalTime", scene.TotalTime);
  return scene;
}

// Gives Map the one-argument reader it needs for plain integer values.
std::int32_t ReadInt(const pugi::xml_node& node) { return ReadNumber<std::int32_t>(Trimmed(node.text().get()), "count"); }

PlayerData ReadPlayer(const pugi::xml_node& node) {
  PlayerData player;
  // Each name must be looked up in the form it was written: asking for an element as an attribute,
  // or the reverse, finds nothing and silently keeps the default.
  Attribute(node, "Gold", player.Gold);
  Attribute(node, "Stamina", player.Stamina);
  Attribute(node, "AdTicket", player.AdTicket);
  Attribute(node, "HintFindout", player.HintFindout);
  Map(node, "SceneDataCollection", player.SceneDataMap, ReadScene);
  Element(node, "AchievementPoint", player.AchievementPoint);
  if (pugi::xml_node shop = node.child("ShopData")) {
    Map(shop, "ShopItemCountCollection", player.ShopData.ShopItemCountMap, ReadInt);
    Element(shop, "WxShareSessionTime", player.ShopData.WxShareSessionTime);
    Element(shop, "WxShareTimelineTime", player.ShopData.WxShareTimelineTime);
  }
  Element(node, "LastSceneId", player.LastSceneId);
  Attribute(node, "LastLoginTime", player.LastLoginTime);
  Attribute(node, "LastLogoutTime", player.LastLogoutTime);
  Attribute(node, "WatchADForGoldCount", player.WatchADForGoldCount);
  Attribute(node, "LastStaminaUpdate", player.LastStaminaUpdate);
  Attribute(node, "ShowReviewDialog", player.ShowReviewDialog);
  Attribute(node, "InfiniteAdTicket", player.InfiniteAdTicket);
  Attribute(node, "InfiniteStamina", player.InfiniteStamina);
  Attribute(node, "DoubleGold", player.DoubleGold);
  Attribute(node, "UnlockAll", player.UnlockAll);
  Attribute(node, "LastAutoStaminaUpdate", player.LastAutoStaminaUpdate);
  Attribute(node, "NeedCheck18Pay", player.NeedCheck18Pay);
  return player;
}

}  // namespace

std::optional<OldPlayerData::PlayerData> ReadOldPlayerData(std::string_view xml, std::string& error) {
  pugi::xml_document document;
  // load_buffer parses its own copy, so the caller's text stays intact and can be kept aside.
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), xmltext::kParseOptions, pugi::encoding_utf8);
  if (!parsed) {
    error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    return std::nullopt;
  }
  pugi::xml_node root = document.document_element();
  if (!root || std::string_view(root.name()) != "PlayerData") {
    error = std::string("the root element is \"") + (root ? root.name() : "") + "\", not \"PlayerData\"";
    return std::nullopt;
  }
  try {
    return ReadPlayer(root);
  } catch (const BadValue& bad) {
    error = bad.what;
    return std::nullopt;
  }
}

}  // namespace vh
