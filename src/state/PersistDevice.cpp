// Server information, the choices kept on the device (music volume, frame rate,
// guest identity, custom animations per page) and the client version check.

#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/SceneLinks.h"
#include "data/VHDEFINE.h"
#include "wire/AccountRecords.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"

#include <algorithm>

namespace {
// Keeps the server record in memory and mirrors a few player choices in the device's settings
// store. Volume and frame rate are read from the store on first use and then served from members,
// while the guest name and ID go to the store on each call. Custom clips are held in arrays with
// one entry per page, which InitCustomClips has to fill before the clip getters give stored
// choices; "~" stands for no custom clip. The version check reads an old stored version once,
// raises a flag if it is too low and removes the key.
platform::SettingsStore& Store() {
    return platform::SettingsStore::Current();
}

// Gives each page its own key: base "custom_motion_idle" with page 2 becomes
// "custom_motion_idle_2". Changing this form would lose the choices already stored.
std::string ClipKey(std::string_view base, std::int32_t page) {
    return std::string(base) + "_" + std::to_string(page);
}

// Keeps an array index in range whatever the page number: -1 gives 0 and kPages gives kPages - 1.
std::size_t CurrentPage(std::int32_t page) {
    return static_cast<std::size_t>(std::clamp(page, 0, PersistData::kPages - 1));
}
} // namespace

// ---- server information --------------------------------------------------------------------

bool PersistData::SetServerInformation(const std::shared_ptr<T_WEB_SERVER_INFORMATION>& information) {
    using Level = VHDEFINE::EWebErrorLevel;
    // The error-level popup of the scene that is up: the lobby's, the battle HUD's or the title's.
    auto refuse = [](const std::string& text, Level level) {
        // The popup hook may be unset; the answer is false either way, so a caller can return the
        // result of refuse directly.
        if (const auto& open = data::Scenes().openRebootPopup) open("Notice", text, static_cast<int>(level));
        return false;
    };
    // With no record at all a fixed text is shown, and any record held from before stays in place.
    if (!information)
        return refuse("현재 클라이언트로 서버에 접속이 불가능 합니다. 마켓에서 업데이트 해주세요.",
                      Level::CLIENT_EXIT_AND_OPEN_MARKET);
    // Stored before the state is tested, so the URLs and the patch version can be read even when
    // the client is refused.
    m_tServerInformation = information;
    if (information->state == 2) return refuse(information->notice_kr, Level::CLIENT_EXIT_AND_OPEN_MARKET);
    // A state other than 1 or 2 lets the client go on.
    if (information->state == 1) return refuse(information->notice_kr, Level::CLIENT_EXIT);
    return true;
}

// Like the getters below, falls back to a neutral value (empty text or 0) until a record has been
// set.
std::string PersistData::SERVER_URL() const {
    return m_tServerInformation ? m_tServerInformation->server_url : "";
}
std::string PersistData::COMMUNITY_URL() const {
    return m_tServerInformation ? m_tServerInformation->community_url : "";
}
std::string PersistData::PATCH_URL() const {
    return m_tServerInformation ? m_tServerInformation->patch_url : "";
}
std::int32_t PersistData::PATCH_VERSION() const {
    return m_tServerInformation ? m_tServerInformation->patch_version : 0;
}

void PersistData::SetServerURL(const std::string& url) {
    // Without a record, a default one is made to carry the URL. Otherwise the shared record itself
    // is changed, so other holders of the pointer see the new URL too.
    if (!m_tServerInformation) m_tServerInformation = std::make_shared<T_WEB_SERVER_INFORMATION>();
    m_tServerInformation->server_url = url;
}

// ---- music volume and frame rate -----------------------------------------------------------

float PersistData::bgmVolume() {
    // The flag, not the value, tells whether the store was read, because 1.0 is both the fallback
    // and a valid volume.
    if (!mLoaded) {
        mLoaded = true;
        mGlobalVolume = Store().GetFloat("BGM", 1.0f);
    }
    return mGlobalVolume;
}

void PersistData::bgmVolume(float value) {
    if (value == mGlobalVolume) return;
    // Marks the value as loaded so that the next getter call returns it without going to the
    // store.
    mLoaded = true;
    mGlobalVolume = value;
    Store().SetFloat("BGM", value);
    Store().Save();
}

