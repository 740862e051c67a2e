#pragma once

namespace vh {

enum class OperatorType : int { Add = 1, Dec = 2 };

}  // namespace vh
