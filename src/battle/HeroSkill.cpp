// The hero's attacks and skills: loading the skill templates of the loadout, the five
// skill slots fired by hand and automatically, the normal attack cycle, the chance
// shots of artifacts, the fifth skill and relics, and the clip timings.

#include "battle/HeroUnit.h"
#include "battle/ShotBase.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/BoxTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/template/TemplateLibrary.h"
#include "rules/RuleTypes.h"
#include "state/RelicManager.h"
#include "skills/SkillEffectHooks.h"
#include "skills/SkillEffectRow.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "engine/anim/BoneAnimator.h"
#include "skills/CShotData.h"
#include "skills/HitOptions.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"

#include <algorithm>

namespace {
// Template kind of normal attacks. LoadSkillKind numbers the four skill kinds from 2 upward.
constexpr std::int32_t kKindAttack = 1;

/// The default normal attack of a class, with the class its template is looked up with.
std::pair<const char*, std::int32_t> DefaultAttackOf(std::int32_t classType) {
    // Any class other than 1 and 2 falls to the last pair, which also replaces the class number
    // used in the lookup.
    if (classType == 1) return {"W_001", 1};
    if (classType == 2) return {"R_001", 2};
    return {"M_001", 3};
}

engine::GameObject* HeroSkillTemplate(std::string_view id, std::int32_t heroClass, std::int32_t kind) {
    return SkillEffectHooks::Current().GetHeroSkillPrefab(id, heroClass, kind);
}

SkillPack* PackIn(engine::GameObject* templ) {
    return templ ? templ->GetComponent<SkillPack>() : nullptr;
}
} // namespace

// ---- skill kinds ---------------------------------------------------------------------------

const HeroUnit::SkillKindInfo& HeroUnit::InfoOf(SkillKind kind) {
    // Indexed by the enum value, so the order of the entries must match SkillKind. The text is the
    // key under which CoSkillKind schedules its next step.
    static const SkillKindInfo kinds[] = {
        {0, E_AttackStyle::ATTACK_ACTIVE, "CoSkillActive"},
        {1, E_AttackStyle::ATTACK_SPECIAL, "CoSkillSpecial"},
        {2, E_AttackStyle::ATTACK_BUFF, "CoSkillBuff"},
        {3, E_AttackStyle::ATTACK_VEHICLE, "CoSkillVehicle"},
    };
    return kinds[static_cast<std::size_t>(kind)];
}

// Returns the live list, not a copy, since FillShotList writes through it. Vehicle leaves the
// switch so that the last return covers every path.
std::vector<std::shared_ptr<CShotData>>& HeroUnit::ListOf(SkillKind kind) {
    switch (kind) {
    case SkillKind::Active:
        return shot_activeList;
    case SkillKind::Special:
        return shot_specialList;
    case SkillKind::Buff:
        return shot_buffList;
    case SkillKind::Vehicle:
        break;
    }
    return shot_vehicleList;
}

engine::Handle<SkillPack>& HeroUnit::PackOf(SkillKind kind) {
    switch (kind) {
    case SkillKind::Active:
        return cSkillPack_active;
    case SkillKind::Special:
        return cSkillPack_special;
    case SkillKind::Buff:
        return cSkillPack_buff;
    case SkillKind::Vehicle:
        break;
    }
    return cSkillPack_vehicle;
}

// ---- loading -------------------------------------------------------------------------------

void HeroUnit::LoadSkill() {
    PersistData& pd = GX::pd;
    GameData& gd = GX::gd;
    // The class counts from 1 and the rows from 0, so class 2 reads row 1. A class out of range
    // loads none of these four skills.
    const std::int32_t c = pd.selectClassType;
    if (c >= 1 && static_cast<std::size_t>(c) <= pd.equippedHeroSkills.size()) {
        const auto& row = pd.equippedHeroSkills[static_cast<std::size_t>(c - 1)];
        // The columns are normal attack, active, special and buff. Special and buff are looked up
        // with class 0 instead of the hero's class.
        LoadSkill_NormalAttack(row[0], c);
        LoadSkill_Active(row[1], c);
        LoadSkill_Special(row[2], 0);
        LoadSkill_Buff(row[3], 0);
    }
    if (pd.IsEquipedVehicle())
        if (const VehicleDB* vehicle = gd.GetVehicleDB(pd.VehicleEquipSlot))
            LoadSkill_Vehicle(vehicle->active_skill_id);
    // The HUD comes last, because InitHeroSkill receives the hero and should find the slots
    // already opened or closed.
    if (UIManager* hud = Hud()) {
        hud->skillMgr.InitHeroSkill(this);
        hud->MacroLock(pd.user_macro_flag == 1);
    }
}

