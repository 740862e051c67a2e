/*
 * Puts a scripted fault in front of the real file operations. An override first calls Enter, which
 * records the step or refuses it once the process counts as dead, then Fails, which decides
 * whether that step goes wrong. The order matters, since Fails counts the entry Enter has just
 * added.
 */
#include "tests/support/FaultFileSystem.h"

#include <algorithm>
#include <cerrno>

namespace vhtest {

int FaultFileSystem::CreateTemp(const std::filesystem::path& path) {
  if (!Enter(FileStep::CreateTemp)) return -1;
  return Fails(FileStep::CreateTemp) ? -1 : PosixFileSystem::CreateTemp(path);
}

bool FaultFileSystem::Write(int handle, std::string_view data) {
  if (!Enter(FileStep::Write)) return false;
  const bool fails = Fails(FileStep::Write);
  if (stopInsideWrite || fails) {
    PosixFileSystem::Write(handle, data.substr(0, data.size() / 2));
    mDead = stopInsideWrite;
    // Replaces the EIO that Fails may have set, so a cut-off write reads as a full disk.
    errno = ENOSPC;
    return false;
  }
  return PosixFileSystem::Write(handle, data);
}

bool FaultFileSystem::FlushSync(int handle) {
  if (!Enter(FileStep::FlushSync)) return false;
  return !Fails(FileStep::FlushSync) && PosixFileSystem::FlushSync(handle);
}

bool FaultFileSystem::Close(int handle) {
  bool alive = Enter(FileStep::Close);
  // Runs even when dead or failing, so the real handle is released; only the reported result
  // changes.
  bool closed = PosixFileSystem::Close(handle);
  return alive && !Fails(FileStep::Close) && closed;
}

bool FaultFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!Enter(FileStep::Rename)) return false;
  return !Fails(FileStep::Rename) && PosixFileSystem::Rename(from, to);
}

void FaultFileSystem::SyncFolder(const std::filesystem::path& folder) {
  if (Enter(FileStep::SyncFolder)) PosixFileSystem::SyncFolder(folder);
}

void FaultFileSystem::Remove(const std::filesystem::path& path) {
  if (!mDead) PosixFileSystem::Remove(path);
}

bool FaultFileSystem::Enter(FileStep step) {
  if (mDead) return false;
  // With a limit of 2, two steps run and the third one kills the process.
  if (stopAfterSteps && steps.size() >= *stopAfterSteps) {
    mDead = true;
    return false;
  }
  steps.push_back(step);
  return true;
}

bool FaultFileSystem::Fails(FileStep step) {
  if (failingStep != step) return false;
  // The count includes the current step: with failFromOccurrence 2, the first gives 1 and passes,
  // the second gives 2 and fails.
  if (static_cast<std::size_t>(std::count(steps.begin(), steps.end(), step)) < failFromOccurrence) return false;
  if (failures && mFailed >= *failures) return false;
  ++mFailed;
  errno = EIO;
  return true;
}

ScopedFileSystem::ScopedFileSystem(std::shared_ptr<engine::files::IFileSystem> fileSystem) {
  engine::files::SetFileSystem(std::move(fileSystem));
}

ScopedFileSystem::~ScopedFileSystem() { engine::files::SetFileSystem(nullptr); }

}  // namespace vhtest
