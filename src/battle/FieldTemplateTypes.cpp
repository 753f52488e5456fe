#include "battle/RewardedAdManager.h"
#include "battle/AvatarCustomWeapon.h"
#include "battle/FieldTemplateTypes.h"

#include "battle/ResourcePool.h"
#include "battle/BaseUnit.h"
#include "battle/BattleCamera.h"
#include "battle/DropRewardBase.h"
#include "battle/EliteUnit.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/MonCamp.h"
#include "battle/MonsterSpawnMgr.h"
#include "battle/NpcUnit.h"
#include "battle/ParallaxMap.h"
#include "battle/StageScreens.h"
#include "battle/UnitCamp.h"
#include "engine/template/TemplateFields.h"
#include "skills/AttackShot.h"
#include "battle/HitedLabel2.h"
#include "ui/VisualEffectTypes.h"
#include "battle/CoinLabel.h"
#include "battle/UIManager.h"
#include "battle/BackgroundEffectMgr.h"

void RegisterFieldTemplateTypes() {
    engine::RegisterEngineTemplateTypes();
    engine::TemplateTypes::Register<GameManager>();
    engine::TemplateTypes::Register<PreloadCashe>(); // the stage scene's preload holder
    engine::TemplateTypes::Register<AvatarCustomWeapon>(); // on weapon costume effects, which the hero wears in a stage
    engine::TemplateTypes::Register<RewardedAdManager>();
    engine::TemplateTypes::Register<UnitCamp>();
    engine::TemplateTypes::Register<MonCamp>();
    engine::TemplateTypes::Register<BattleCamera>();
    engine::TemplateTypes::Register<ParallaxMap>();
    RegisterVisualEffectTypes();
    RegisterHudTemplateTypes(); // the HUD with its panels and the background effects
    engine::TemplateTypes::Register<ResourcePool>();
    engine::TemplateTypes::Register<HitedLabel2>();
    engine::TemplateTypes::Register<CoinLabel>();
    engine::TemplateTypes::Register<CriticalLabel>();
    engine::TemplateTypes::Register<Sleepmode>();
    if (const auto& screens = StageScreens::Current().RegisterTemplateTypes) screens();
    // The units: the plain unit and its parts, the hero, the companions, the monster
    // side's elites, bosses and goblins.
    RegisterUnitTemplateTypes();
    RegisterHeroTemplateTypes();
    RegisterPartyTemplateTypes();
    RegisterMonsterUnitTemplateTypes();
    RegisterNpcTemplateTypes();
    // The waves' spawn points and the drops.
    RegisterSpawnTemplateTypes();
    RegisterDropTemplateTypes();
    // The shots, the hero's skills and equipment, and the on-hit options.
    RegisterSkillTemplateTypes();
}
