#pragma once
// Where an analytics event goes: bit flags, sent to the native side as one number.
namespace engine {

enum class MorvaleDataChannelType : int {
  ALL_NOINCLUDE_ADJUST = -1,
  FACEBOOK = 1,
  THINKINGGAME = 2,
  BI = 4,
  RUM = 8,
  ADJUST = 16,
};

constexpr MorvaleDataChannelType operator|(MorvaleDataChannelType a, MorvaleDataChannelType b) {
  return static_cast<MorvaleDataChannelType>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace engine
