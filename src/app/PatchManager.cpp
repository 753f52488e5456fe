/*
 * Brings the game data bundles onto the device and reads their text assets into memory, driven
 * step by step from OnUpdate. StartPatch requests the manifest, TakeManifest reads it, and
 * MakeDownloadList picks the bundles the cache lacks. If there are such bundles, the player is
 * asked and DownloadStep fetches them one by one after StartDownLoad. LoadRoutine then loads the
 * whole bundle list, one bundle per run, and Finish passes control to the title scene. Flags mark
 * the phases, and an error set by Fail stops them all.
 */
#include "app/PatchManager.h"

#include "app/AppLog.h"
#include "app/TitleScene.h"
#include "data/TextFormat.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Widget.h"
#include "net/bundle/AssetBundle.h"
#include "net/bundle/BundleCache.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

constexpr const char* kReadingText = "게임 데이터를 읽고 있습니다.";

} // namespace

PatchManager& PatchManager::Instance() {
    return engine::Engine::Current().Persistent<PatchManager>();
}

// Every platform other than the iPhone gets "Android". The result is used both as a folder and as
// the name of the manifest bundle.
std::string PatchManager::GetPlatformName() const {
    return GetEngine().GetApplication().Facts().platform == engine::RuntimePlatform::IPhonePlayer ? "iOS"
                                                                                                  : "Android";
}

void PatchManager::SetTitleScene(TitleScene* title) {
    m_TitleScene = title;
}

TitleScene* PatchManager::GetTitleScene() const {
    return m_TitleScene.Get();
}

void PatchManager::SetStatus(const std::string& text) {
    if (TitleScene* title = GetTitleScene()) title->SetUIMessage(text);
}

std::string PatchManager::BundleUrl(const std::string& name) const {
    // Needs the base address from StartPatch_second, which ends in a slash. For version 12 and a
    // bundle named a, the patch address is followed by 12/Android/a.
    return m_strAssetBundleBaseURL + GetPlatformName() + "/" + name;
}

const std::string& PatchManager::HashOf(const std::string& name) const {
    // The static empty string gives the returned reference something lasting to refer to when
    // there is no manifest or no hash.
    static const std::string none;
    const std::string* hash =
        m_AssetBundleManifest ? m_AssetBundleManifest->GetAssetBundleHash(name) : nullptr;
    return hash ? *hash : none;
}

void PatchManager::StartPatch() {
    // With a manifest already present the patch phases are skipped and the title scene goes
    // straight to its tables.
    if (!IsExistAssetBundleManifest()) {
        StartPatch_second();
        return;
    }
    if (TitleScene* title = GetTitleScene()) title->LoadTablesAndNotice();
}

void PatchManager::StartPatch_second() {
    auto& pd = *GX::pd;
    m_strAssetBundleBaseURL = pd.PATCH_URL() + std::to_string(pd.PATCH_VERSION()) + "/";
    const std::string platform = GetPlatformName();
    app::Progress("patch: fetches the manifest of version " + std::to_string(pd.PATCH_VERSION()));
    m_wwwManifest = net::BundleCache::Download(m_strAssetBundleBaseURL + platform + "/" + platform);
}

void PatchManager::StartDownLoad() {
    // Only sets a flag; the next OnUpdate that gets past the manifest phase starts the first
    // download.
    m_bDownLoadStartFlag = true;
}

void PatchManager::InitPatchManager() {
    if (m_Asset) m_Asset->Unload(false);
    m_Asset.reset();
    // Dropping the request also keeps OnUpdate out of the manifest phase. The parsed manifest is
    // kept, so HashOf still answers.
    m_wwwManifest.reset();
}

