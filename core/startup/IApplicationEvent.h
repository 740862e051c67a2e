/*
 * Receiver interface for objects that are told when the application pauses or resumes.
 */
#pragma once

namespace vh {

class IApplicationEvent {
 public:
  virtual ~IApplicationEvent() = default;
  virtual void ApplicationPause() = 0;
  virtual void ApplicationResume() = 0;
};

}  // namespace vh
