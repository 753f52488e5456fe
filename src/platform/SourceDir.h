#pragma once
// Where the checked-out tree is: the root of the shipped configuration, assets and data
// sources the client and its tools read when no other location is set.

namespace platform {

/// The source tree's absolute path, fixed at build time (no trailing slash).
[[nodiscard]] const char* SourceDir();

} // namespace platform
