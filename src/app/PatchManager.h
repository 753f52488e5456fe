#pragma once
// The patch step's downloaded table files. The patch download itself is built by
// the start-up subsystem; the table load only reads `dicPatchDataFile`.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class PatchManager {
public:
    static PatchManager& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<PatchManager>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// Raw bytes of every text asset of every downloaded bundle, by asset name
    /// (the file name without extension).
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> dicPatchDataFile;

private:
    static std::unique_ptr<PatchManager>& Slot() {
        static std::unique_ptr<PatchManager> instance;
        return instance;
    }
};