// Builds one entry per shot set, even when a set has no prefab or no ShotBase; such an entry gets
// a range of 0. The list therefore keeps the indices of pack.shot_base, on which the attack
// sequences rely when they use one index for both.
void HeroUnit::FillShotList(const SkillPack& pack, std::vector<std::shared_ptr<CShotData>>& list) {
    list.clear();
    for (const CShotSet& set : pack.shot_base) {
        // Reloading creates new shot data, so clip names put on the old entries do not carry over.
        auto data = std::make_shared<CShotData>();
        engine::GameObject* templ = set.prefab_shot.Get();
        ShotBase* shot = templ ? templ->GetComponent<ShotBase>() : nullptr;
        data->shot_base = shot;
        data->clip_name = std::string(ClipAttackName(set.clip_name));
        data->shot_range = shot ? shot->shotRange : 0.0f;
        list.push_back(std::move(data));
    }
}

void HeroUnit::LoadSkill_NormalAttack(const std::string& skillName, std::int32_t classType) {
    // An empty name keeps the attack that is already loaded.
    if (skillName.empty()) return;
    std::string loaded = skillName;
    engine::GameObject* templ = HeroSkillTemplate(skillName, classType, kKindAttack);
    if (!templ) {
        const auto [id, cls] = DefaultAttackOf(classType);
        // Remembers the id that really loaded, so that the effects below belong to the fallback
        // and not to the skill that failed.
        loaded = id;
        templ = HeroSkillTemplate(id, cls, kKindAttack);
    }
    LoadSkill_NormalAttack(PackIn(templ));
    // The skill row of the attack that loaded (the class's default one when none is
    // equipped) puts its shot and hit options on the attack's shots.
    if (templ) SetSkillEffect(loaded, shot_normalAttackList);
}

// Both sequence indices go back to 0, as they could lie beyond the end of the new list. The shot
// range starts with that of the first shot, and orgStopRange keeps a second copy of the pack's
// stop range. A null pack changes nothing.
void HeroUnit::LoadSkill_NormalAttack(SkillPack* skillPack) {
    if (!skillPack) return;
    curAttackIdx = 0;
    curActiveIdx = 0;
    cSkillPack_normalAttack = skillPack;
    fAttackCoolTime = skillPack->attackCoolTime;
    FillShotList(*skillPack, shot_normalAttackList);
    if (!shot_normalAttackList.empty()) shotRange = shot_normalAttackList.front()->shot_range;
    stopRange = orgStopRange = skillPack->stopRange;
    // The muzzle offset is local to the hero and passes through the vehicle adjustment, so a
    // mounted hero can fire from a different place.
    if (engine::GameObject* muzzle = pos_shot.Get())
        muzzle->GetTransform().SetLocalPosition(
            AdjustVehicleShotPos(skillPack->pos_shot.x, skillPack->pos_shot.y, 0));
}

// "~" stands for an empty slot and closes it without a lookup. A name whose template cannot be
// found also ends with a closed slot, through the overload below.
void HeroUnit::LoadSkillKind(SkillKind kind, const std::string& skillName, std::int32_t classType) {
    if (skillName == "~") {
        bOpened_skill[static_cast<std::size_t>(InfoOf(kind).slot)] = false;
        return;
    }
    // The template kind is the enum value plus 2: active is 2 and vehicle is 5, since 1 belongs to
    // normal attacks.
    SkillPack* pack = PackIn(HeroSkillTemplate(skillName, classType, static_cast<std::int32_t>(kind) + 2));
    LoadSkillKind(kind, pack);
    // A hero skill's row puts its options on the skill's shots; the vehicle's skill shares
    // its id with a hero skill and takes its options from the vehicle's own rows.
    if (pack && kind != SkillKind::Vehicle) SetSkillEffect(skillName, ListOf(kind));
}

void HeroUnit::LoadSkillKind(SkillKind kind, SkillPack* skillPack) {
    const auto slot = static_cast<std::size_t>(InfoOf(kind).slot);
    if (!skillPack) {
        // The earlier pack and shot list remain stored; the closed flag is what makes Skill refuse
        // the slot.
        bOpened_skill[slot] = false;
        return;
    }
    PackOf(kind) = skillPack;
    const float cool = GX::gd->GetCoolTime_ActiveSkill(skillPack->attackCoolTime, statData.SkillCoolDown());
    // The elapsed time starts at the full cool-down, so a newly loaded skill is ready at once:
    // with 12 seconds, both values are 12 and the test in Skill passes.
    skill_cool_time[slot] = elapsed_skill_cool_time[slot] = cool;
    bOpened_skill[slot] = true;
    FillShotList(*skillPack, ListOf(kind));
}

