#pragma once
// Lower-case hexadecimal text of bytes, two digits per byte in byte order.
#include <string>
#include <string_view>

namespace engine {

std::string HexText(std::string_view bytes);

}  // namespace engine
