#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <filesystem>
#include <string_view>

namespace testing_support {

class TempDir {
public:
    explicit TempDir(std::string_view prefix = "vh-test");
    ~TempDir();
    TempDir(const TempDir&) = delete; // deleted on purpose: owns the folder
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    /// Writes a file below the folder, creating its parent folders.
    void Write(std::string_view relative, std::string_view contents) const;

private:
    std::filesystem::path path_;
};

} // namespace testing_support