void HeroUnit::LoadSkill_Active(const std::string& skillName, std::int32_t classType) {
    LoadSkillKind(SkillKind::Active, skillName, classType);
}
void HeroUnit::LoadSkill_Active(SkillPack* skillPack) {
    LoadSkillKind(SkillKind::Active, skillPack);
}
void HeroUnit::LoadSkill_Special(const std::string& skillName, std::int32_t classType) {
    LoadSkillKind(SkillKind::Special, skillName, classType);
}
void HeroUnit::LoadSkill_Special(SkillPack* skillPack) {
    LoadSkillKind(SkillKind::Special, skillPack);
}
void HeroUnit::LoadSkill_Buff(const std::string& skillName, std::int32_t classType) {
    LoadSkillKind(SkillKind::Buff, skillName, classType);
}
void HeroUnit::LoadSkill_Buff(SkillPack* skillPack) {
    LoadSkillKind(SkillKind::Buff, skillPack);
}
void HeroUnit::LoadSkill_Vehicle(const std::string& skillName) {
    LoadSkillKind(SkillKind::Vehicle, skillName, 0);
}
void HeroUnit::LoadSkill_Vehicle(SkillPack* skillPack) {
    LoadSkillKind(SkillKind::Vehicle, skillPack);
}

// Opens the fifth slot and takes over the weapon template with its own clips: empty custom names
// make the template's move and idle clips apply. Skill still turns index 4 away, so the slot is
// not fired through it.
void HeroUnit::LoadSkill_EquipSkill(engine::GameObject* weaponTemplate) {
    if (!weaponTemplate) return;
    bOpened_skill[4] = true;
    template_weapon = weaponTemplate;
    SetClipNameFromTemplateWeapon(weaponTemplate, {}, {});
}

// ---- skill slots ---------------------------------------------------------------------------

bool HeroUnit::Skill(std::int32_t idx) {
    // The cool-down restarts only after the attack has really begun. A skill refused because the
    // hero cannot act stays ready and can be tried again at once.
    if (isDead || idx < 0 || idx >= static_cast<std::int32_t>(kSkillSlots)) return false;
    const auto slot = static_cast<std::size_t>(idx);
    if (!bOpened_skill[slot] || elapsed_skill_cool_time[slot] < skill_cool_time[slot]) return false;
    // Index 4 has no SkillKind, so the range test must come before the cast.
    if (idx > 3 || !AttackSkillKind(static_cast<SkillKind>(idx))) return false;
    elapsed_skill_cool_time[slot] = 0.0f;
    return true;
}

// Starts a skill in one of two ways. A pack with a clip runs through CoSkillKind, which plays the
// clips and shots in sequence; a pack marked none_clip fires its first shot immediately and leaves
// the current animation alone. False means nothing was started.
bool HeroUnit::AttackSkillKind(SkillKind kind) {
    SkillPack* pack = PackOf(kind).Get();
    std::vector<std::shared_ptr<CShotData>>& list = ListOf(kind);
    if (!pack || list.empty()) return false;
    // A skill without a clip asks to be forced past the act test, but not while the hero is
    // guarding.
    const bool isForce = pack->none_clip && !isGuard;
    if (IsNotAbleToAct(isForce)) return false;
    if (!pack->none_clip) {
        // The index is shared by the four skill kinds, so it must be reset before a sequence
        // starts or the new skill could begin in the middle.
        curActiveIdx = 0;
        isSkillActive = true;
        CoSkillKind(kind);
        return true;
    }
    // GetShotPos chooses the muzzle by attackStyle, so the style is set before the shot routine
    // starts.
    attackStyle = InfoOf(kind).style;
    SetStartMotionEffect(list.front()->shot_base.Get());
    StartRoutine(AttackShot(list.front()));
    return true;
}

// These direct entries neither check nor restart the cool-down; that happens in Skill.
bool HeroUnit::AttackActiveSkill() {
    return AttackSkillKind(SkillKind::Active);
}
bool HeroUnit::AttackSpecialSkill() {
    return AttackSkillKind(SkillKind::Special);
}
bool HeroUnit::AttackBuffSkill() {
    return AttackSkillKind(SkillKind::Buff);
}
bool HeroUnit::AttackVehicleSkill() {
    return AttackSkillKind(SkillKind::Vehicle);
}

