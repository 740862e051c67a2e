/*
 * Gives the configuration keys compile-time names, so a misspelt key in calling code fails to
 * compile instead of quietly reading as absent.
 */
#pragma once
// Names of the remote configuration's keys; each value is its own name.
namespace vh {

class ConfigValues {
 public:
  // The text, not the constant's name, is what a lookup compares with the XML element names;
  // changing a text needs the same change in the configuration file.
  static constexpr const char* Server = "Server";
  static constexpr const char* BackendResPath = "BackendResPath";
  static constexpr const char* SpringTipsUrl = "SpringTipsUrl";
  static constexpr const char* SpringTipsVer = "SpringTipsVer";
  static constexpr const char* UpdateInterval = "UpdateInterval";
  static constexpr const char* HasNewVersion = "HasNewVersion";
  static constexpr const char* UpdateUrl = "UpdateUrl";
  static constexpr const char* ForceUpdate = "ForceUpdate";
  static constexpr const char* Update = "Update";
  static constexpr const char* UseCompressMsg = "UseCompressMsg";
  static constexpr const char* YoutubeEvent = "YoutubeEvent";
  static constexpr const char* AnnouncementUrl = "AnnouncementUrl";
};

}  // namespace vh
