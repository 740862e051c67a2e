#pragma once
// The game binary run as a child process that the test can stop, resume and kill at will; its
// standard output and error go to a file.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vhtest {

class GameProcess {
 public:
  GameProcess(const std::string& program, const std::vector<std::string>& args, const std::string& logFile);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return mPid > 0; }
  // Returns once every thread of the child has stopped (the save writer's among them), so what
  // is on disk stays as it is while the test reads it.
  void Stop();
  void Resume();
  // SIGKILL, then reaps the child.
  void Kill();
  // The exit code once the child has ended by itself (-1 for a signal); nothing while it runs.
  std::optional<int> Poll();
  int Wait();

 private:
  pid_t mPid = -1;
  std::optional<int> mExit;
  bool mStopped = false;
};

}  // namespace vhtest
