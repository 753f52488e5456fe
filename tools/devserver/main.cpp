// vh_devserver [--port N] [--fixtures DIR] [--new-player] [--veteran] [--champion] [--hoarder]
// [--beginner] [--maintenance] [--outdated] [--enhance-seed N]: serves
// the client's protocol on 127.0.0.1 until interrupted. Port 0 (the default) picks a free port.
#include "DevServer.h"

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
// Of a type that a signal handler may write while the main loop reads it; volatile makes the loop
// read it afresh each time.
volatile std::sig_atomic_t g_stop = 0;
// Sets the flag and no more, since few functions may be called inside a signal handler; main does
// the actual stopping.
void OnSignal(int) {
    g_stop = 1;
}

constexpr const char* kUsage =
    "usage: vh_devserver [--port N] [--fixtures DIR] [--new-player] [--veteran] [--champion] [--hoarder]\n"
    "                    [--beginner] [--maintenance] [--outdated] [--enhance-seed N]\n"
    "  --port N        port on 127.0.0.1 (0, the default, picks a free one)\n"
    "  --fixtures DIR  folder of routes.json and account.json\n"
    "  --new-player    the account has no hero yet: the lobby asks for one\n"
    "  --veteran       the account of a player who reached the dungeons and the tower\n"
    "                  (veteran.json over account.json): the raid and tower roads win\n"
    "  --champion      the veteran at level 45 with the tower and the first three zones\n"
    "                  cleared, wearing every set piece a set skill asks for (champion.json\n"
    "                  over the veteran's)\n"
    "  --hoarder       the veteran with more boxes than its box storage holds (hoarder.json\n"
    "                  over the veteran's): a box on the field stays there when tapped\n"
    "  --beginner      a player early in the game: the hero below level 5, the skills, the\n"
    "                  companions and the guild still locked (beginner.json over the account)\n"
    "  --maintenance   the service is down for maintenance (maintenance.json over the\n"
    "                  account): the title shows the server's notice and the client quits\n"
    "  --outdated      the client's version is no longer served (outdated.json over the\n"
    "                  account): the title shows the server's notice, opens the store and quits\n"
    "  --enhance-seed N  seeds the rolls of the enhancement tries (1 by default): a seed\n"
    "                  gives the same successes, failures and destructions on every run\n";

/// A whole number of the type, all of the text.
template <typename T>
bool ReadWhole(const std::string& text, T& out) {
    // Parsed into a local first, so a failed read leaves the caller's default in out.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "80a" parses as 80 but stops at the "a". A number too
    // large for T comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

/// A port number 0..65535.
bool ReadPort(const std::string& text, int& port) {
    // Read as an int rather than a 16-bit type, so 70000 parses and is then refused by the range
    // test instead of by overflow.
    int value = 0;
    if (!ReadWhole(text, value) || value < 0 || value > 65535) return false;
    port = value;
    return true;
}
} // namespace

int main(int argc, char** argv) {
    devserver::Options options;
    // Steps over an option and its value together; flags correct the step below.
    for (int i = 1; i < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // A new flag needs a place both in this condition and in the chain below: one missing from
        // the chain would set new_player, its last branch.
        if (arg == "--new-player" || arg == "--veteran" || arg == "--champion" || arg == "--hoarder" ||
            arg == "--beginner" || arg == "--maintenance" || arg == "--outdated") {
            (arg == "--veteran"       ? options.veteran
             : arg == "--champion"    ? options.champion
             : arg == "--hoarder"     ? options.hoarder
             : arg == "--beginner"    ? options.beginner
             : arg == "--maintenance" ? options.maintenance
             : arg == "--outdated"    ? options.outdated
                                      : options.new_player) = true;
            // With the loop's step of 2 this moves on by one: a flag at index 1 sets i to 0, and
            // the next pass reads index 2.
            --i; // a flag without a value
            continue;
        }
        // The checks run in order, so argv[i + 1] is read only once it is known to exist. The two
        // number options are stored by their own checks as they succeed. A value is taken as it
        // stands: "--port --veteran" fails as a bad port and does not set the flag.
        std::string error;
        if (arg != "--port" && arg != "--fixtures" && arg != "--enhance-seed")
            error = "unknown argument " + arg;
        else if (i + 1 >= argc)
            error = arg + " needs a value";
        else if (arg == "--port" && !ReadPort(argv[i + 1], options.port))
            error = "--port needs a number from 0 to 65535";
        else if (arg == "--enhance-seed" && !ReadWhole(argv[i + 1], options.enhance_seed))
            error = "--enhance-seed needs a whole number of 0 or more";
        if (!error.empty()) {
            std::cerr << "vh_devserver: " << error << "\n" << kUsage;
            // Status 2 marks a bad command line, while 1 below means the server could not start.
            return 2;
        }
        if (arg == "--fixtures") options.fixtures = argv[i + 1];
    }
    // Built after the whole command line is read, so the order of the options does not matter and
    // a repeated one keeps its last value.
    devserver::DevServer server(options);
    if (!server.Start()) {
        std::cerr << "cannot bind 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    // std::endl flushes, so a script reading this through a pipe gets the address at once, before
    // the process starts to wait.
    std::cout << "listening on " << server.BaseUrl() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    sigset_t none;
    sigemptyset(&none);
    while (!g_stop)
        sigsuspend(&none);
    // Runs here on the main thread after the loop ends, not in the handler, where stopping a
    // server would not be allowed.
    server.Stop();
    return 0;
}
