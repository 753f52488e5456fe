#include "battle/HeroUnit.h"

#include "engine/template/TemplateFields.h"

void RegisterHeroTemplateTypes() {
    engine::TemplateTypes::Register<HeroUnit>();
    engine::TemplateTypes::Register<BoneGuard>();
    engine::TemplateTypes::Register<SpeedUpEffect>();
    engine::TemplateTypes::Register<LevelUpEffect>();
}

void HeroUnit::DeclareMethods(engine::MethodTable&) {}

void HeroUnit::OnCreate() {
    BaseUnit::OnCreate();
}
void HeroUnit::OnStart() {
    BaseUnit::OnStart();
}
void HeroUnit::OnUpdate() {
    BaseUnit::OnUpdate();
}

void HeroUnit::InitData() {
    BaseUnit::InitData();
}
bool HeroUnit::Update_CheckFirstState() {
    return BaseUnit::Update_CheckFirstState();
}
float HeroUnit::CalcAttackDelayTime(float statDelay) {
    return BaseUnit::CalcAttackDelayTime(statDelay);
}
void HeroUnit::Update_ElapseTime() {
    BaseUnit::Update_ElapseTime();
}
void HeroUnit::Update_MoveAnimation() {
    BaseUnit::Update_MoveAnimation();
}
void HeroUnit::Update_MovePosition() {
    BaseUnit::Update_MovePosition();
}
void HeroUnit::Move(float speed) {
    BaseUnit::Move(speed);
}
void HeroUnit::AttackPlayStyle(E_AttackStyle style) {
    BaseUnit::AttackPlayStyle(style);
}
bool HeroUnit::IsCancelNormalSlide() {
    return false;
}
engine::Vec3 HeroUnit::GetShotPos() {
    return BaseUnit::GetShotPos();
}
void HeroUnit::SetHealthPoint(std::int64_t point) {
    BaseUnit::SetHealthPoint(point);
}
void HeroUnit::Hited(engine::GameObject* shot) {
    BaseUnit::Hited(shot);
}
void HeroUnit::SetDieKnockdown(float height, float dist, float time) {
    BaseUnit::SetDieKnockdown(height, dist, time);
}
void HeroUnit::SetUnitColor(engine::Color, float) {}
void HeroUnit::PlayGuardHit() {}

void HeroUnit::OnRushIfYouUseMeleeWeapon() {}
bool HeroUnit::Update_Guard() {
    return true;
}
bool HeroUnit::Update_HeroSkillAuto() {
    return false;
}
void HeroUnit::CoAttackAuto() {}
std::int32_t HeroUnit::AttackSequence() {
    return 0;
}
void HeroUnit::AttackArtifact() {}
bool HeroUnit::IsNotAbleToAct(bool) {
    return false;
}
bool HeroUnit::CheckRevival() {
    return false;
}
bool HeroUnit::Dash() {
    return false;
}
void HeroUnit::AddSpecialSkill(std::shared_ptr<EquipSetSpecialSkill> skill) {
    if (!specialSkillShotList) specialSkillShotList.emplace();
    specialSkillShotList->push_back(std::move(skill));
}
void HeroUnit::Update_CheckSpecialSkill() {}
void HeroUnit::Update_HeroAttackAuto() {}
void HeroUnit::DefaultUnitType() {}

void HeroUnit::Revival(float) {}
void HeroUnit::DefeatContinue(bool) {}
void HeroUnit::Defeat() {}
void HeroUnit::CoOpenContinue() {}
void HeroUnit::PlayDieComplete() {}
void HeroUnit::CoDie() {}
void HeroUnit::SetInvincible() {}
bool HeroUnit::SetGuard() {
    return false;
}
void HeroUnit::StopGuard() {}
void HeroUnit::Guard() {}
void HeroUnit::CoDashComplete() {}
bool HeroUnit::BackStep() {
    return false;
}
void HeroUnit::BackStepComplete() {}
void HeroUnit::SetExp(std::int64_t) {}
bool HeroUnit::SetLevelUp(std::int64_t) {
    return false;
}
void HeroUnit::RefreshHeroStatusByLevelUp() {}
void HeroUnit::SpeedUp() {}

