#pragma once
// Where a test saves a screenshot: its temporary folder, under a name that carries the process id,
// so two runs of the suite sharing that folder never read each other's pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace rendertest {

inline std::string ShotPath(const std::string& name) {
  return testing::TempDir() + "/" + std::to_string(::getpid()) + "_" + name;
}

}  // namespace rendertest
