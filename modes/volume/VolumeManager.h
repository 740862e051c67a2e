#pragma once
// The microphone level: a looping recording on the first listed device, read as the largest
// square of the last 128 samples times Factor. No device, no recording: the level stays 0.
#include <memory>
#include <string>
#include <vector>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/audio/AudioClip.h"

namespace vh {

class VolumeManager : public Singleton<VolumeManager>, public IManagerBase {
 public:
  static constexpr int kPeakSamples = 128;

  int RecordDuation = 10;
  int RecordDuationSample = 44100;
  // Samples of the read buffer; never fewer than the 128 the level reads.
  int FlushSize = 256;
  float Factor = 1.0f;

  void Initial() override {}
  // Stops the recording and drops the buffer.
  void Release() override;
  // Starts (again) a looping recording on the first device.
  void VolumeInitial();
  // 0 before 128 samples, at the loop's wrap, without a buffer or device. Allocates nothing.
  float GetMaxVolume();

  const std::string& DeviceName() const { return mDevicename; }

 private:
  std::shared_ptr<engine::AudioClip> mRecord;
  std::string mDevicename;
  std::vector<float> mVolumeData;
};

}  // namespace vh
