// Feeds arbitrary text to the player-script reader. A script either reads into
// actions or is refused with a ScriptError; anything else is a fault.
#include "client/ClientScript.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& action : client::ParseScript(text))
            (void)action.Describe();
    } catch (const client::ScriptError&) {
    }
    return 0;
}
