#pragma once

namespace Engine::Tween {

// How a looping tween starts its next loop: from the start again, or running back the way it came.
enum class LoopType { Restart, Yoyo };

}  // namespace Engine::Tween
