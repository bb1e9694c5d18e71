#pragma once
// The command line of the mirelot program: options and their parsing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLineOptions {
    bool headless = false;
    int frames = -1; // -1: not given
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    bool debugKeys = false;
    std::string replayFile; // a macro to play from the first frame
    std::string recordFile; // where the touches recorded in this run are written at quit
};

struct CommandLineResult {
    std::optional<CommandLineOptions> options; // set when the program should run
    int exitCode = 0;                          // otherwise: 0 for --help/--version, 2 for bad arguments
    std::string output;                        // help, version or error text to print
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args); // args without argv[0]
CommandLineResult ParseCommandLine(int argc, char** argv);

} // namespace app
