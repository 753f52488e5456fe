// Feeds arbitrary text to the settings file reader. A text either reads into a
// store or is refused with a reason; anything else is a fault.
#include "platform/SettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto store = platform::SettingsStore::Parse(text, &why);
    if (!store && why.empty()) std::abort(); // a refusal always says why
    return 0;
}
