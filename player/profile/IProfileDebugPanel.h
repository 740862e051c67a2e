#pragma once
// The hidden panel the profile opens on the 22nd tap on the character. Only a build with the
// debug tools installs one (ServiceProvider); without it the taps open nothing.
namespace vh {

class IProfileDebugPanel {
 public:
  virtual ~IProfileDebugPanel() = default;
  virtual void Open() = 0;
};

}  // namespace vh
