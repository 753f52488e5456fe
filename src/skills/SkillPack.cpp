/*
 * Turns a skill template's shot sets into the shot records a unit fires, and registers the
 * component types that hero skill templates use.
 */
#include "skills/SkillPack.h"
#include "engine/template/TemplateFields.h"

#include "battle/ShotBase.h"
#include "engine/GameObject.h"
#include "skills/CShotData.h"
#include "skills/EquipComponents.h"
#include "skills/SkillActive.h"

ShotBase* CShotSet::Shot() const {
    engine::GameObject* templ = prefab_shot.Get();
    return templ ? templ->GetComponent<ShotBase>() : nullptr;
}

// Each call makes a new record, so changing its clip name or range leaves the template alone.
// `shot_base` is different: it points at the template's own component, which the records of this
// set share.
std::shared_ptr<CShotData> CShotSet::MakeShotData() const {
    auto data = std::make_shared<CShotData>();
    ShotBase* shot = Shot();
    data->shot_base = shot;
    data->clip_name = std::string(ClipName(clip_name));
    data->shot_range = shot ? shot->shotRange : 0.0f;
    return data;
}

std::vector<std::shared_ptr<CShotData>> SkillPack::MakeShotDataList() const {
    std::vector<std::shared_ptr<CShotData>> list;
    list.reserve(shot_base.size());
    // A set without a shot still adds a record, which keeps indices aligned: with three sets and
    // no shot in the second, `list[1]` has a null shot and range 0.
    for (const CShotSet& set : shot_base)
        list.push_back(set.MakeShotData());
    return list;
}

void RegisterHeroSkillTemplateTypes() {
    engine::TemplateTypes::Register<SkillPack>();
    engine::TemplateTypes::Register<SkillActive>();
    engine::TemplateTypes::Register<SkillS_H_203>();
    engine::TemplateTypes::Register<SkillS_H_204>();
    engine::TemplateTypes::Register<EquipWeapon>();
    engine::TemplateTypes::Register<EquipShield>();
    engine::TemplateTypes::Register<EquipSub>();
    engine::TemplateTypes::Register<EquipDash>();
    engine::TemplateTypes::Register<PassiveDash>();
    engine::TemplateTypes::Register<PassiveDivine>();
    engine::TemplateTypes::Register<PassiveEliteDamage>();
}
