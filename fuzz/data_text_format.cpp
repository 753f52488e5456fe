// Feeds arbitrary patterns and arguments to the text formatter. The input is a
// pattern, a NUL, then argument bytes: each argument is one kind byte and eight
// value bytes (a date takes them as Unix seconds). Formatting never throws, and a
// date read back gives the seconds it came from; anything else is a fault.
#include "data/TextFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string_view pattern = input.substr(0, cut);
    std::string_view rest = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    std::vector<text::Arg> args;
    while (rest.size() >= 9 && args.size() < 8) {
        const auto kind = static_cast<unsigned char>(rest[0]);
        std::uint64_t bits = 0;
        std::memcpy(&bits, rest.data() + 1, sizeof bits);
        rest.remove_prefix(9);
        switch (kind % 6) {
        case 0:
            args.emplace_back(static_cast<std::int64_t>(bits));
            break;
        case 1:
            args.emplace_back(bits);
            break;
        case 2: {
            double d;
            std::memcpy(&d, &bits, sizeof d);
            args.emplace_back(d);
            break;
        }
        case 3: {
            float f;
            const auto low = static_cast<std::uint32_t>(bits);
            std::memcpy(&f, &low, sizeof f);
            args.emplace_back(f);
            break;
        }
        case 4: {
            // Seconds within the years a 32-bit year holds.
            const auto seconds = static_cast<std::int64_t>(bits % 2'000'000'000'000'000ULL) -
                                 1'000'000'000'000'000LL;
            const auto t = text::DateTime::FromUnixSeconds(seconds);
            if (t.ToUnixSeconds() != seconds) std::abort();
            args.emplace_back(t);
            break;
        }
        default:
            args.emplace_back(std::string_view(rest.data() - 8, 8));
            break;
        }
    }
    (void)text::FormatList(pattern, args);
    for (const auto& arg : args)
        (void)text::FormatValue(arg, pattern);
    return 0;
}