std::int32_t PersistData::nGameFrame() {
    if (!bGameFrameLoaded) {
        bGameFrameLoaded = true;
        // 60 applies until a choice has been stored.
        m_nGameFrame = Store().GetInt("GameFrame", 60);
    }
    return m_nGameFrame;
}

void PersistData::nGameFrame(std::int32_t value) {
    if (value == m_nGameFrame) return;
    bGameFrameLoaded = true;
    m_nGameFrame = value;
    Store().SetInt("GameFrame", value);
    Store().Save();
}

// ---- guest identity --------------------------------------------------------------------------

void PersistData::SaveGuestHeroName(std::string_view name) {
    Store().SetString("guestHeroName", name);
    Store().Save();
}
void PersistData::DeleteGuestHeroName() {
    Store().DeleteKey("guestHeroName");
}
std::string PersistData::GetGuestHeroName() const {
    return Store().GetString("guestHeroName");
}
bool PersistData::IsGuestHeroName() const {
    // Tests for the key and not for its text, so this does not depend on what name was stored.
    return Store().HasKey("guestHeroName");
}

void PersistData::SaveGuestLoginID(std::string_view id) {
    // Kept under a key of its own: saving or deleting the ID leaves the guest name alone.
    Store().SetString("guestID", id);
    Store().Save();
}
void PersistData::DeleteGuestLoginID() {
    Store().DeleteKey("guestID");
}
std::string PersistData::GetGuestLoginID() const {
    return Store().GetString("guestID");
}
bool PersistData::IsGuestLoginID() const {
    return Store().HasKey("guestID");
}

// ---- custom animations per page -----------------------------------------------------------------

void PersistData::InitCustomClips() {
    for (std::int32_t page = 0; page < kPages; ++page) {
        const auto p = static_cast<std::size_t>(page);
        idleCustomClips[p] = Store().GetString(ClipKey("custom_motion_idle", page), "~");
        moveCustomClips[p] = Store().GetString(ClipKey("custom_motion_move", page), "~");
    }
}

void PersistData::SetIdleCustomClip(const std::string& name) {
    // Array and store are written together, so the getters see the new clip without another
    // InitCustomClips.
    idleCustomClips[CurrentPage(current_ui_slot_page_equip)] = name;
    Store().SetString(ClipKey("custom_motion_idle", current_ui_slot_page_equip), name);
}

void PersistData::SetMoveCustomClip(const std::string& name) {
    moveCustomClips[CurrentPage(current_ui_slot_page_equip)] = name;
    Store().SetString(ClipKey("custom_motion_move", current_ui_slot_page_equip), name);
}

std::string PersistData::GetCurrentIdleClip() const {
    return idleCustomClips[CurrentPage(current_ui_slot_page_equip)];
}
std::string PersistData::GetCurrentMoveClip() const {
    return moveCustomClips[CurrentPage(current_ui_slot_page_equip)];
}

std::string PersistData::CustomClipFor(const std::string& clip, std::int32_t pairType) const {
    // Pair type 5 takes the clip as it is, without a table lookup. For another type the table must
    // hold a row with both this clip name and this class, or the result is "~".
    if (pairType == 5) return clip;
    for (const auto& row : GX::gd->listCustomMotionDB)
        if (row.clip_name == clip && row.heroClass == pairType) return clip;
    return "~";
}

std::string PersistData::GetCurrentIdleClip(std::int32_t pairType) const {
    return CustomClipFor(GetCurrentIdleClip(), pairType);
}

std::string PersistData::GetCurrentMoveClip(std::int32_t pairType) const {
    return CustomClipFor(GetCurrentMoveClip(), pairType);
}

// ---- client version -------------------------------------------------------------------------------

std::int32_t PersistData::GetVer(std::string_view version) {
    if (version.empty()) return 0;
    std::string digits;
    for (char c : version)
        if (c != '.') digits += c;
    if (digits.size() == 3) digits += '0';
    // Text that does not parse as a number counts as version 0, the same as an empty one.
    return state::ParseInt32(digits).value_or(0);
}

void PersistData::SetVerInit() {
    if (!Store().HasKey("version")) return;
    // A stored "1.9.9" gives 1990 and raises the warning; "2.0.0" gives 2000 and does not.
    if (GetVer(Store().GetString("version")) < 2000) isVerWarn = true;
    // With the key gone, later calls return at the first test, so a stored version is judged once.
    Store().DeleteKey("version");
    Store().Save();
}
