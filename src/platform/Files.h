#pragma once
// Small file helpers over POSIX: whole-file reads and crash-safe replacement.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whole contents of a regular file; empty optional when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The temporary file WriteFileAtomic writes before renaming it over `path`.
[[nodiscard]] std::filesystem::path TempPathFor(const std::filesystem::path& path);

/// Replaces `path` with `contents` so that a crash at any moment leaves either the
/// old or the new file, never a torn one: the data goes to TempPathFor(path) with
/// the given permission bits, is flushed to disk, then renamed over `path`.
/// Missing parent folders are created readable by the user only. Returns false
/// (and leaves `path` untouched) on any failure.
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents,
                                   unsigned mode = 0600);

/// The user's data folder for this application: $XDG_DATA_HOME/vhclient, else
/// $HOME/.local/share/vhclient, else ./.vhclient when neither is set.
[[nodiscard]] std::filesystem::path UserDataFolder();

} // namespace platform
