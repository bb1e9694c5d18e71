#pragma once
// Sets the process up for one run of the game from its command line (data folder, preference
// store, seed, debug keys, clocks, quit) and tears it down so nothing written is lost.
#include "app/CommandLine.h"

namespace app {

class AppSession {
public:
    explicit AppSession(const CommandLineOptions& options);
    ~AppSession(); // flushes the preference store and ends every object
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    bool ok() const { return ok_; }
    // Runs the loaded scene for `frames` frames (-1: until quit), then ends the run as a closed
    // window does: the quit notices go out in one last frame, whatever stopped the loop.
    void Run(int frames);

private:
    bool ok_ = false;
};

} // namespace app
