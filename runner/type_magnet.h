#pragma once
// What a MagnetController pulls coins toward: the magnet model draws every coin around; the
// sneakers and the hoverboard only pick up the coins the runner passes over in its lane.
namespace rl {

enum class TypeMagnet { magnet = 0, sneaker = 1, hoverboard = 2 };

}  // namespace rl