void HeroUnit::SetSkillEffectAll() {}
void HeroUnit::SetVehicleSkillEffect() {}
engine::Vec3 HeroUnit::AdjustVehicleShotPos(float x, float y, float z) const {
    return {x, y, z};
}

void HeroUnit::LoadSkill() {}
void HeroUnit::LoadSkill_NormalAttack(const std::string&, std::int32_t) {}
void HeroUnit::LoadSkill_NormalAttack(SkillPack*) {}
void HeroUnit::LoadSkill_Active(const std::string&, std::int32_t) {}
void HeroUnit::LoadSkill_Active(SkillPack*) {}
void HeroUnit::LoadSkill_Special(const std::string&, std::int32_t) {}
void HeroUnit::LoadSkill_Special(SkillPack*) {}
void HeroUnit::LoadSkill_Buff(const std::string&, std::int32_t) {}
void HeroUnit::LoadSkill_Buff(SkillPack*) {}
void HeroUnit::LoadSkill_Vehicle(const std::string&) {}
void HeroUnit::LoadSkill_Vehicle(SkillPack*) {}
void HeroUnit::LoadSkill_EquipSkill(engine::GameObject*) {}
bool HeroUnit::Skill(std::int32_t) {
    return false;
}
bool HeroUnit::AttackActiveSkill() {
    return false;
}
bool HeroUnit::AttackSpecialSkill() {
    return false;
}
bool HeroUnit::AttackBuffSkill() {
    return false;
}
bool HeroUnit::AttackVehicleSkill() {
    return false;
}
void HeroUnit::CoSkillActive() {}
void HeroUnit::CoSkillSpecial() {}
void HeroUnit::CoSkillBuff() {}
void HeroUnit::CoSkillVehicle() {}
std::int32_t HeroUnit::AttackSequenceActive() {
    return 0;
}
std::int32_t HeroUnit::AttackSequenceSpecial() {
    return 0;
}
std::int32_t HeroUnit::AttackSequenceBuff() {
    return 0;
}
std::int32_t HeroUnit::AttackSequenceVehicle() {
    return 0;
}
void HeroUnit::CoSkillActiveAniFinished() {}
void HeroUnit::SetSkillCooltimeDec(float) {}
void HeroUnit::SetSkillCooltimeDecPercent(float) {}
void HeroUnit::SetAllSkillCooltimeDecPercentInit(float) {}
void HeroUnit::SetSkillCooltimeDecInit(std::int32_t, float) {}
void HeroUnit::ResetSkillCoolTime() {}
bool HeroUnit::AttackAuto() {
    return false;
}
void HeroUnit::AttackManual() {}
bool HeroUnit::IsAttackCoolTime() {
    return false;
}
std::int64_t HeroUnit::GetRecoveryHealth(std::int64_t) {
    return 0;
}
void HeroUnit::AttackCounter(E_AttackStyle) {}
void HeroUnit::AttackShield(E_AttackStyle) {}
float HeroUnit::GetClipTime(std::string_view) {
    return 0.1f;
}
void HeroUnit::SetSkillEffect(const std::string&, std::vector<std::shared_ptr<CShotData>>&) {}
void HeroUnit::SetFiveSkillEffect(const std::string&, CShotData&) {}

void HeroUnit::LoadEquip() {}
void HeroUnit::LoadTemplateWeaponAndSetWeaponType() {}
void HeroUnit::LoadTemplateWeaponAndSetWeaponType(const std::string&, bool) {}
void HeroUnit::SetClipNameFromTemplateWeapon(engine::GameObject*, const std::string&, const std::string&) {}
void HeroUnit::LoadTemplateShieldAndSetShield() {}
void HeroUnit::LoadTemplateShieldAndSetShield(const std::string&) {}
void HeroUnit::SetShieldAndShieldMainTexture(engine::GameObject*) {}
void HeroUnit::LoadTemplateDashShotAndSetDash() {}
void HeroUnit::SetResistKnocked() {}
void HeroUnit::LoadBoneMaterial() {}
void HeroUnit::SetDefaultColor() {}
void HeroUnit::SetUnitColor(engine::Color) {}
void HeroUnit::SetClipName() {}
