#pragma once
// A copy of the shipped resource folder with extra files laid over it, so a test can give
// the lobby the textures and templates the shipped assets lack. (A copy, not links: the
// resource reader refuses files that resolve outside its root.)

#include "support/TempDir.h"

#include <filesystem>
#include <string_view>

namespace testing_support {

class ResourceOverlay {
public:
    explicit ResourceOverlay(const std::filesystem::path& shipped);

    [[nodiscard]] const std::filesystem::path& Root() const { return dir_.Path(); }
    /// Adds a file below the root (a shipped file of that path is replaced).
    void Put(std::string_view relative, std::string_view contents) const { dir_.Write(relative, contents); }

private:
    TempDir dir_{"vh-overlay"};
};

} // namespace testing_support