void PatchManager::Fail(const char* text, const std::string& error) {
    // From now on OnUpdate returns at its first check, so nothing is retried. The logs below are
    // written even when no title scene is there to show the popup.
    m_bIsError = true;
    if (TitleScene* title = GetTitleScene()) {
        if (auto* label = title->labelExitDesc.Get()) label->text = text;
        if (auto* popup = title->objPopExit.Get()) popup->SetActive(true);
    }
    platform::Log::Warning("patch http error - " + error);
    app::Progress("patch: failed, " + error);
    TitleConnection::Current().InsertClientLog("patch http error - " + error);
}

void PatchManager::SavePatchVersion() {
    auto& store = platform::SettingsStore::Current();
    // Called only once no listed bundle is left to download, so a broken-off download is not
    // recorded as the new version. The lobby refresh compares this number with the server's.
    store.SetInt("ParchVersion", GX::pd->PATCH_VERSION());
    store.Save();
}

void PatchManager::OnUpdate() {
    if (m_bIsError || m_bIsLoadFile) return;
    auto& cache = net::BundleCache::Current();
    if (!cache.ready()) return;
    platform::HttpClient::Instance().Poll();
    // Until the manifest is parsed, each update ends here, so no download or load can start
    // without the bundle list and its hashes.
    if (m_wwwManifest && !m_AssetBundleManifest) {
        m_wwwManifest->Poll();
        if (m_wwwManifest->isDone()) TakeManifest();
        return;
    }
    if (m_bDownLoadStartFlag) DownloadStep();
    // DownloadStep may have failed just now, so the flag is checked again before a load starts.
    if (m_bIsError) return;
    // loading_ lets one routine run at a time. Each run loads one bundle and clears it, and a
    // later update starts the next run.
    if (m_bLoadStartFlag && !loading_) StartRoutine(LoadRoutine());
}

void PatchManager::TakeManifest() {
    // The error is checked first, because the bundle is dereferenced below without a null check.
    if (!m_wwwManifest->error().empty()) {
        Fail(kExitText, m_wwwManifest->error());
        return;
    }
    m_Asset = m_wwwManifest->assetBundle();
    std::string why;
    auto manifest = net::BundleManifest::FromBundle(*m_Asset, &why);
    if (!manifest) {
        Fail(kExitText, why);
        return;
    }
    m_AssetBundleManifest = std::make_shared<net::BundleManifest>(std::move(*manifest));
    m_arrayAllAssetBundles = m_AssetBundleManifest->GetAllAssetBundles();
    MakeDownloadList();
}

void PatchManager::MakeDownloadList() {
    auto& cache = net::BundleCache::Current();
    m_listDownloadFileList.clear();
    for (const auto& name : m_arrayAllAssetBundles)
        if (!cache.IsVersionCached(BundleUrl(name), HashOf(name))) m_listDownloadFileList.push_back(name);
    // With everything cached the player is not asked: the version is saved and loading starts at
    // the next update.
    if (m_listDownloadFileList.empty()) {
        SavePatchVersion();
        if (TitleScene* title = GetTitleScene()) title->ConnectGameSserver();
        SetStatus(kReadingText);
        m_bLoadStartFlag = true;
        return;
    }
    const auto n = m_listDownloadFileList.size();
    app::Progress("patch: asks to download " + std::to_string(n));
    if (TitleScene* title = GetTitleScene()) {
        if (auto* label = title->lb_download.Get())
            label->text = text::Format("신규 다운로드 파일 {0}개\n다운로드 하시겠습니까?", n);
        // Nothing is downloaded until StartDownLoad is called.
        if (auto* question = title->objPopDownLoad.Get()) question->SetActive(true);
    }
}

