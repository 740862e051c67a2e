/*
 * Measures how loud the microphone is. VolumeInitial opens the recording and sizes the buffer,
 * GetMaxVolume is then polled for the level, and Release ends it; after that the level is 0 until
 * VolumeInitial succeeds again.
 */
#include "modes/volume/VolumeManager.h"

#include <algorithm>
#include <span>

#include "platform/audio/Microphone.h"

namespace vh {

void VolumeManager::VolumeInitial() {
  const std::vector<std::string> devices = engine::Microphone::devices();
  if (devices.empty()) return;
  // A smaller buffer would be read past its end.
  mVolumeData.assign(static_cast<std::size_t>(std::max(FlushSize, kPeakSamples)), 0.0f);
  mDevicename = devices.front();
  mRecord = engine::Microphone::Start(mDevicename, true, RecordDuation, RecordDuationSample);
}

float VolumeManager::GetMaxVolume() {
  // With the recording at sample 1000 the window starts at 873. Below 127 the start is negative
  // and the level is 0.
  const int position = engine::Microphone::GetPosition(mDevicename) - (kPeakSamples - 1);
  if (position < 0 || mVolumeData.empty() || !mRecord) return 0.0f;
  // Only the first 128 samples are read: only they are cleared and copied.
  const std::span<float> window(mVolumeData.data(), kPeakSamples);
  std::fill(window.begin(), window.end(), 0.0f);
  if (!mRecord->GetData(window, position)) return 0.0f;
  float peak = 0.0f;
  // Squaring drops the sign: a sample of -0.5 counts as 0.25, before Factor is applied.
  for (int i = 0; i < kPeakSamples; ++i) peak = std::max(peak, mVolumeData[static_cast<std::size_t>(i)] * mVolumeData[static_cast<std::size_t>(i)]);
  return peak * Factor;
}

void VolumeManager::Release() {
  // The name outlives the recording, so the device is asked whether it still records.
  if (!mDevicename.empty() && engine::Microphone::IsRecording(mDevicename)) engine::Microphone::End(mDevicename);
  mVolumeData.clear();
  mRecord = nullptr;
}

}  // namespace vh
