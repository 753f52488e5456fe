// The two advert cool-down managers: loading, saving and counting their waits.

#include "state/VHGoblinHunterCooldownManager.h"
#include "state/VHMysteryBoxCooldownManager.h"

#include "data/GameData.h"
#include "data/PLogger.h"
#include "data/TextFormat.h"
#include "data/tables/BoxTables.h"
#include "engine/Engine.h"
#include "engine/ui/Widget.h"
#include "platform/SettingsStore.h"
#include "state/GX.h"

namespace {

// Gives each manager class its own static slot, empty at first. InstanceOf fills it on first use
// without an engine, and ResetInstance empties it again.
template <class T>
std::unique_ptr<T>& Detached() {
    static std::unique_ptr<T> detached;
    return detached;
}

// Looks for the engine on every call, so the engine's instance and the detached one are separate
// objects that share no waits in memory. A reference to the detached one dangles after
// ResetInstance.
template <class T>
T& InstanceOf() {
    if (auto* engine = engine::Engine::CurrentOrNull()) return engine->Persistent<T>();
    auto& detached = Detached<T>();
    if (!detached) detached = std::make_unique<T>();
    return *detached;
}

// KeyOf picks a name by Index(kind), so the order here must follow E_TYPE. The names are also part
// of the saved keys: renaming one loses its stored wait, and swapping two hands each kind the
// other's wait.
const char* const kKindNames[] = {"GoblinHunter", "KeyInStore", "Stone", "KeyInGame", "SpeedX3", "GoldX2", "ExpX2"};

// The seconds are shown without decimals and the unit text follows directly, so 12.4 gives "12"
// and then TXT_SEC.
std::string LabelText(bool cooling, float left) {
    if (!cooling) return GX::gd->GetTxt("TXT_SHOW_ADS");
    return text::Format("{0:F0}{1}", left, GX::gd->GetTxt("TXT_SEC"));
}

void SetLabel(const engine::Handle<engine::Label>& label, const std::string& value) {
    if (engine::Label* target = label.Get()) target->text = value;
}

} // namespace

// --- watch-advert kinds ---

VHGoblinHunterCooldownManager& VHGoblinHunterCooldownManager::Instance() {
    return InstanceOf<VHGoblinHunterCooldownManager>();
}

// Drops the detached instance only; one held by a running engine keeps its state.
void VHGoblinHunterCooldownManager::ResetInstance() { Detached<VHGoblinHunterCooldownManager>().reset(); }

void VHGoblinHunterCooldownManager::Init() {
    bInit = true;
    PLogger::Log("VHGoblinHunterCooldownManager initialize");
}

std::string VHGoblinHunterCooldownManager::KeyOf(E_TYPE kind) {
    return std::string("CD") + kKindNames[Index(kind)];
}

// Kind i takes its full wait from global value 61 + i, so those ids must stay consecutive and in
// kind order. SetCooldown copies from this array, so load it before starting any wait.
void VHGoblinHunterCooldownManager::LoadMaxCooldown() {
    for (int i = 0; i < kKindCount; ++i)
        cooldownMaxArray[static_cast<std::size_t>(i)] = GameData::GetInstance().GetGlobalFloat(61 + i);
}

// What is stored is the remaining seconds with no time stamp, so a wait resumes where it was last
// saved. A key that was never saved reads as 0.
void VHGoblinHunterCooldownManager::LoadCooldown() {
    const platform::SettingsStore& store = platform::SettingsStore::Current();
    for (int i = 0; i < kKindCount; ++i)
        cooldownArray[static_cast<std::size_t>(i)] = store.GetFloat(KeyOf(static_cast<E_TYPE>(i)), 0.0f);
}

void VHGoblinHunterCooldownManager::SaveCooldown() {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    for (int i = 0; i < kKindCount; ++i)
        store.SetFloat(KeyOf(static_cast<E_TYPE>(i)), cooldownArray[static_cast<std::size_t>(i)]);
    // Flushed once after all kinds are set. OnUpdate never saves, so the progress it makes reaches
    // the store only through this method.
    store.Save();
}

