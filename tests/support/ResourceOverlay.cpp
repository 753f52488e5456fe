/*
 * Copies the shipped folder, subfolders included, into the overlay's own temporary folder.
 */
#include "support/ResourceOverlay.h"

namespace testing_support {

ResourceOverlay::ResourceOverlay(const std::filesystem::path& shipped) {
    std::filesystem::copy(shipped, dir_.Path(), std::filesystem::copy_options::recursive);
}

} // namespace testing_support
