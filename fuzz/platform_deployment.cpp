// Feeds arbitrary text to the deployment settings reader through a file, as the
// client reads it. A text gives its text values or none; anything else is a fault.
#include "platform/DeploymentSettings.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/vh-fuzz-deployment-" + std::to_string(::getpid()) + ".json";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto settings = platform::DeploymentSettings::FromFile(path);
    (void)settings.Find("protocol_key");
    return 0;
}
