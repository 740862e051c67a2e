#pragma once
// Facts read from the host machine, used as the device's defaults.
#include <string>

#include "platform/device/Locale.h"

namespace engine::host {

// $XDG_DATA_HOME/VesperHollow, else ~/.local/share/VesperHollow, else a folder under /tmp.
std::string DataFolder();

// The folder "StreamingAssets" beside the running executable.
std::string StreamingFolder();

// The host name, or "localhost".
std::string HostName();

// The machine's product name as its firmware reports it, or "PC".
std::string DeviceModel();

// A stable id of this machine: a digest of /etc/machine-id (never the raw id, which is meant
// to stay private), else a random id kept in the data folder, else a random id for this run.
std::string DeviceIdentifier(const std::string& dataFolder);

// From LC_ALL, LC_MESSAGES or LANG, the first one set.
Locale SystemLocale();

}  // namespace engine::host
