#pragma once
// The download cache of asset bundles, a folder under the user data folder. A bundle is
// kept under its name and the hex SHA-256 of its file ("<folder>/<name>/<hash>"), so a
// bundle of a newer patch version never replaces the one cached before until it has
// arrived whole and verified. Downloads are plain GETs over `platform::HttpClient`,
// polled from the frame loop; only a reply with status 200 whose body is complete (as
// long as its Content-Length) and matches the manifest hash enters the cache, through
// `platform::WriteFileAtomic`.

#include "platform/HttpClient.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace net {

class AssetBundle;

/// One bundle load: from the cache, or a download (into the cache when it has a hash).
class BundleDownload {
public:
    /// Advances the download (the HTTP client is polled by the caller's frame).
    void Poll();
    [[nodiscard]] bool isDone() const { return done_; }
    /// 0 to 1: the bytes received against those announced; 1 once done without an error.
    [[nodiscard]] float progress() const;
    /// Why the load failed; empty while it goes on or when it succeeded.
    [[nodiscard]] const std::string& error() const { return error_; }
    /// The bundle, once done without an error.
    [[nodiscard]] const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    [[nodiscard]] bool fromCache() const { return fromCache_; }

private:
    friend class BundleCache;
    void Fail(std::string error);
    void Take(std::string bytes);

    platform::HttpRequestPtr request_;
    std::filesystem::path cacheFile_; ///< where a verified download goes; empty for a plain one
    std::string name_;
    std::string hash_;
    std::uint64_t received_ = 0;
    std::uint64_t announced_ = 0;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    bool done_ = false;
    bool fromCache_ = false;
};

class BundleCache {
public:
    /// The process-wide cache, in "<user data folder>/AssetBundles" unless a folder was set.
    static BundleCache& Current();
    /// Moves the cache to another folder (tests); empty returns to the default.
    static void SetFolder(std::filesystem::path folder);

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }
    /// True once the cache folder exists (it is made on the first ask).
    [[nodiscard]] bool ready();
    /// True while the cache keeps no bundle at all (a first start of a patching build).
    [[nodiscard]] bool HoldsNoBundle() const;
    /// Whether the bundle of that address is cached at that hash.
    [[nodiscard]] bool IsVersionCached(std::string_view url, std::string_view hash) const;
    /// The bundle from the cache when it holds it at that hash (checked against the hash
    /// again), else downloaded, verified and cached.
    [[nodiscard]] std::shared_ptr<BundleDownload> LoadFromCacheOrDownload(const std::string& url,
                                                                          const std::string& hash);
    /// A plain download that the cache does not keep (the manifest bundle).
    [[nodiscard]] static std::shared_ptr<BundleDownload> Download(const std::string& url);

    /// The bundle name of an address: its last path part.
    [[nodiscard]] static std::string NameOf(std::string_view url);
    /// The cache file of a bundle at a hash; empty for a name or hash that cannot be one.
    [[nodiscard]] std::filesystem::path FileOf(std::string_view name, std::string_view hash) const;

private:
    explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path folder_;
};

} // namespace net
