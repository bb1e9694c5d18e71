#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>

namespace app {

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CLI::App cli{"Mirelot: raise axolotls in a research aquarium", "mirelot"};
    CommandLineOptions options;
    std::uint64_t seed = 0;
    cli.add_flag("--headless", options.headless, "Run without a window");
    auto* framesOption = cli.add_option("--frames", options.frames, "Run this many frames, then exit");
    auto* dataDirOption = cli.add_option("--data-dir", options.dataDir, "Folder for saves, preferences and caches");
    auto* seedOption = cli.add_option("--seed", seed, "Seed for the random generator");
    cli.add_flag("--debug-keys", options.debugKeys, "Enable the debug keys");
    cli.add_option("--replay", options.replayFile, "Play the replay macro in FILE from the first frame");
    cli.add_option("--record", options.recordFile, "Record the touches as a replay macro into FILE at quit");
    cli.set_version_flag("--version", std::string("mirelot ") + MIRELOT_VERSION);

    CommandLineResult result;
    // CLI11 parses a reversed vector (last argument first).
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        int code = cli.exit(e, out, err);
        result.output = out.str() + err.str();
        // Help and version are successes; every other failure is a usage error.
        result.exitCode = code == 0 ? 0 : 2;
        return result;
    }
    if (*framesOption && options.frames < 0) {
        result.output = "--frames: must be 0 or more, not " + std::to_string(options.frames) +
                        "\nRun with --help for more information.\n";
        result.exitCode = 2;
        return result;
    }
    // An empty folder would fall back to the player's own data folder: a script with an unset
    // variable must not run over a real save.
    if (*dataDirOption && options.dataDir.empty()) {
        result.output = "--data-dir: must name a folder, not be empty\nRun with --help for more information.\n";
        result.exitCode = 2;
        return result;
    }
    if (*seedOption) options.seed = seed;
    result.options = options;
    return result;
}

CommandLineResult ParseCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

} // namespace app
