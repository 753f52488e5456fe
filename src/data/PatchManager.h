#pragma once
// The patch step. This build takes its table files from the built-in resources
// ("isPatch" off in the settings text), so the patcher is an interface: it exists,
// knows its title scene and holds the dictionary the table load would read from,
// but downloads nothing. A build with patching on is told so at the title.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TitleScene;

class PatchManager {
public:
    static PatchManager& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<PatchManager>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// Makes sure the patcher exists.
    static void Init() { Instance(); }
    void SetTitleScene(TitleScene* title) { m_TitleScene = title; }
    /// True once a bundle manifest is loaded: never, without downloads.
    [[nodiscard]] bool IsExistAssetBundleManifest() const { return false; }
    /// Starts the patch: a build without downloads cannot, and the title says so.
    void StartPatch_second();

    /// Raw bytes of every text asset of every downloaded bundle, by asset name
    /// (the file name without extension).
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> dicPatchDataFile;
    TitleScene* m_TitleScene = nullptr;

private:
    static std::unique_ptr<PatchManager>& Slot() {
        static std::unique_ptr<PatchManager> instance;
        return instance;
    }
};