// Plays one step and schedules the next. A SEQ_MANUAL pack of three sets plays steps 0 and 1,
// waiting the delay of each before the next call, and after step 2 goes on to the finish. Other
// fire types play a single step. A hero that dies in between ends the chain at the next call.
void HeroUnit::CoSkillKind(SkillKind kind) {
    if (isDead) return;
    SkillPack* pack = PackOf(kind).Get();
    if (!pack || ListOf(kind).empty()) return;
    // The sequence has already advanced curActiveIdx, so the step just played must be taken from
    // the returned value.
    const std::int32_t k = AttackSequenceKind(kind);
    if (pack->fireType == CShotFireType::SEQ_MANUAL) {
        if (static_cast<std::size_t>(k) + 1 < pack->shot_base.size()) {
            CallLater(InfoOf(kind).routine, pack->shot_base[static_cast<std::size_t>(k)].delay,
                      [this, kind] { CoSkillKind(kind); });
            return;
        }
        curActiveIdx = 0;
    }
    // The skill stays active until its last clip has had time to play out.
    CallLater("CoSkillActiveAniFinished", GetClipTime(clip_name_attack),
              [this] { CoSkillActiveAniFinished(); });
}

void HeroUnit::CoSkillActive() {
    CoSkillKind(SkillKind::Active);
}
void HeroUnit::CoSkillSpecial() {
    CoSkillKind(SkillKind::Special);
}
void HeroUnit::CoSkillBuff() {
    CoSkillKind(SkillKind::Buff);
}
void HeroUnit::CoSkillVehicle() {
    CoSkillKind(SkillKind::Vehicle);
}

// The steps depend on each other. The clip name is set first, then its speed, because GetClipTime
// divides by that speed. The shot is played before the index moves on, since AttackPlayStyle picks
// it by curActiveIdx. Returns the index that was played, or 0 when there is nothing to play.
std::int32_t HeroUnit::AttackSequenceKind(SkillKind kind) {
    SkillPack* pack = PackOf(kind).Get();
    std::vector<std::shared_ptr<CShotData>>& list = ListOf(kind);
    if (!pack || list.empty()) return 0;
    // A list may have become shorter since the index was set, so it is clamped into range.
    const std::int32_t k = std::clamp(curActiveIdx, 0, static_cast<std::int32_t>(list.size()) - 1);
    const CShotData& shot = *list[static_cast<std::size_t>(k)];
    shotRange = shot.shot_range;
    stopRange = pack->stopRange;
    clip_name_attack = shot.clip_name;
    SetClipSpeed(pack->shot_base, k);
    curAttackClipTime = GetClipTime(clip_name_attack);
    AttackPlayStyle(InfoOf(kind).style);
    // Wraps at the end: with three shots, index 2 is followed by 0.
    curActiveIdx = (k + 1) % static_cast<std::int32_t>(list.size());
    return k;
}

std::int32_t HeroUnit::AttackSequenceActive() {
    return AttackSequenceKind(SkillKind::Active);
}
std::int32_t HeroUnit::AttackSequenceSpecial() {
    return AttackSequenceKind(SkillKind::Special);
}
std::int32_t HeroUnit::AttackSequenceBuff() {
    return AttackSequenceKind(SkillKind::Buff);
}
std::int32_t HeroUnit::AttackSequenceVehicle() {
    return AttackSequenceKind(SkillKind::Vehicle);
}

// The skill had put its own ranges on the hero, so the ranges of the next normal attack are
// restored here.
void HeroUnit::CoSkillActiveAniFinished() {
    isSkillActive = false;
    if (curAttackIdx >= 0 && static_cast<std::size_t>(curAttackIdx) < shot_normalAttackList.size())
        shotRange = shot_normalAttackList[static_cast<std::size_t>(curAttackIdx)]->shot_range;
    if (SkillPack* pack = cSkillPack_normalAttack.Get()) stopRange = pack->stopRange;
}

// Tries the slots in a circle from a random start, so that no slot is favored: with five slots and
// a start of 3, the order is 3, 4, 0, 1, 2. The first skill that fires ends the search.
bool HeroUnit::Update_HeroSkillAuto() {
    if (!GX::gd->IsSkillAuto() || currAutoSkillCoolTime <= autoSkillCoolTime) return false;
    const int start = GetEngine().GetRandom().Range(0, static_cast<int>(kSkillSlots));
    // Reset before the attempts, so a round in which no skill could fire also waits the full
    // interval.
    currAutoSkillCoolTime = 0.0f;
    for (int i = 0; i < static_cast<int>(kSkillSlots); ++i)
        if (Skill((start + i) % static_cast<int>(kSkillSlots))) return true;
    return false;
}

// ---- cool-downs --------------------------------------------------------------------------

