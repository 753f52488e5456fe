// The lobby's exchanges the local server answers from the account: the lobby refresh
// (user record, mail count, guild rows, server messages, the announced patch version)
// and the guild chat poll (the guild's newest chat index and the newest server message),
// and the patch downloads of the announced patch version: the built-in table files
// packed in three bundles (the last also holds a non-text asset that names the version,
// so a new version changes that bundle), and their manifest with each bundle's SHA-256.

#include "DevServer.h"
#include "JsonMembers.h"
#include "platform/Crypto.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace devserver {

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kBundleNames[] = {"tables1", "tables2", "tables3"};

std::string Base64Of(std::string_view bytes) {
    return platform::Base64Encode(platform::AsBytes(bytes));
}

std::string Sha256Hex(std::string_view bytes) {
    return platform::ToHex(platform::Sha256(platform::AsBytes(bytes)));
}

/// A bundle file: {"assets": [{"name", "type", "data" (Base64)}]}.
std::string PackBundle(const std::vector<std::tuple<std::string, std::string, std::string>>& assets) {
    Json list = Json::array();
    for (const auto& [name, type, data] : assets)
        list.push_back(ObjectOf({{"name", name}, {"type", type}, {"data", Base64Of(data)}}));
    return platform::DumpJson(Json{{"assets", list}});
}

std::vector<std::string> LobbyPathParts(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        parts.push_back(part);
    return parts;
}

} // namespace

void DevServer::UpdateAccount(const std::function<void(Json& account)>& change) {
    std::lock_guard lock(mutex_);
    change(account_);
}

void DevServer::SetPatchVersion(int version) {
    UpdateAccount([version](Json& account) { account["server_information"]["patch_version"] = version; });
}

bool DevServer::IsLobbyPath(const std::string& path) {
    return path == "VHAccount/RefreshLobby" || path == "VHGuild/GetGuildLastChattingIndex";
}

Json DevServer::LobbyLocked(const std::string& path, const Json& request, Json rdata) {
    const Json guilds = account_.value("tbl_global_guild_list", Json::array());
    const Json messages = account_.value("tbl_server_message", Json::array());
    const std::int64_t newestMessage =
        messages.is_array() && !messages.empty() ? messages[0].value("message_index", std::int64_t{0}) : 0;
    const std::int64_t chatIndex =
        account_.value("guild_last_chatting_index", rdata.value("last_chatting_index", std::int64_t{0}));
    if (path == "VHGuild/GetGuildLastChattingIndex") {
        // A player without a guild ("-1") has no guild chat.
        const auto uid = request.find("guild_uid");
        const bool inGuild = uid != request.end() && uid->is_string() && *uid != "-1";
        SetMember(rdata, "last_chatting_index", inGuild ? chatIndex : 0);
        SetMember(rdata, "last_view_message", newestMessage);
        return rdata;
    }
    // The account's user record and patch version always; the mail count, guild rows and
    // server messages where the account holds them (else the mail and guild areas' answers,
    // or the route's, stand).
    SetMember(rdata, "tbl_user", account_.value("tbl_user", Json::object()));
    SetMember(rdata, "patch_version", account_["server_information"].value("patch_version", 0));
    if (account_.contains("new_mail_count")) rdata["new_mail_count"] = account_["new_mail_count"];
    if (account_.contains("tbl_server_message")) rdata["tbl_server_message"] = messages;
    // The running bonus events, as the login gave them: the refresh replaces the client's list.
    if (account_.contains("tbl_server_event_add_goods_list"))
        rdata["tbl_server_event_add_goods_list"] = account_["tbl_server_event_add_goods_list"];
    if (account_.contains("tbl_global_guild_list")) {
        SetMember(rdata, "tbl_global_guild_list", guilds);
        SetMember(rdata, "tbl_global_guild_member_list", account_.value("tbl_global_guild_member_list", Json::array()));
        SetMember(rdata, "guild_request_user_count", account_.value("guild_request_user_count", 0));
        SetMember(rdata, "last_chatting_index", guilds.is_array() && !guilds.empty() ? chatIndex : 0);
    }
    return rdata;
}

DevServer::PatchFile DevServer::PatchLocked(const std::string& path) {
    Receipt receipt;
    receipt.path = path;
    Record(receipt);
    PatchFile file;
    file.status = 404;
    // "patch/<version>/<platform>/<name>"
    const auto parts = LobbyPathParts(path);
    const int version = account_["server_information"].value("patch_version", 0);
    if (parts.size() != 4 || parts[1] != std::to_string(version) ||
        (parts[2] != "Android" && parts[2] != "iOS"))
        return file;
    if (patchTables_.empty()) {
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(platform::SourceDir()) / "Assets/Resources/Data";
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".bytes") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            patchTables_[entry.path().stem().string()] = bytes.str();
        }
    }
    // The tables in name order, split into three bundles.
    std::map<std::string, std::string> bundles;
    const std::size_t per = (patchTables_.size() + 2) / 3;
    std::size_t i = 0;
    std::vector<std::tuple<std::string, std::string, std::string>> assets;
    for (const auto& [name, bytes] : patchTables_) {
        assets.emplace_back(name, "TextAsset", bytes);
        if (++i % per == 0 || i == patchTables_.size()) {
            const std::size_t n = bundles.size();
            if (n == 2) assets.emplace_back("PatchStamp", "Texture2D", "patch " + std::to_string(version));
            bundles[kBundleNames[std::min<std::size_t>(n, 2)]] = PackBundle(assets);
            assets.clear();
        }
    }
    Fault fault;
    if (auto it = faults_.find(path); it != faults_.end()) fault = it->second;
    const std::string& name = parts[3];
    if (name == parts[2]) {
        Json manifest;
        if (fault.manifest) {
            manifest = *fault.manifest;
        } else {
            Json list = Json::array();
            for (const char* bundle : kBundleNames)
                list.push_back(ObjectOf({{"name", bundle}, {"hash", Sha256Hex(bundles[bundle])}}));
            manifest = ObjectOf({{"bundles", list}});
        }
        file.body = PackBundle({{"AssetBundleManifest", "TextAsset", platform::DumpJson(manifest)}});
    } else if (auto it = bundles.find(name); it != bundles.end()) {
        file.body = it->second;
    } else {
        return file;
    }
    file.status = fault.http_status.value_or(200);
    if (fault.wrong_bytes) file.body += ' ';
    file.cut = fault.cut_after;
    return file;
}

} // namespace devserver