void VHGoblinHunterCooldownManager::SetCooldown(E_TYPE kind) {
    // Restarts the full wait even if one is still running. Saving at once keeps a restart of the
    // application from losing it.
    cooldownArray[Index(kind)] = cooldownMaxArray[Index(kind)];
    SaveCooldown();
}

std::string VHGoblinHunterCooldownManager::CooldownText(E_TYPE kind) const {
    return LabelText(IsCooldown(kind), GetCooldown(kind));
}

void VHGoblinHunterCooldownManager::SetUICooldown(const engine::Handle<engine::Label>& label, E_TYPE kind) const {
    SetLabel(label, CooldownText(kind));
}

void VHGoblinHunterCooldownManager::OnUpdate() {
    // Unscaled time keeps the wait independent of the game's speed. With 0.01 left and a step of
    // 0.016 the value ends at -0.006 and then stays there, as the test below no longer passes.
    const float step = GetEngine().GetTime().UnscaledDeltaTime();
    for (float& left : cooldownArray)
        if (left > 0) left -= step; // not clamped: ends a little below 0
}

// --- mystery boxes ---

VHMysteryBoxCooldownManager& VHMysteryBoxCooldownManager::Instance() {
    return InstanceOf<VHMysteryBoxCooldownManager>();
}

void VHMysteryBoxCooldownManager::ResetInstance() { Detached<VHMysteryBoxCooldownManager>().reset(); }

void VHMysteryBoxCooldownManager::Init() {
    bInit = true;
    PLogger::Log("VHMysteryBoxCooldownManager initialize");
}

void VHMysteryBoxCooldownManager::LoadCooldown() {
    // Entries outside the stored id range go away here. Every id inside it then gets an entry,
    // even at 0, which matters because IsCooldown reads a missing entry as still waiting.
    dicCooldownRemainTime.clear();
    const platform::SettingsStore& store = platform::SettingsStore::Current();
    for (std::int32_t id = kFirstStoredId; id <= kLastStoredId; ++id)
        dicCooldownRemainTime[id] = store.GetInt(KeyOf(id), 0);
}

void VHMysteryBoxCooldownManager::SaveCooldown() {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    for (const auto& [id, left] : dicCooldownRemainTime) store.SetInt(KeyOf(id), left);
    store.Save();
}

// An id without an entry counts as cooling, so before LoadCooldown every box is held back.
bool VHMysteryBoxCooldownManager::IsCooldown(std::int32_t mysteryBoxId) const {
    const auto found = dicCooldownRemainTime.find(mysteryBoxId);
    return found == dicCooldownRemainTime.end() || found->second > 0;
}

float VHMysteryBoxCooldownManager::GetCooldown(std::int32_t mysteryBoxId) const {
    const auto found = dicCooldownRemainTime.find(mysteryBoxId);
    // The 999 matches IsCooldown's answer for an unknown id, so the label shows a long wait
    // instead of the advert text.
    return found == dicCooldownRemainTime.end() ? 999.0f : static_cast<float>(found->second);
}

void VHMysteryBoxCooldownManager::SetCooldown(std::int32_t mysteryBoxId) {
    const MysteryBoxDB* row = GX::gd->dicMysteryBoxDB.Find(mysteryBoxId);
    // A missing row or a wait of 0 or less leaves the entry as it was and saves nothing.
    if (!row || row->cooltime <= 0) return;
    dicCooldownRemainTime[mysteryBoxId] = row->cooltime;
    SaveCooldown();
}

std::string VHMysteryBoxCooldownManager::CooldownText(std::int32_t mysteryBoxId) const {
    return LabelText(IsCooldown(mysteryBoxId), GetCooldown(mysteryBoxId));
}

void VHMysteryBoxCooldownManager::SetUICooldown(const engine::Handle<engine::Label>& label,
                                                std::int32_t mysteryBoxId) const {
    SetLabel(label, CooldownText(mysteryBoxId));
}

void VHMysteryBoxCooldownManager::OnUpdate() {
    fUnscaledFlewTime += GetEngine().GetTime().UnscaledDeltaTime();
    if (fUnscaledFlewTime < 1.0f) return;
    fUnscaledFlewTime = 0; // the part above one second is dropped
    for (auto& [id, left] : dicCooldownRemainTime)
        if (left > 0) --left;
}
