#pragma once

namespace engine {

// Once stops at the end; Loop restarts; PingPong goes there and back once; PingPongLoop keeps
// going there and back.
enum class TweenStyle : int { Once = 0, Loop = 1, PingPong = 2, PingPongLoop = 3 };

}  // namespace engine
