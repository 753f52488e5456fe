#include "ui/VisualEffectTypes.h"

#include "engine/template/TemplateFields.h"
#include "ui/BombPack.h"
#include "ui/EffectLevelUp.h"
#include "ui/CounterEffect.h"
#include "ui/CustomHSVColor.h"
#include "ui/FadeAlpha.h"
#include "ui/FadeAnimators.h"
#include "ui/HSVColorAnimators.h"
#include "ui/HeroEffects.h"
#include "ui/PlayBone.h"
#include "ui/RainPack.h"
#include "ui/RenderOrders.h"
#include "ui/ScrollingBackgrounds.h"
#include "ui/TweenControllers.h"

void RegisterVisualEffectTypes() {
    using engine::TemplateTypes;
    TemplateTypes::Register<FadeAlpha>();
    TemplateTypes::Register<BombPack>();
    TemplateTypes::Register<RainPack>();
    TemplateTypes::Register<CounterEffect>();
    TemplateTypes::Register<UiFadeAlpha>();
    TemplateTypes::Register<TwAlpha>();
    TemplateTypes::Register<FadeInOut>();
    TemplateTypes::Register<FadingObject>();
    TemplateTypes::Register<FadingObjectPlus>();
    TemplateTypes::Register<PFadeInOff>();
    TemplateTypes::Register<PingPongUiColor>();
    TemplateTypes::Register<PingPongUiTextColor>();
    TemplateTypes::Register<SpritePingPongAlpha>();
    TemplateTypes::Register<PingPongObj>();
    TemplateTypes::Register<EffectLevelUp>();
    TemplateTypes::Register<BoneGuard>();
    TemplateTypes::Register<SpeedUpEffect>();
    TemplateTypes::Register<LevelUpEffect>();
    TemplateTypes::Register<PlayBone>();
    TemplateTypes::Register<Parallax>();
    TemplateTypes::Register<ParallaxObjects>();
    TemplateTypes::Register<GageScroll>();
    TemplateTypes::Register<MovingBackground>();
    TemplateTypes::Register<MapEffectLighting>();
    TemplateTypes::Register<TC_InOut>();
    TemplateTypes::Register<TC_Rewind>();
    TemplateTypes::Register<UiRewind>();
    TemplateTypes::Register<TK_Rewind>();
    TemplateTypes::Register<TC_Enable>();
    TemplateTypes::Register<TC_Disable>();
    TemplateTypes::Register<TC_Visible>();
    TemplateTypes::Register<OBJ_Disable>();
    TemplateTypes::Register<RectMover>();
    TemplateTypes::Register<CenterLabelTweening>();
    TemplateTypes::Register<DelayedObjectActiveMgr>();
    TemplateTypes::Register<AnimationTimeCheck>();
    TemplateTypes::Register<CustomColor>();
    TemplateTypes::Register<CustomHSVColor>();
    TemplateTypes::Register<CustomHSVColor_Transparent>();
    TemplateTypes::Register<CustomMaterial>();
    TemplateTypes::Register<CustomHSVBoneColor>();
    TemplateTypes::Register<CustomHSVColorAnimator>();
    TemplateTypes::Register<CustomHSVBoneColorAnimator>();
    TemplateTypes::Register<RenderOrder>();
    TemplateTypes::Register<RenderQueue>();
    TemplateTypes::Register<SkinnedMeshSortingOrder>();
    TemplateTypes::Register<AlterSprite>();
    TemplateTypes::Register<CustomDelayedSpriteAnimator>();
}
