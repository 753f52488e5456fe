#pragma once
// The patch step of the title, for a build whose table files come from downloaded asset
// bundles ("isPatch"): the manifest of the announced patch version, the question about
// the bundles the cache lacks, their downloads one at a time, then every bundle's text
// assets loaded into the table files the table load reads. A persistent component: a
// return to the title in the same run finds the manifest loaded and goes straight on.

#include "data/PatchDataFiles.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

class TitleScene;

namespace net {
class AssetBundle;
class BundleDownload;
class BundleManifest;
} // namespace net

class PatchManager : public engine::Component {
public:
    /// The engine's patcher, made on first use as the object "PatchManager" and kept across loads.
    static PatchManager& Instance();
    /// Makes sure the patcher exists.
    static void Init() { Instance(); }
    /// The table files every loaded bundle gave (the process-wide dictionary).
    static data::PatchDataFiles& dicPatchDataFile() { return data::PatchFiles(); }
    /// "Android", or "iOS" on an iPhone.
    [[nodiscard]] std::string GetPlatformName() const;

    void SetTitleScene(TitleScene* title);
    [[nodiscard]] TitleScene* GetTitleScene() const;
    [[nodiscard]] bool IsExistAssetBundleManifest() const { return m_AssetBundleManifest != nullptr; }
    /// Fetches the manifest of the announced patch version and works out what to download.
    void StartPatch_second();
    /// With a manifest loaded: the tables and the server notice at once; else as `StartPatch_second`.
    void StartPatch();
    /// The question's yes: the downloads may run.
    void StartDownLoad();
    /// Releases the manifest bundle and its download.
    void InitPatchManager();
    void ExitDownload() {}

    std::string m_strAssetBundleBaseURL;
    std::shared_ptr<net::BundleDownload> m_wwwManifest;
    std::shared_ptr<net::AssetBundle> m_Asset;
    std::shared_ptr<net::BundleManifest> m_AssetBundleManifest;
    std::vector<std::string> m_arrayAllAssetBundles;
    std::vector<std::string> m_listDownloadFileList;
    int m_nDownLoadIndex = 0;
    std::shared_ptr<net::BundleDownload> m_wwwCurrentDownload;
    int m_nLoadFileIndex = -1;
    std::shared_ptr<net::BundleDownload> m_wwwLoadFile;
    bool m_bIsError = false;
    bool m_bDownLoadStartFlag = false;
    bool m_bLoadStartFlag = false;
    bool m_bIsLoadFile = false;
    engine::Handle<TitleScene> m_TitleScene;

    static constexpr const char* kExitText =
        "인터넷이 불안정하여 패치를 받을 수 없습니다.\n 게임을 종료 합니다.";
    static constexpr const char* kLoadExitText =
        "인터넷이 불안정하여\n패치를 받을 수 없습니다.\n게임을 종료 합니다.";

private:
    void OnUpdate() override;
    /// The manifest download has ended: the manifest taken, or the error path.
    void TakeManifest();
    void MakeDownloadList();
    void DownloadStep();
    /// Loads the next bundle's text assets, one run per bundle.
    engine::Routine LoadRoutine();
    /// The end: the title connects, the tables load and the server notice is asked.
    void Finish();
    /// Stops everything: the exit popup with `text` and one client log line.
    void Fail(const char* text, const std::string& error);
    void SavePatchVersion();
    void SetStatus(const std::string& text);
    [[nodiscard]] std::string BundleUrl(const std::string& name) const;
    [[nodiscard]] const std::string& HashOf(const std::string& name) const;

    bool loading_ = false; ///< a load routine runs
};