namespace {
// A hero without a stage or party counts as not revived.
bool RevivedInStage(const HeroUnit& hero) {
    const GameManager* stage = hero.gm.Get();
    const UnitCamp* party = stage ? stage->unitCamp.Get() : nullptr;
    return party && party->isRevived;
}
} // namespace

// Shortens the remaining wait by moving the elapsed time forward. Nothing caps it, and a slot
// already past its cool-down simply stays ready.
void HeroUnit::SetSkillCooltimeDec(float t) {
    for (float& elapsed : elapsed_skill_cool_time)
        elapsed += t;
}

// The percentage is of the full cool-down, not of what remains: 25 percent of a 12 second skill
// adds 3 seconds.
void HeroUnit::SetSkillCooltimeDecPercent(float percent) {
    for (std::size_t i = 0; i < kSkillSlots; ++i)
        elapsed_skill_cool_time[i] += percent / 100.0f * skill_cool_time[i];
}

// Lowers the cool-down itself, where the methods above move only the elapsed time. Repeated calls
// compound: 10 seconds cut by 20 percent twice become 8 and then 6.4. After a revival in the
// stage, the call does nothing.
void HeroUnit::SetAllSkillCooltimeDecPercentInit(float percent) {
    if (RevivedInStage(*this)) return;
    for (float& cool : skill_cool_time)
        cool -= percent / 100.0f * cool;
}

// Takes whole seconds off one slot, under the same revival rule. A result of zero or less leaves
// the slot ready right after it fires.
void HeroUnit::SetSkillCooltimeDecInit(std::int32_t index, float time) {
    if (index < 0 || index >= static_cast<std::int32_t>(kSkillSlots) || RevivedInStage(*this)) return;
    skill_cool_time[static_cast<std::size_t>(index)] -= time;
}

void HeroUnit::ResetSkillCoolTime() {
    // Sets the elapsed times to the full cool-downs, which makes the opened skills ready rather
    // than starting their wait.
    elapsed_skill_cool_time = skill_cool_time;
}

// ---- normal attack -------------------------------------------------------------------------

bool HeroUnit::IsAttackCoolTime() {
    if (fAttackCoolTime <= 0.0f) return false;
    if (fAttackCoolTime > currAttackCoolTime) return true;
    currAttackCoolTime = 0.0f;
    return false;
}

bool HeroUnit::AttackAuto() {
    if (IsNotAbleToAct(false) || bAttackDelaying || IsAttackCoolTime()) return false;
    bAttackDelaying = true;
    // A completion left from the previous attack would otherwise arrive in the middle of this one.
    CancelCalls("AttackDelayedComplete");
    CoAttackAuto();
    return true;
}

// Unlike AttackAuto, this ignores bAttackDelaying and waits only for the attack clip to stop, so a
// player's press can come before the automatic delay has run out.
void HeroUnit::AttackManual() {
    if (IsNotAbleToAct(false) || IsAniPlaying(clip_name_attack) || IsAttackCoolTime()) return;
    bAttackDelaying = true;
    CoAttackAuto();
}

// Plays one step of the attack. In a SEQ_MANUAL pack it calls itself again after the set's delay
// until the last shot, and only then schedules the completion: three shots from index 0 mean two
// repeats and one completion.
void HeroUnit::CoAttackAuto() {
    SkillPack* pack = cSkillPack_normalAttack.Get();
    if (shot_normalAttackList.empty() || isDead || !pack) return;
    const std::int32_t k = AttackSequence();
    // The delay belongs to the step just played, so it is read with k and not with the index that
    // has already moved on.
    const float setDelay = static_cast<std::size_t>(k) < pack->shot_base.size()
                               ? pack->shot_base[static_cast<std::size_t>(k)].delay
                               : 0.0f;
    float d = statData.AttackDelay();
    if (pack->fireType == CShotFireType::SEQ_MANUAL) {
        if (static_cast<std::size_t>(k) + 1 < shot_normalAttackList.size()) {
            CallLater("CoAttackAuto", setDelay, [this] { CoAttackAuto(); });
            return;
        }
    } else {
        // Outside a manual sequence the set's delay does not separate shots, so it lengthens the
        // pause before the next attack.
        d += setDelay;
    }
    CallLater("AttackDelayedComplete", CalcAttackDelayTime(d), [this] { AttackDelayedComplete(); });
    if (UIManager* hud = Hud()) hud->SetAttackBtnRotation();
}

// Attack speed shortens the pause, and speeds below 1 count as 1, so they do not stretch it. A
// delay of 1.0 at speed 2 with a clip time of 0.6 gives 0.5 + 0.6 = 1.1, which is then held
// between minAttackDelay and maxAttackDelay.
float HeroUnit::CalcAttackDelayTime(float statDelay) {
    const float t = statDelay / std::max(1.0f, statData.AttackSpeed()) + curAttackClipTime;
    return std::clamp(t, minAttackDelay, maxAttackDelay);
}

