/*
 * Polls the function keys each frame and applies them to one companion, which is remembered in a
 * handle shared by the skill and shot actions. Both actions search for the companion themselves
 * when the handle is empty, so the listing key need not be pressed first. Results and failures go
 * to the log.
 */
#if defined(VH_DEVELOPER_REQUESTS)
#include "devtools/FriendSkillTeseter.h"

#include "battle/FriendUnit.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "platform/Log.h"
#include "skills/FriendTimerSKill.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

// Turns the runtime type name into a short readable one by cutting everything up to the last "::",
// so "skills::Foo" becomes "Foo". If demangling fails, the raw name is used.
std::string KindName(const FriendTimerSKill& skill) {
    const char* raw = typeid(skill).name();
    int status = 0;
    // The demangler returns a buffer from malloc, so it has to be released with free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : raw;
    if (const auto colon = text.rfind("::"); colon != std::string::npos) text = text.substr(colon + 2);
    return text;
}

} // namespace

void FriendSkillTeseter::OnUpdate() {
    const engine::Input& input = GetEngine().GetInput();
    engine::Time& time = GetEngine().GetTime();
    if (input.KeyDown(engine::Key::F1)) FindAndShowCoolDownSkills();
    // The time scale stops at 0 (the clock refuses negative scales).
    if (input.KeyDown(engine::Key::F2)) time.SetTimeScale(time.TimeScale() - 1.0f);
    // Steps are whole units with no upper limit here: from 1, one press gives 2.
    if (input.KeyDown(engine::Key::F3)) time.SetTimeScale(time.TimeScale() + 1.0f);
    if (input.KeyDown(engine::Key::F4)) TestSkill();
    if (input.KeyDown(engine::Key::F5)) ChangeShot();
}

void FriendSkillTeseter::FindAndShowCoolDownSkills() {
    engine::GameObject* root = point.Get();
    FriendUnit* unit = root ? root->GetComponentInChildren<FriendUnit>() : nullptr;
    // Stored even when the search found nothing, so a former companion is not kept. The index
    // restarts too, making the next test begin with the first skill.
    find = unit;
    index = 0;
    indexMax = 0;
    if (!unit) {
        platform::Log::Message("동료를 찾지 못했습니다.");
        return;
    }
    indexMax = static_cast<std::int32_t>(unit->friendTimerSkillList.size());
    platform::Log::Message("동료명 : " + (unit->statData.unitData ? unit->statData.UnitId() : std::string()));
    for (const auto& skill : unit->friendTimerSkillList)
        if (skill) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", skill->activeTime);
            platform::Log::Message(KindName(*skill) + " : " + seconds);
        }
}

void FriendSkillTeseter::TestSkill() {
    if (!find) FindAndShowCoolDownSkills();
    FriendUnit* unit = find.Get();
    if (!unit) return;
    // The size is read afresh instead of using indexMax, because the list may have changed since
    // the search.
    const auto count = static_cast<std::int32_t>(unit->friendTimerSkillList.size());
    if (count == 0) {
        platform::Log::Message("타이머 스킬이 없습니다.");
        return;
    }
    if (index >= count || index < 0) index = 0;
    if (const auto& skill = unit->friendTimerSkillList[static_cast<std::size_t>(index)]) skill->Active(unit);
    // Moves on even past an empty entry, so one cannot block the cycle. With three skills the
    // index runs 0, 1, 2, 0.
    index = index + 1 >= count ? 0 : index + 1;
}

void FriendSkillTeseter::ChangeShot() {
    if (!find) FindAndShowCoolDownSkills();
    FriendUnit* unit = find.Get();
    if (!unit) return;
    if (testshot.Empty()) return;
    // Has to come before LoadShot, which takes no argument and is called for the shot just
    // assigned.
    unit->template_shot = testshot;
    unit->LoadShot();
}
#endif
