/*
 * Maps relative resource names to files under one root and reads them. CheckPath judges the text
 * alone, Locate then searches the disk and confirms where the result really lies, and both loaders
 * go through Locate, so they share its refusals. A bad path throws, while a missing file gives an
 * empty optional.
 */
#include "engine/Resources.h"

#include "platform/Files.h"
#include "platform/SourceDir.h"

#include <algorithm>

namespace engine {
namespace fs = std::filesystem;

namespace {

bool SafeChar(unsigned char c) {
    if (c >= 0x80) return true; // UTF-8 sequences: no byte of them means anything to the file system
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case ' ':
    case '_':
    case '-':
    case '.':
    case '(':
    case ')':
    case '+':
    case '/':
        return true;
    default:
        return false;
    }
}

// Compares whole path parts, not characters, so a root of /a/res does not contain /a/resources/x.
// Both paths must already be resolved, since ".." and links are not interpreted here.
bool Within(const fs::path& root, const fs::path& file) {
    const auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end();
}

} // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

fs::path Resources::DefaultRoot() {
    return fs::path(platform::SourceDir()) / "Assets" / "Resources";
}

std::optional<std::string> Resources::CheckPath(std::string_view path) {
    if (path.empty()) return "empty resource path";
    if (path.front() == '/') return "absolute resource path \"" + std::string(path) + "\"";
    for (unsigned char c : path)
        if (!SafeChar(c))
            return "resource path \"" + std::string(path) + "\" has a character outside the safe set";
    std::string_view rest = path;
    while (true) {
        const auto slash = rest.find('/');
        const auto part = rest.substr(0, slash);
        // Catches "a//b" and also a trailing slash: after "a/" the remaining text is empty and the
        // loop runs once more.
        if (part.empty()) return "resource path \"" + std::string(path) + "\" has an empty part";
        // Only the exact names are refused; a part such as "..a" passes.
        if (part == "." || part == "..")
            return "resource path \"" + std::string(path) + "\" leaves its folder";
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::Locate(std::string_view path) const {
    if (auto problem = CheckPath(path)) throw ResourcePathError(*problem);
    std::error_code ec;
    fs::path file = root_ / fs::path(std::string(path));
    if (!fs::is_regular_file(file, ec)) {
        // A name without its extension: the first file (in name order) whose stem matches.
        const fs::path folder = file.parent_path();
        // The full last part, not its stem, so "a.b" can find "a.b.txt", whose stem is "a.b".
        const std::string stem = file.filename().string();
        std::optional<fs::path> best;
        // The error_code overloads end the search instead of throwing, so a missing folder reads
        // as a missing resource.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& candidate = it->path();
            if (candidate.stem() != stem || !candidate.has_extension() || !it->is_regular_file(ec)) continue;
            // Directory order is unspecified; keeping the smallest name makes the choice
            // repeatable: icon.png wins over icon.txt.
            if (!best || candidate.filename() < best->filename()) best = candidate;
        }
        if (!best) return std::nullopt;
        file = *best;
    }
    const fs::path real = fs::weakly_canonical(file, ec);
    // The root is resolved too, because it may itself be reached through a link and would then not
    // match the resolved file.
    const fs::path realRoot = fs::weakly_canonical(root_, ec);
    if (ec || !Within(realRoot, real))
        throw ResourcePathError("resource path \"" + std::string(path) +
                                "\" resolves outside the resource folder");
    return real;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) const {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    return platform::ReadFile(*file);
}

} // namespace engine
