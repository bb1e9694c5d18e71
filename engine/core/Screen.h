#pragma once
// The size and density of the game's drawing surface. The window backend reports resizes through
// SetResolution; headless runs keep the default portrait size.
#include "engine/core/ScreenOrientation.h"
#include "engine/core/SleepTimeout.h"

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 160.0f;

    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi();
    static void SetDpi(float dpi);
    // Portrait when taller than wide, else landscape.
    static ScreenOrientation orientation();

    // Seconds of inactivity before the display may sleep, or a SleepTimeout value.
    static inline int sleepTimeout = SleepTimeout::SystemSetting;
};

} // namespace engine
