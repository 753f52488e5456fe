// The local server's command line, on the program: help and bad arguments end at
// once with the usage instead of starting the server.
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the built server program through the shell and judges it by its exit status and by what it
// wrote to each output stream. RunServer makes the command line, waits for it and packs the
// results into an Outcome, which the cases then compare with the expected status and texts.
struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome RunServer(const std::string& args) {
    testing_support::TempDir dir{"vh-devserver-cli"};
    const auto out = dir / "out.txt", err = dir / "err.txt";
    // A server that starts anyway is stopped by the time-out and fails the case.
    const std::string cmd = "timeout 10 " + std::string(VH_DEVSERVER) + " " + args + " >" + out.string() +
                            " 2>" + err.string() + " </dev/null";
    // std::system gives a wait status, not the exit code. A run ended by the time-out exits with
    // 124, which matches neither the 0 nor the 2 the cases expect.
    const int raw = std::system(cmd.c_str());
    // A file that cannot be opened reads as an empty string.
    const auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    // WEXITSTATUS means something only after a normal exit, so any other end becomes -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(out), read(err)};
}

TEST(DevServerCommandLine, HelpPrintsTheUsageAndExitsZero) {
    const auto r = RunServer("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("usage: vh_devserver [--port N] [--fixtures DIR]"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("listening"), std::string::npos);
}

TEST(DevServerCommandLine, UnknownOrIncompleteArgumentsPrintTheUsageAndExitTwo) {
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--verbose", "unknown argument --verbose"},
        {"serve", "unknown argument serve"},
        {"--port", "--port needs a value"},
        {"--fixtures", "--fixtures needs a value"},
        {"--port 0 --fixtures", "--fixtures needs a value"},
        {"--port http", "--port needs a number"},
        {"--port 70000", "--port needs a number"},
        {"--port 8080x", "--port needs a number"},
        {"--enhance-seed", "--enhance-seed needs a value"},
        {"--enhance-seed -1", "--enhance-seed needs a whole number"},
        {"--enhance-seed 7x", "--enhance-seed needs a whole number"},
    };
    // The shell splits each row into words, so one row can hold several arguments: "--port 0
    // --fixtures" gets past the port and fails on the second option. 70000 is a number but lies
    // above 65535, the highest port.
    for (const auto& c : cases) {
        const auto r = RunServer(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find("usage: vh_devserver"), std::string::npos) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args << ": " << r.out;
    }
}

} // namespace
