#include "platform/device/Application.h"

#include <utility>

#include "platform/device/Device.h"

namespace engine {

std::string Application::persistentDataPath() { return Device::Current().mPersistentDataPath; }

void Application::SetPersistentDataPath(std::string path) { Device::Current().mPersistentDataPath = std::move(path); }

std::string Application::streamingAssetsPath() { return Device::Current().mStreamingAssetsPath; }

void Application::SetStreamingAssetsPath(std::string path) { Device::Current().mStreamingAssetsPath = std::move(path); }

}  // namespace engine
