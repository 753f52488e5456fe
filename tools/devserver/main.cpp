// vh_devserver [--port N] [--fixtures DIR]: serves the client's protocol on
// 127.0.0.1 until interrupted. Port 0 (the default) picks a free port.
#include "DevServer.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}
} // namespace

int main(int argc, char** argv) {
    devserver::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--port")
            options.port = std::atoi(argv[i + 1]);
        else if (arg == "--fixtures")
            options.fixtures = argv[i + 1];
        else {
            std::cerr << "usage: vh_devserver [--port N] [--fixtures DIR]\n";
            return 2;
        }
    }
    devserver::DevServer server(options);
    if (!server.Start()) {
        std::cerr << "cannot bind 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::cout << "listening on " << server.BaseUrl() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    sigset_t none;
    sigemptyset(&none);
    while (!g_stop)
        sigsuspend(&none);
    server.Stop();
    return 0;
}
