#pragma once
// A private virtual X display for window tests: Xvfb on a display number it picks itself, DISPLAY pointed
// at it and SDL told to use X11. Nothing is started when Xvfb is not installed.
#include <string>

namespace rendertest {

class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool running() const { return mPid > 0; }
  // Why there is no display, when there is none.
  const std::string& failure() const { return mFailure; }

 private:
  // The number the server writes once it listens, or -1.
  static int ReadDisplayNumber(int fd);

  int mPid = -1;
  std::string mFailure;
};

}  // namespace rendertest