void PatchManager::DownloadStep() {
    const int total = static_cast<int>(m_listDownloadFileList.size());
    // The start flag stays set after the last file, so this return is what ends the phase.
    if (m_nDownLoadIndex >= total) return;
    const std::string& name = m_listDownloadFileList[static_cast<std::size_t>(m_nDownLoadIndex)];
    if (!m_wwwCurrentDownload) {
        m_wwwCurrentDownload =
            net::BundleCache::Current().LoadFromCacheOrDownload(BundleUrl(name), HashOf(name));
    }
    m_wwwCurrentDownload->Poll();
    if (m_wwwCurrentDownload->isDone() && m_wwwCurrentDownload->error().empty()) {
        // The cache keeps the file; the download phase holds no bundle.
        if (const auto& bundle = m_wwwCurrentDownload->assetBundle()) bundle->Unload(true);
        m_wwwCurrentDownload.reset();
        // The index moves on only after a file arrived without error. With 3 files, finishing the
        // one at index 2 makes it 3, which saves the version and opens the load phase.
        if (++m_nDownLoadIndex >= total) {
            SavePatchVersion();
            SetStatus(kReadingText);
            m_bLoadStartFlag = true;
        }
        return;
    }
    if (!m_wwwCurrentDownload->error().empty()) Fail(kExitText, m_wwwCurrentDownload->error());
    // Progress is a fraction and the index starts at 0, so the first of 3 files at 0.5 reads as
    // 50% and 1/3.
    const std::string line = text::Format("Download File - {0}({1:0}%) {2}/{3}", name,
                                          static_cast<double>(m_wwwCurrentDownload->progress()) * 100.0,
                                          m_nDownLoadIndex + 1, total);
    SetStatus(line);
    app::Progress("patch: " + line);
}

engine::Routine PatchManager::LoadRoutine() {
    loading_ = true;
    const int total = static_cast<int>(m_arrayAllAssetBundles.size());
    // The index is advanced before use. With 3 bundles, the run that moves it to 3 loads nothing
    // and finishes instead.
    if (++m_nLoadFileIndex >= total) {
        Finish();
        co_return;
    }
    // Held as a copy because it is used again after the routine has been suspended.
    const std::string name = m_arrayAllAssetBundles[static_cast<std::size_t>(m_nLoadFileIndex)];
    m_wwwLoadFile = net::BundleCache::Current().LoadFromCacheOrDownload(BundleUrl(name), HashOf(name));
    co_await engine::WaitUntil([this] {
        m_wwwLoadFile->Poll();
        return m_wwwLoadFile->isDone();
    });
    if (!m_wwwLoadFile->error().empty()) {
        Fail(kLoadExitText, m_wwwLoadFile->error());
        co_return;
    }
    m_Asset = m_wwwLoadFile->assetBundle();
    auto& files = dicPatchDataFile();
    for (const std::string& assetName : m_Asset->GetAllAssetNames()) {
        co_await engine::NextFrame{}; // the asset's load
        const net::BundleAsset* asset = m_Asset->LoadAsset(assetName);
        // An asset that cannot be loaded is passed over without an error, and so is one that is
        // not text.
        if (!asset) continue;
        if (!asset->IsText()) {
            platform::Log::Message("patch: skips " + assetName + " of type " + asset->type);
            continue;
        }
        // Stored under the asset name alone, so the same name in a later bundle replaces the
        // earlier data.
        files[assetName] = asset->data;
        // A stored text asset takes four frames in all, counting the one before its load; a
        // skipped one takes only that first frame.
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        const std::string line =
            text::Format("Loding - {0} ({1}/{2})", assetName, m_nLoadFileIndex + 1, total);
        SetStatus(line);
        co_await engine::NextFrame{};
    }
    app::Progress(text::Format("patch: loaded {0} ({1}/{2})", name, m_nLoadFileIndex + 1, total));
    m_wwwLoadFile.reset();
    // Cleared last, since this is what allows OnUpdate to start the run for the next bundle.
    loading_ = false;
}

void PatchManager::Finish() {
    // Ends the work of OnUpdate for good; without it, the load flag, still set, would start
    // another run.
    m_bIsLoadFile = true;
    loading_ = false;
    app::Progress("patch: every bundle loaded");
    if (TitleScene* title = GetTitleScene()) {
        title->ConnectGameSserver();
        // Called only now, when the text assets of all the bundles have been stored.
        title->LoadTablesAndNotice();
    }
}
