#pragma once
// Facts read from the host machine, used as the device's defaults.
#include <string>

namespace engine::host {

// $XDG_DATA_HOME/VesperHollow, else ~/.local/share/VesperHollow, else a folder under /tmp.
std::string DataFolder();

// The folder "StreamingAssets" beside the running executable.
std::string StreamingFolder();

}  // namespace engine::host
