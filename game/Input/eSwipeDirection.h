#pragma once
// The direction of a swipe; the four-way events use the even values only.
namespace game {

enum class eSwipeDirection {
    Up = 0,
    UpRight = 1,
    Right = 2,
    RightDown = 3,
    Down = 4,
    DownLeft = 5,
    Left = 6,
    LeftUp = 7
};

} // namespace game
