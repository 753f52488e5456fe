/*
 * Converts asset bundles and their manifest between JSON text and objects in memory. Parsing is
 * all or nothing: the first unsound entry makes the call return nothing, with the reason written
 * to error when that pointer is set. A manifest travels inside a bundle, so the bundle is parsed
 * first and then passed to BundleManifest::FromBundle. IsPlainName, IsHash and HashOf also serve
 * the bundle cache, which builds file paths and checks downloads with them.
 */
#include "net/bundle/AssetBundle.h"

#include "platform/Crypto.h"
#include "platform/JsonText.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace net {

using Json = nlohmann::json;

std::shared_ptr<AssetBundle> AssetBundle::Parse(std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<AssetBundle>();
    };
    const Json root = platform::ParseJson(bytes, /*allowExceptions=*/false);
    // The order of the tests matters: is_object also catches text that did not parse, and contains
    // must precede the const operator[], which is undefined for a missing key. An empty array
    // passes and gives a bundle without assets.
    if (!root.is_object() || !root.contains("assets") || !root["assets"].is_array())
        return fail("not an asset bundle");
    auto bundle = std::make_shared<AssetBundle>();
    for (const auto& entry : root["assets"]) {
        if (!entry.is_object()) return fail("an asset is not an object");
        const auto name = entry.find("name");
        const auto type = entry.find("type");
        const auto data = entry.find("data");
        if (name == entry.end() || !name->is_string() || type == entry.end() || !type->is_string() ||
            data == entry.end() || !data->is_string())
            return fail("an asset lacks its name, type or data");
        auto decoded = platform::Base64Decode(data->get_ref<const std::string&>());
        if (!decoded) return fail("the data of asset " + name->get<std::string>() + " is not Base64");
        bundle->assets_.push_back({name->get<std::string>(), type->get<std::string>(), std::move(*decoded)});
    }
    return bundle;
}

std::string AssetBundle::Pack(const std::vector<BundleAsset>& assets) {
    // Starts as an array rather than a default null value, so that packing no assets writes [] and
    // not null, which Parse would refuse.
    Json list = Json::array();
    for (const auto& a : assets)
        list.push_back({{"name", a.name}, {"type", a.type}, {"data", platform::Base64Encode(a.data)}});
    return platform::DumpJson(Json{{"assets", list}});
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& a : assets_)
        names.push_back(a.name);
    return names;
}

const BundleAsset* AssetBundle::LoadAsset(std::string_view name) const {
    // Parse does not refuse repeated names; the first match wins. The returned pointer refers into
    // assets_ and dangles once the bundle is unloaded or destroyed.
    const auto it =
        std::find_if(assets_.begin(), assets_.end(), [&](const BundleAsset& a) { return a.name == name; });
    return it == assets_.end() ? nullptr : &*it;
}

void AssetBundle::Unload(bool) {
    assets_.clear();
    // clear alone keeps the vector's capacity; this asks for that memory back too. The flag tells
    // an unloaded bundle from one that was empty to begin with.
    assets_.shrink_to_fit();
    unloaded_ = true;
}

// ---- manifest ------------------------------------------------------------------------------

bool BundleManifest::IsPlainName(std::string_view name) {
    // Names become path components in the cache, where "." or ".." would lead to the cache folder
    // itself or its parent. Separators fail the character test below.
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

bool BundleManifest::IsHash(std::string_view hash) {
    // A SHA-256 has 32 bytes, two hex digits each. Upper case is accepted here, so code that
    // compares hashes as text must lower them first.
    return hash.size() == 64 && std::all_of(hash.begin(), hash.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f') ||
                      (c >= 'A' && c <= 'F');
           });
}

std::string BundleManifest::HashOf(std::string_view bytes) {
    return platform::ToHex(platform::Sha256(platform::AsBytes(bytes)));
}

std::optional<BundleManifest> BundleManifest::FromBundle(const AssetBundle& bundle, std::string* error) {
    const BundleAsset* asset = bundle.LoadAsset(kAssetName);
    if (!asset) {
        if (error) *error = "the manifest bundle holds no manifest";
        return std::nullopt;
    }
    // Views the asset's bytes without copying them; Parse copies what it keeps, so the manifest
    // may outlive the bundle.
    return Parse(std::string_view(reinterpret_cast<const char*>(asset->data.data()), asset->data.size()),
                 error);
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::optional<BundleManifest>();
    };
    const Json root = platform::ParseJson(text, /*allowExceptions=*/false);
    if (!root.is_object() || !root.contains("bundles") || !root["bundles"].is_array())
        return fail("the manifest is not a bundle list");
    BundleManifest manifest;
    for (const auto& row : root["bundles"]) {
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string() || !row.contains("hash") ||
            !row["hash"].is_string())
            return fail("a manifest row lacks its name or hash");
        std::string name = row["name"].get<std::string>();
        std::string hash = row["hash"].get<std::string>();
        // Checked before the later messages quote the name, so this one leaves it out.
        if (!IsPlainName(name)) return fail("the manifest names a bundle that is not a plain name");
        if (!IsHash(hash)) return fail("the manifest hash of " + name + " is not a SHA-256");
        // Rows already accepted serve as the duplicate test, so a name listed twice fails even
        // when both hashes agree. The comparison is case-sensitive.
        if (manifest.GetAssetBundleHash(name)) return fail("the manifest lists " + name + " twice");
        // HashOf gives lower case and hashes are compared as plain text, so "AB12" at the start of
        // a row's hash is kept as "ab12".
        std::transform(hash.begin(), hash.end(), hash.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        manifest.entries_.push_back({std::move(name), std::move(hash)});
    }
    return manifest;
}

std::string BundleManifest::Pack(const std::vector<BundleEntry>& bundles) {
    // Rows are written as given, without the checks of Parse, so a bad name or hash shows up only
    // when the text is read back.
    Json list = Json::array();
    for (const auto& b : bundles)
        list.push_back({{"name", b.name}, {"hash", b.hash}});
    return platform::DumpJson(Json{{"bundles", list}});
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& e : entries_)
        names.push_back(e.name);
    return names;
}

const std::string* BundleManifest::GetAssetBundleHash(std::string_view name) const {
    // The pointer refers into entries_ and is valid only as long as this manifest is alive and
    // unchanged.
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const BundleEntry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &it->hash;
}

} // namespace net
