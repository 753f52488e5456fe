#pragma once
// The table files of the patch step: every text asset of every downloaded bundle, by
// asset name (the table's name), kept for the whole process. The patcher
// (`PatchManager::dicPatchDataFile`) fills it; the table load reads it when patching is on.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace data {

using PatchDataFiles = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

/// The process-wide dictionary (tests clear it).
inline PatchDataFiles& PatchFiles() {
    static PatchDataFiles files;
    return files;
}

} // namespace data
