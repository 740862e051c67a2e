/*
 * Names three result codes as 64-bit integers, wide enough for 4294967295, which a signed 32-bit
 * integer cannot hold.
 */
#pragma once
#include <cstdint>

namespace vh::GameConstError {

inline constexpr std::int64_t OK = 0;
inline constexpr std::int64_t UserCancel = 1;
inline constexpr std::int64_t UnknownError = 4294967295LL;

}  // namespace vh::GameConstError
