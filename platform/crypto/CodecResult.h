#pragma once
// Outcome of a compression codec run over streams.
#include <string_view>

namespace engine {

enum class CodecResult {
  Ok,
  DamagedInput,    // the compressed data does not decode
  TruncatedInput,  // the compressed data ends before its stream does
  StreamError,     // reading the source or writing the destination failed
  Failure,         // the codec could not be set up (out of memory, bad options)
};

std::string_view CodecResultName(CodecResult result);

}  // namespace engine
