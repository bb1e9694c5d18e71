#pragma once
// How the screen is turned, numbered as the phone engine numbers it.
namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

} // namespace engine
