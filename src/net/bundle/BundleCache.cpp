/*
 * Loads asset bundles from a folder on disk or over HTTP, and keeps verified downloads as
 * folder/name/hash. A load is returned at once: one that is refused or served from disk is already
 * done, while one with a request needs Poll until it is done. Bytes from either source go through
 * Take, which checks the hash, parses them and stores a new download, or ends in Fail. Current
 * makes the process-wide cache on demand, and SetFolder discards it.
 */
#include "net/bundle/BundleCache.h"

#include "net/bundle/AssetBundle.h"
#include "platform/Files.h"

#include <algorithm>
#include <system_error>

namespace net {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<BundleCache>& Slot() {
    static std::unique_ptr<BundleCache> cache;
    return cache;
}

fs::path& ChosenFolder() {
    static fs::path folder;
    return folder;
}

} // namespace

// ---- one load --------------------------------------------------------------------------------

float BundleDownload::progress() const {
    if (done_ && error_.empty()) return 1.0f;
    // Live counters are used while the request exists, the copies saved by Poll afterwards. 300 of
    // 1200 bytes gives 0.25; an unannounced length gives 0 until the load succeeds.
    const std::uint64_t received = request_ ? request_->receivedBytes : received_;
    const std::uint64_t announced = request_ ? request_->announcedBytes : announced_;
    if (announced == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(received) / static_cast<float>(announced));
}

void BundleDownload::Fail(std::string error) {
    error_ = std::move(error);
    bundle_.reset();
    done_ = true;
}

void BundleDownload::Take(std::string bytes) {
    if (!hash_.empty() && BundleManifest::HashOf(bytes) != hash_) {
        Fail("hash mismatch " + name_);
        return;
    }
    std::string why;
    auto bundle = AssetBundle::Parse(bytes, &why);
    if (!bundle) {
        Fail(why + " " + name_);
        return;
    }
    // Reached only after the hash and the parse succeeded, so a bundle that cannot be read is not
    // stored. Errors from making the folder are ignored, because the write that follows fails in
    // that case.
    if (!cacheFile_.empty() && !fromCache_) {
        std::error_code ec;
        fs::create_directories(cacheFile_.parent_path(), ec);
        fs::permissions(cacheFile_.parent_path(), fs::perms::owner_all, ec);
        if (!platform::WriteFileAtomic(cacheFile_, bytes)) {
            Fail("cannot write the cache file of " + name_);
            return;
        }
    }
    bundle_ = std::move(bundle);
    done_ = true;
}

void BundleDownload::Poll() {
    if (done_ || !request_ || !request_->done) return;
    const auto& r = *request_;
    // Saved because request_ is released at the end, and progress still needs the counts after a
    // failure.
    received_ = r.receivedBytes;
    announced_ = r.announcedBytes;
    if (r.error) {
        Fail(r.errorText.empty() ? "the download failed" : r.errorText);
    } else if (r.status != 200) {
        Fail("status " + std::to_string(r.status) + " " + name_);
    } else if (r.announcedBytes != 0 && r.receivedBytes != r.announcedBytes) {
        // With 1000 bytes announced and 800 received the load fails here, even at status 200; an
        // announced length of 0 skips the test.
        Fail("short body " + name_);
    } else {
        Take(r.text);
    }
    // Released last, since r refers to the request and Take reads its text.
    request_.reset();
}

// ---- the cache ---------------------------------------------------------------------------------

BundleCache& BundleCache::Current() {
    auto& slot = Slot();
    if (!slot) {
        fs::path folder = ChosenFolder();
        if (folder.empty()) folder = platform::UserDataFolder() / "AssetBundles";
        slot.reset(new BundleCache(std::move(folder)));
    }
    return *slot;
}

bool BundleCache::HoldsNoBundle() const {
    std::error_code ec;
    // A missing or unreadable folder gives an empty iteration and so counts as holding no bundle.
    // Loose files are ignored, because a bundle lies in a subfolder bearing its name.
    for (const auto& entry : fs::directory_iterator(folder_, ec))
        if (entry.is_directory(ec)) return false;
    return true;
}

void BundleCache::SetFolder(fs::path folder) {
    ChosenFolder() = std::move(folder);
    // References obtained from Current before this call dangle; the next Current builds a cache on
    // the new folder.
    Slot().reset();
}

bool BundleCache::ready() {
    std::error_code ec;
    // Tested first because create_directories returns false for a folder that already exists,
    // which would read as a failure.
    if (fs::is_directory(folder_, ec)) return true;
    if (!fs::create_directories(folder_, ec)) return false;
    fs::permissions(folder_, fs::perms::owner_all, ec);
    return true;
}

std::string BundleCache::NameOf(std::string_view url) {
    // The query goes first, as a slash inside it would mislead rfind. "v3/ui.bundle?x=a/b" becomes
    // "v3/ui.bundle", then "ui.bundle". A trailing slash gives an empty name, which FileOf
    // refuses.
    const auto cut = url.find_first_of("?#");
    url = url.substr(0, cut);
    const auto slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

fs::path BundleCache::FileOf(std::string_view name, std::string_view hash) const {
    if (!BundleManifest::IsPlainName(name) || !BundleManifest::IsHash(hash)) return {};
    std::string lower(hash);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return folder_ / std::string(name) / lower;
}

bool BundleCache::IsVersionCached(std::string_view url, std::string_view hash) const {
    const fs::path file = FileOf(NameOf(url), hash);
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}

std::shared_ptr<BundleDownload> BundleCache::LoadFromCacheOrDownload(const std::string& url,
                                                                     const std::string& hash) {
    auto load = std::make_shared<BundleDownload>();
    load->name_ = NameOf(url);
    load->cacheFile_ = FileOf(load->name_, hash);
    if (load->cacheFile_.empty()) {
        load->Fail("not a bundle name and hash " + load->name_);
        return load;
    }
    // Taken from the path because FileOf has lowered it, and Take compares it with the lower-case
    // result of HashOf.
    load->hash_ = load->cacheFile_.filename().string();
    if (IsVersionCached(url, hash)) {
        load->fromCache_ = true;
        auto bytes = platform::ReadFile(load->cacheFile_);
        if (!bytes) {
            load->Fail("cannot read the cache file of " + load->name_);
            return load;
        }
        load->Take(std::move(*bytes));
        // A cached file that no longer matches its hash is dropped, so the next start downloads it anew.
        if (!load->error_.empty()) {
            std::error_code ec;
            fs::remove(load->cacheFile_, ec);
        }
        return load;
    }
    load->request_ = platform::HttpClient::Instance().Get(url);
    return load;
}

std::shared_ptr<BundleDownload> BundleCache::Download(const std::string& url) {
    // hash_ and cacheFile_ stay empty, so Take neither compares a hash nor writes a file for this
    // load.
    auto load = std::make_shared<BundleDownload>();
    load->name_ = NameOf(url);
    load->request_ = platform::HttpClient::Instance().Get(url);
    return load;
}

} // namespace net