void HeroUnit::StartShot(engine::GameObject* templ) {
    if (templ) StartRoutine(AttackShot(templ));
}

// Plays the current normal shot in the same order as AttackSequenceKind, then rolls for the extra
// effects: stage artifacts, the fifth skill, relics and recovery. As it runs once per step, a
// three-shot combo rolls three times. Returns the index played.
std::int32_t HeroUnit::AttackSequence() {
    SkillPack* pack = cSkillPack_normalAttack.Get();
    if (!pack || shot_normalAttackList.empty()) return 0;
    const auto n = static_cast<std::int32_t>(shot_normalAttackList.size());
    const std::int32_t k = std::clamp(curAttackIdx, 0, n - 1);
    const CShotData& shot = *shot_normalAttackList[static_cast<std::size_t>(k)];
    shotRange = shot.shot_range;
    stopRange = pack->stopRange;
    clip_name_attack = shot.clip_name;
    SetClipSpeed(pack->shot_base, k);
    curAttackClipTime = GetClipTime(clip_name_attack);
    AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
    curAttackIdx = (k + 1) % n;
    AttackArtifact();

    engine::Random& random = GetEngine().GetRandom();
    engine::TemplateLibrary& library = engine::TemplateLibrary::Of(GetEngine());
    // The roll gives 0 to 99, so a rate of 30 passes for 0 to 29. It is made only while the fifth
    // skill has at least 1 left of its remaining time.
    if (UIManager* hud = Hud(); hud && hud->fifthSkillRemainTime >= 1 &&
                                static_cast<float>(random.Range(0, 100)) < hud->fifthSkillRate) {
        // Loaded at the first success and kept for later ones. The resource name serves as both
        // folder and file name.
        if (!template_fifth_skill_shot) {
            const std::string& name = hud->fifthSkillRscName;
            template_fifth_skill_shot = library.Load("Prefabs/Skill/" + name + "/" + name);
        }
        StartShot(template_fifth_skill_shot.Get());
    }
    RelicManager& relics = RelicManager::Instance();
    if (relics.IsRelicInProbability("R_1101")) {
        engine::GameObject* bolt = library.Load("Prefabs/MagicShot/Artifact/RelicLightingBolt/RelicLightingBolt");
        // The bolt stuns at the power of the stun relic.
        if (HitOptionStun* stun = bolt ? bolt->GetComponent<HitOptionStun>() : nullptr)
            stun->rate = relics.GetRelicPower("R_1201");
        StartShot(bolt);
    }
    if (const std::int64_t heal = GetRecoveryHealth(statData.MaxHealthPoint()); heal > 0)
        SetHealthPoint(heal);
    if (relics.IsRelicInProbability("R_1601"))
        StartShot(library.Load("Prefabs/MagicShot/Artifact/RelicMeteor/RelicMeteor"));
    // The switch is tested first, so no chance is rolled while it is off. A success presses and
    // releases the guard through the HUD within the same step.
    if (relics._onR_3701 && relics.IsRelicInProbability("R_3701"))
        if (UIManager* hud = Hud()) {
            hud->PressHeroGuard(false);
            hud->ReleaseHeroGuard(true);
        }
    return k;
}

std::int64_t HeroUnit::GetRecoveryHealth(std::int64_t maxHealth) {
    // Values 0 to 4 pass, so five attacks in a hundred can heal. With a maximum health of 2000 and
    // an option of 3, the result is then 60.
    if (GetEngine().GetRandom().Range(0, 100) > 4) return 0;
    if (pvpType != E_PVPType::PVE) {
        // A PVP hero heals by its stored account's on-attack recovery option.
        const auto* options = PvpStatOptions();
        const auto key = static_cast<std::int32_t>(GameType::E_StatOption::HEALTH_RECOVERY_ATT);
        // An account without stored options, or without this one, heals nothing.
        if (!options) return 0;
        const auto it = options->find(key);
        if (it == options->end()) return 0;
        return static_cast<std::int64_t>(static_cast<double>(maxHealth) * it->second / 100.0);
    }
    // In PVE the percentage comes from the player's own stat options.
    const float v =
        GX::gd->array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::HEALTH_RECOVERY_ATT)];
    return static_cast<std::int64_t>(static_cast<float>(maxHealth) * v / 100.0f);
}

