#pragma once
// A downloaded asset bundle: named assets of a type ("TextAsset" or another), each with
// its bytes. On the wire a bundle is JSON, {"assets": [{"name", "type", "data"}]}, the data
// in Base64. The manifest bundle holds one text asset "AssetBundleManifest" that lists the
// other bundles with the hex SHA-256 of their files (`BundleManifest`).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

struct BundleAsset {
    std::string name;
    std::string type; ///< "TextAsset" for the table files
    std::vector<std::uint8_t> data;

    [[nodiscard]] bool IsText() const { return type == "TextAsset"; }
};

class AssetBundle {
public:
    static constexpr const char* kTextAsset = "TextAsset";

    /// The bundle in a file's bytes; none (with the reason in `error`) when it is not one.
    [[nodiscard]] static std::shared_ptr<AssetBundle> Parse(std::string_view bytes,
                                                            std::string* error = nullptr);
    /// The wire form of a bundle (the local server and tests pack bundles with it).
    [[nodiscard]] static std::string Pack(const std::vector<BundleAsset>& assets);

    /// The asset names, in the bundle's order.
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;
    /// The asset of that name, or null (also after `Unload`).
    [[nodiscard]] const BundleAsset* LoadAsset(std::string_view name) const;
    /// Releases the bundle; `unloadAllLoadedObjects` also drops the assets already taken
    /// from it (the assets are values here, so both forms free the bundle's copy).
    void Unload(bool unloadAllLoadedObjects);
    [[nodiscard]] bool IsUnloaded() const { return unloaded_; }

private:
    std::vector<BundleAsset> assets_;
    bool unloaded_ = false;
};

/// One bundle of a manifest.
struct BundleEntry {
    std::string name;
    std::string hash; ///< lower-case hex SHA-256 of the bundle file
};

/// The list of bundles of a patch version, taken from the manifest bundle's asset
/// "AssetBundleManifest" ({"bundles": [{"name", "hash"}]}). It is taken only whole and
/// sound: every name plain and listed once, every hash 64 hex digits.
class BundleManifest {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";

    /// The manifest of the manifest bundle; none (with the reason) when it is unsound.
    [[nodiscard]] static std::optional<BundleManifest> FromBundle(const AssetBundle& bundle,
                                                                  std::string* error);
    [[nodiscard]] static std::optional<BundleManifest> Parse(std::string_view text, std::string* error);
    /// The wire form of a manifest asset.
    [[nodiscard]] static std::string Pack(const std::vector<BundleEntry>& bundles);

    /// Letters, digits, "_", "-" and "." only, not empty, not "." or "..".
    [[nodiscard]] static bool IsPlainName(std::string_view name);
    [[nodiscard]] static bool IsHash(std::string_view hash);
    /// The lower-case hex SHA-256 of bytes.
    [[nodiscard]] static std::string HashOf(std::string_view bytes);

    [[nodiscard]] std::vector<std::string> GetAllAssetBundles() const;
    /// The hash of a bundle of the manifest; null when it lists no such bundle.
    [[nodiscard]] const std::string* GetAssetBundleHash(std::string_view name) const;
    [[nodiscard]] const std::vector<BundleEntry>& Entries() const { return entries_; }

private:
    std::vector<BundleEntry> entries_;
};

} // namespace net
