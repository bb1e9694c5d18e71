/*
 * Holds the screen size and dpi in one static state that callers set and a process reset returns
 * to its defaults; orientation is worked out from the size.
 */
#include "engine/core/Screen.h"

#include "engine/core/ProcessReset.h"

namespace engine {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}

ProcessResetRegistration reset{"Screen", [] {
                                   State() = ScreenState{};
                                   // sleepTimeout lives outside ScreenState, so it needs its own
                                   // line here.
                                   Screen::sleepTimeout = SleepTimeout::SystemSetting;
                               }};
} // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    // A minimised window reports 0 x 0; keep sizes usable as divisors.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}

float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

ScreenOrientation Screen::orientation() {
    // Derived on each call, so it follows SetResolution at once. A square screen counts as
    // landscape: 800 x 800 gives LandscapeLeft.
    return width() < height() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

} // namespace engine