// Each artifact rolls by itself, so one attack can release several shots. The own meteor and the
// vehicle's meteor share a template and may both appear.
void HeroUnit::AttackArtifact() {
    GameManager* stage = gm.Get();
    if (!stage) return;
    engine::Random& random = GetEngine().GetRandom();
    GameData& gd = GX::gd;
    // The chance is the box row's param_01 in percent. A missing row gives 0, which no roll can be
    // below.
    auto chance = [&gd](std::int32_t box) {
        const MysteryBoxDB* row = gd.GetMysteryBoxDB(box);
        return row ? row->param_01 : 0;
    };
    if (stage->arti_lighting && random.Range(0, 100) < chance(5)) StartShot(stage->template_lighting.Get());
    if (stage->arti_meteor && random.Range(0, 100) < chance(6)) StartShot(stage->template_meteor.Get());
    if (stage->arti_vehicle_meteor && random.Range(0, 100) < stage->rate_vehicle_meteor)
        StartShot(stage->template_meteor.Get());
}

// ---- playing -------------------------------------------------------------------------------

void HeroUnit::AttackPlayStyle(E_AttackStyle style) {
    attackElapsedTime = 0.0f;
    attackStyle = style;
    auto play = [this](const std::vector<std::shared_ptr<CShotData>>& list, std::int32_t idx) {
        if (idx >= 0 && static_cast<std::size_t>(idx) < list.size())
            AttackPlay(list[static_cast<std::size_t>(idx)]);
    };
    switch (style) {
    case E_AttackStyle::ATTACK_DASH:
        if (engine::GameObject* dash = template_dash_shot.Get()) {
            // The style is marked on the template's own ShotBase before it is played, so the dash
            // shot is known as one from the start.
            if (ShotBase* shot = dash->GetComponent<ShotBase>())
                shot->attackStyle = E_AttackStyle::ATTACK_DASH;
            AttackPlay(dash);
        }
        return;
    case E_AttackStyle::ATTACK_ACTIVE:
        play(shot_activeList, curActiveIdx);
        return;
    case E_AttackStyle::ATTACK_SPECIAL:
        play(shot_specialList, curActiveIdx);
        return;
    case E_AttackStyle::ATTACK_BUFF:
        play(shot_buffList, curActiveIdx);
        return;
    case E_AttackStyle::ATTACK_VEHICLE:
        play(shot_vehicleList, curActiveIdx);
        return;
    // Styles without a list of their own use the current normal shot. AttackCounter and
    // AttackShield set clip_name_attack beforehand.
    default:
        play(shot_normalAttackList, curAttackIdx);
    }
}

// Refused while the current attack clip plays. The clip name must be replaced after that test, or
// the test would look at the counter clip instead.
void HeroUnit::AttackCounter(E_AttackStyle style) {
    if (IsAniPlaying(clip_name_attack)) return;
    clip_name_attack = clip_name_counter;
    AttackPlayStyle(style);
}

void HeroUnit::AttackShield(E_AttackStyle style) {
    if (IsAniPlaying(clip_name_attack)) return;
    clip_name_attack = clip_name_shield_attack;
    AttackPlayStyle(style);
}

// At most one body. An empty result lets the callers skip the clip work or use a default time.
std::vector<engine::BoneAnimator*> HeroUnit::ClipBodies() {
    if (engine::BoneAnimator* bone = bone_animation.Get()) return {bone};
    return {};
}

// Stores the play speed under the clip's name for AniPlay and GetClipTime to read. For a set
// without its own speed, a first play at attack speed 1.5 fixes 1.5 on the set and stores 2.25; a
// later play at 2 stores 1.5 times 2, which is 3.
void HeroUnit::SetClipSpeed(std::vector<CShotSet>& shotSet, std::int32_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= shotSet.size()) return;
    CShotSet& set = shotSet[static_cast<std::size_t>(idx)];
    const float attackSpeed = statData.AttackSpeed();
    for (engine::BoneAnimator* body : ClipBodies())
        if (body->HasClip(clip_name_attack)) {
            // A set without its own speed takes the attack speed of its first play and keeps it:
            // the shared skill template holds it from then on.
            if (set.clip_speed <= 0.0f) set.clip_speed = attackSpeed;
            clipSpeeds_[clip_name_attack] = set.clip_speed * attackSpeed;
            return;
        }
}

// Clips without a stored speed play at normal speed.
float HeroUnit::PlaySpeedOf(std::string_view clipName) const {
    const auto it = clipSpeeds_.find(clipName);
    return it == clipSpeeds_.end() ? 1.0f : it->second;
}

