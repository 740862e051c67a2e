/*
 * Starts a program with fork and exec, then steers it through signals and waitpid. The wait that
 * reaps the child stores its code in mExit, and later calls answer from there, since the system
 * may reuse a reaped pid. After a failed start mPid stays -1, and Poll and Wait return -1.
 */
#include "tests/app/roadkill/GameProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vhtest {
namespace {

int ExitCodeOf(int status) { return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& args, const std::string& logFile) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  // Points into words, and is built before the fork so the child need not allocate.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (log < 0) return;
  mPid = ::fork();
  // A failed exec still counts as started and shows up as exit code 127.
  if (mPid == 0) {
    ::dup2(log, STDOUT_FILENO);
    ::dup2(log, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(log);
}

GameProcess::~GameProcess() {
  if (mPid > 0 && !mExit) Kill();
}

void GameProcess::Stop() {
  if (mPid <= 0 || mExit || mStopped) return;
  ::kill(mPid, SIGSTOP);
  int status = 0;
  pid_t reaped = -1;
  // WUNTRACED makes the wait return on a stop too; a child that ended first is reaped here
  // instead.
  do reaped = ::waitpid(mPid, &status, WUNTRACED);
  while (reaped < 0 && errno == EINTR);
  if (reaped == mPid && WIFSTOPPED(status))
    mStopped = true;
  else if (reaped == mPid)
    mExit = ExitCodeOf(status);
}

void GameProcess::Resume() {
  if (mPid <= 0 || mExit || !mStopped) return;
  ::kill(mPid, SIGCONT);
  mStopped = false;
}

void GameProcess::Kill() {
  if (mPid <= 0 || mExit) return;
  ::kill(mPid, SIGKILL);
  Wait();
}

std::optional<int> GameProcess::Poll() {
  if (mPid <= 0) return -1;
  if (mExit) return mExit;
  int status = 0;
  if (::waitpid(mPid, &status, WNOHANG) == mPid) mExit = ExitCodeOf(status);
  return mExit;
}

// Blocks for as long as the child stays stopped, so Resume comes first.
int GameProcess::Wait() {
  if (mPid <= 0) return -1;
  if (mExit) return *mExit;
  int status = 0;
  pid_t reaped = -1;
  do reaped = ::waitpid(mPid, &status, 0);
  while (reaped < 0 && errno == EINTR);
  if (reaped != mPid) status = -1;
  mExit = ExitCodeOf(status);
  return *mExit;
}

}  // namespace vhtest
