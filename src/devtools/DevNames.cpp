/*
 * Checks typed names and lists resource folders, with both public listings sharing one scan and
 * differing only in the function that keeps or drops an entry. The header has no such guard, so a
 * caller built without this macro compiles but fails to link.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/DevNames.h"

#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace devtools {

bool IsSafeName(std::string_view name) {
    // Needed because all_of is true for an empty range.
    if (name.empty()) return false;
    // Explicit ASCII ranges do not depend on the locale; bytes of accented or Korean letters fail.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

namespace {

template <class Keep>
std::vector<std::string> List(const engine::Resources& resources, std::string_view path, Keep keep) {
    std::vector<std::string> names;
    // A true result means the path was refused.
    if (engine::Resources::CheckPath(path)) return names; // refused path
    std::error_code ec;
    const std::filesystem::path folder = resources.Root() / std::filesystem::path(std::string(path));
    // With error codes a missing folder yields no names instead of throwing, and an error midway
    // keeps those already found.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (auto name = keep(*it)) names.push_back(*name);
    std::sort(names.begin(), names.end());
    // unique removes only neighbours, so the sort must come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace

std::vector<std::string> ListSubFolders(const engine::Resources& resources, std::string_view path) {
    return List(resources, path, [](const std::filesystem::directory_entry& e) -> std::optional<std::string> {
        std::error_code ec;
        if (!e.is_directory(ec)) return std::nullopt;
        return e.path().filename().string();
    });
}

std::vector<std::string> ListTemplates(const engine::Resources& resources, std::string_view path) {
    return List(resources, path, [](const std::filesystem::directory_entry& e) -> std::optional<std::string> {
        std::error_code ec;
        if (!e.is_regular_file(ec)) return std::nullopt;
        // Drops only the last extension: "a.b.json" gives "a.b", while "a.json" and "a.txt" both
        // give "a" and merge into one name.
        return e.path().stem().string();
    });
}

} // namespace devtools
#endif
