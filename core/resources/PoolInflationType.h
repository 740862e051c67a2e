#pragma once

namespace vh {

// How a pool grows when fewer than two instances are free: by one, or by as many as it has.
enum class PoolInflationType { INCREMENT = 0, DOUBLE = 1 };

}  // namespace vh