void HeroUnit::AniPlay(std::string_view clipName) {
    BaseUnit::AniPlay(clipName);
    // The speed is applied after the base class has started the clip, and only if that clip is
    // really playing, so a refused play does not change another clip.
    if (engine::BoneAnimator* bone = bone_animation.Get(); bone && bone->IsPlaying(clipName))
        bone->SetClipSpeed(PlaySpeedOf(clipName));
}

float HeroUnit::GetClipTime(std::string_view clip_name) {
    const std::vector<engine::BoneAnimator*> bodies = ClipBodies();
    const engine::BoneAnimator* body = bodies.empty() ? nullptr : bodies.front();
    if (!body || !body->HasClip(clip_name_attack)) return 0.1f;
    const float speed = PlaySpeedOf(clip_name);
    // A faster clip takes less time: a length of 1.2 at speed 2 gives 0.6, plus 0.1 of margin. A
    // speed of zero or less counts as 1, which avoids dividing by zero.
    return body->ClipLength(clip_name) / (speed > 0.0f ? speed : 1.0f) + 0.1f;
}

engine::Vec3 HeroUnit::GetShotPos() {
    // A missing marker falls back to the hero's own position.
    auto world = [this](const engine::Handle<engine::GameObject>& marker) {
        const engine::GameObject* m = marker.Get();
        return m ? m->GetTransform().Position() : GetTransform().Position();
    };
    const engine::Vec3 self = GetTransform().Position();
    switch (attackStyle) {
    case E_AttackStyle::ATTACK_NORMAL:
        return world(pos_shot);
    case E_AttackStyle::ATTACK_EQUIP_SKILL:
        if (!pos_shot_skill) return world(pos_shot);
        return AdjustVehicleShotPos(self.x, self.y, self.z);
    // The offset comes from the pack and is added to the hero's position. Without a pack, it is
    // zero.
    case E_AttackStyle::ATTACK_ACTIVE: {
        const SkillPack* pack = cSkillPack_active.Get();
        const engine::Vec2 offset = pack ? pack->pos_shot : engine::Vec2{};
        return AdjustVehicleShotPos(self.x + offset.x, self.y + offset.y, self.z);
    }
    // Special, buff, vehicle, dash and other styles start from the center marker.
    default:
        return world(pos_center);
    }
}

// ---- skill effects on shots ----------------------------------------------------------------

namespace {
/// Each effect row of a skill with the skill id it aims at (none for rows that aim at no skill).
template <class Fn>
void ForEachSkillEffect(const std::string& skillId, Fn&& fn) {
    const GameData& gd = GX::gd;
    const NewSkillDB* skill = gd.GetNewSkillDB(skillId);
    // An unknown skill id yields no calls, so loading goes on without options.
    if (!skill) return;
    skill_effect::ForEachEffectRow(gd, *skill, [&](const SkillEffectDB& effect) {
        std::optional<std::string_view> target;
        if (effect.target_skill != skill_effect::kNone) target = skill->skill_id;
        fn(effect, target);
    });
}

// A row of type hit_option changes what the hit does; any other type is handed on as a shot
// option.
void ApplyEffect(const SkillEffectDB& effect, std::optional<std::string_view> target, CShotData& shot) {
    const SkillEffectHooks& hooks = SkillEffectHooks::Current();
    if (effect.apply_type == "hit_option")
        hooks.SetHitOption_SkillEffect(target, &effect, &shot);
    else
        hooks.SetShotOption_SkillEffect(target, &effect, &shot, -1.0f);
}
} // namespace

// Puts the skill's effect rows on the loaded shots, so it must run after the list is filled.
// shot_index counts from 1: a value of 2 changes shotList[1], 9 addresses every shot, and values
// below 1 or past the end are skipped.
void HeroUnit::SetSkillEffect(const std::string& skillId, std::vector<std::shared_ptr<CShotData>>& shotList) {
    ForEachSkillEffect(skillId,
                       [&shotList](const SkillEffectDB& effect, std::optional<std::string_view> target) {
                           if (effect.shot_index < 1) return;
                           if (effect.shot_index == 9) {
                               for (const auto& shot : shotList)
                                   if (shot) ApplyEffect(effect, target, *shot);
                               return;
                           }
                           const auto at = static_cast<std::size_t>(effect.shot_index - 1);
                           if (at < shotList.size() && shotList[at])
                               ApplyEffect(effect, target, *shotList[at]);
                       });
}

// There is a single shot here, so shot_index is not consulted and each effect row applies to it.
void HeroUnit::SetFiveSkillEffect(const std::string& skillId, CShotData& shot) {
    ForEachSkillEffect(skillId, [&shot](const SkillEffectDB& effect, std::optional<std::string_view> target) {
        ApplyEffect(effect, target, shot);
    });
}
