// The battle HUD's stage controls (pause, guard, dash, back-step, attack) and the
// anti-automation check that counts their presses.

#include "battle/BattleCamera.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "skills/HitBuf.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Handles the battle HUD's buttons and switches, and interrupts play with a number pad after many
// presses. Guard, dash, back-step and attack handlers act on the stage's hero and then report to
// MacroCountAdd. At the limit that method pauses the stage and opens the pad, and CloseMacroCheck
// either resumes play or locks the buttons. The tween ids here double as cooldown flags: while a
// tween with the id runs, the matching handler refuses to start again, so each id must stay
// unique.
constexpr long long kAttackTween = 333;
constexpr long long kDashTween = 555;
constexpr long long kBackstepTween = 666;

// Empties the sprite and fills it to 1 over the duration, which draws a cooldown. The id makes the
// tween findable through IsTweening, and done, if given, runs when the fill is complete.
void FillTween(engine::Engine& engine, engine::Sprite* sprite, float duration, long long id,
               std::function<void()> done) {
    if (!sprite) return;
    sprite->SetFillAmount(0.0f);
    // The tween can outlive the button, so its callbacks go through a handle and do nothing once
    // the sprite is gone.
    engine::Handle<engine::Sprite> handle = sprite;
    auto tween = engine::Tweens::To(
        engine, [handle] { return handle ? handle->fillAmount : 0.0f; },
        [handle](float v) {
            if (engine::Sprite* s = handle.Get()) s->SetFillAmount(v);
        },
        1.0f, duration);
    tween->SetId(engine::TweenId(id));
    if (done) tween->OnComplete(std::move(done));
}

void SetLabel(engine::Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

} // namespace

// ---- anti-automation --------------------------------------------------------------------------

void UIManager::init_Macro_Count() {
    // Intro and test scenes have no press limit; MacroCountAdd makes the same exception.
    const GameManager* stage = gm.Get();
    if (stage && (stage->sceneType == GameType::E_SceneType::INTRO || stage->sceneType == GameType::E_SceneType::TEST))
        return;
    PopMacroOn = false;
    const std::int32_t low = gd->GetGlobalInt(105);
    const std::int32_t high = gd->GetGlobalInt(106);
    // The limit is drawn at random between the two global values, so it differs from one set-up to
    // the next. Unless high is above low there is no range to draw from, and low itself is the
    // limit.
    MaxMacroCount = high > low ? GetEngine().GetRandom().Range(low, high) : low;
    iChanceNum = 5;
    SetLabel(ChanceNum.Get(), text::Format("남은 횟수 : {0}번", 5));
    if (MaxMacroCount == 0) platform::Log::Error("매크로 카운트 초기화 오류");
}

void UIManager::MacroCountAdd() {
    const GameManager* stage = gm.Get();
    if (stage && (stage->sceneType == GameType::E_SceneType::INTRO || stage->sceneType == GameType::E_SceneType::TEST))
        return;
    if (MaxMacroCount == 0) platform::Log::Error("매크로 카운트 초기화 오류");
    ++MacroCount;
    // PopMacroOn keeps further presses from pausing the stage again and reshuffling the pad while
    // a check is open.
    if (MacroCount < MaxMacroCount || PopMacroOn) return;
    if (GameManager* s = gm.Get()) s->SetPause(true);
    iChanceNum = 5;
    SetLabel(ChanceNum.Get(), text::Format("남은 횟수 : {0}번", 5));
    if (engine::GameObject* pad = MacroCheck.Get()) pad->SetActive(true);
    // The pad gets a new layout and a new code each time it opens, along with a full set of five
    // tries.
    Set_Random_MacroPad();
    PopMacroOn = true;
}

void UIManager::Set_Random_MacroPad() {
    engine::Random& random = GetEngine().GetRandom();
    auto distinct = [&random](std::vector<int>& taken) {
        // Redraws until the digit is not yet in the list. This ends only while an unused digit is
        // left, so the pad must not have more keys than there are digits to draw.
        int digit = random.Range(0, 10);
        while (std::find(taken.begin(), taken.end(), digit) != taken.end()) digit = random.Range(0, 10);
        taken.push_back(digit);
        return digit;
    };
    std::vector<int> keys;
    for (const auto& key : NumPadLabel) {
        const int digit = distinct(keys);
        SetLabel(key.Get(), std::to_string(digit));
    }
    // The code has its own list of used digits, so its six digits differ from one another but are
    // drawn independently of the key layout.
    std::vector<int> code;
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += std::to_string(distinct(code));
    // Entry 1 of ComPareLabel shows the code to copy; entry 0 collects what the player types.
    if (ComPareLabel.size() > 1) SetLabel(ComPareLabel[1].Get(), text);
}

void UIManager::OnclickNumPad(engine::GameObject* key) {
    if (key) OnclickNumPadKey(key->Name());
}

void UIManager::OnclickNumPadKey(const std::string& name) {
    if (ComPareLabel.empty()) return;
    // The key's index follows a ten-character prefix; a key without one is ignored.
    if (name.size() <= 10) return;
    // The whole rest of the name must be a number within the pad. With a ten-character prefix, an
    // ending of "3" picks key 3, while "3a" or an empty ending is ignored.
    char* end = nullptr;
    const long index = std::strtol(name.c_str() + 10, &end, 10);
    if (end == name.c_str() + 10 || *end != '\0' || index < 0 || index >= static_cast<long>(NumPadLabel.size()))
        return;
    engine::Label* entry = ComPareLabel[0].Get();
    const engine::Label* digit = NumPadLabel[static_cast<std::size_t>(index)].Get();
    if (!entry || !digit) return;
    // Digits are added while there are five or fewer, so the entry stops at six, the length of the
    // code.
    if (entry->text.size() <= 5) entry->text += digit->text;
}

void UIManager::OnclickResetNumPad(engine::GameObject* /*key*/) {
    if (!ComPareLabel.empty()) SetLabel(ComPareLabel[0].Get(), "");
}

// Compares the typed digits with the code. A match closes the pad, resumes the stage and starts
// the press count again from 0; a mismatch uses up a try or, on the last one, locks the buttons.
void UIManager::CloseMacroCheck() {
    engine::Label* entry = !ComPareLabel.empty() ? ComPareLabel[0].Get() : nullptr;
    const engine::Label* code = ComPareLabel.size() > 1 ? ComPareLabel[1].Get() : nullptr;
    GameManager* stage = gm.Get();
    if (entry && code && entry->text == code->text) {
        if (stage) stage->SetPause(false);
        MacroCount = 0;
        entry->text.clear();
        if (engine::GameObject* pad = MacroCheck.Get()) pad->SetActive(false);
        PopMacroOn = false;
        return;
    }
    // Tries go 5, 4, 3, 2, 1 over four wrong entries, and the fifth wrong entry finds 1 here and
    // locks. Below that point a wrong entry leaves the typed digits and the pause in place.
    if (iChanceNum < 2) {
        if (stage) stage->SetPause(false);
        bMacroLock = true;
        // The lock is written to the local settings as well as reported to the server.
        platform::SettingsStore::Current().SetString("bMacroLock", "True");
        if (engine::GameObject* pad = MacroCheck.Get()) pad->SetActive(false);
        MacroLock(true);
        // The handler is set before the request goes out, so the reply finds it. The player's flag
        // changes only when that reply arrives.
        VHRecvManager::Instance().callback_account_set_macro_user.Set(
            *this, [](const T_WEB_ACCOUNT_SET_MACRO_USER&) { GX::pd->user_macro_flag = 1; });
        VHSendManager::Instance().VHAccountSetMacroUser(1);
        return;
    }
    --iChanceNum;
    SetLabel(ChanceNum.Get(), text::Format("남은 횟수 : {0}번", iChanceNum));
}

// Works one way: false returns at once, and the buttons are not shown again here.
void UIManager::MacroLock(bool b_Lock) {
    if (!b_Lock) return;
    for (const auto& button : MacroLockBtn)
        if (engine::GameObject* b = button.Get()) b->SetActive(false);
}

// ---- pause -------------------------------------------------------------------------------------

void UIManager::OnClickPause() {
    // The pause popup stays shut during an interface sequence, without a living hero, and once the
    // boss has died.
    if (bPlayingInterface) return;
    const GameManager* stage = gm.Get();
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    if (!hero || hero->isDead) return;
    if (const MonCamp* monsters = stage->monCamp.Get(); monsters && monsters->bBossDie) return;
    PlayPause();
    if (engine::GameObject* popup = popPause.Get()) popup->SetActive(true);
}

void UIManager::PlayPause() {
    if (GameManager* stage = gm.Get()) stage->SetPause(true);
}

void UIManager::PlayContinue() {
    if (GameManager* stage = gm.Get()) stage->SetPause(false);
    PlayInterface(true);
}

// ---- buttons -------------------------------------------------------------------------------------

namespace {

// Gives null when there is no stage or when its hero is not a HeroUnit, so callers need just one
// check.
HeroUnit* StageHero(const engine::Handle<GameManager>& gm) {
    const GameManager* stage = gm.Get();
    return stage ? dynamic_cast<HeroUnit*>(stage->cHero.Get()) : nullptr;
}

} // namespace

// Puts the buttons in their ready look: full fill on both movement buttons and no back-steps used.
void UIManager::InitDash() {
    backstep_count = 0;
    for (engine::Sprite* button : {spr_backstep.Get(), spr_dash.Get()}) {
        if (!button) continue;
        button->SetAlpha(0.7f);
        button->SetFillAmount(1.0f);
    }
    if (engine::Sprite* guard = spr_guard.Get()) guard->SetAlpha(1.0f);
}

void UIManager::PressHeroGuard(bool /*is100Percent*/) {
    if (HeroUnit* hero = StageHero(gm)) hero->SetGuard();
}

void UIManager::ReleaseHeroGuard(bool /*is100Percent*/) {
    if (HeroUnit* hero = StageHero(gm)) hero->StopGuard();
}

void UIManager::OnPressHeroGuard() {
    PressHeroGuard(false);
    MacroCountAdd();
}

void UIManager::OnReleaseHeroGuard() {
    ReleaseHeroGuard(false);
    MacroCountAdd();
}

void UIManager::OnPressForward() {
    if (HeroUnit* hero = StageHero(gm)) {
        // While the dash button is still refilling the press ends here, before it is counted. The
        // refill starts only if Dash reports success, and lasts the hero's dashCoolTime.
        if (engine::Tweens::IsTweening(engine::TweenId(kDashTween))) return;
        if (hero->Dash()) FillTween(GetEngine(), spr_dash.Get(), hero->dashCoolTime, kDashTween, nullptr);
    }
    MacroCountAdd();
}

void UIManager::OnPressBackward() {
    if (HeroUnit* hero = StageHero(gm)) {
        const GameManager* stage = gm.Get();
        // Near the left end of an unblocked map, below x 0.5, the back-step is refused with a
        // message. IsShowing keeps repeated presses from restarting a message that is still up.
        if (!stage->MapBlocked() && hero->GetTransform().Position().x < 0.5f) {
            LineMsg* toast = cLineMsg.Get();
            if (toast && !toast->IsShowing()) toast->SetMsg(gd->GetTxt("TXT_CANT_MOVE_BACK"), 1.0f, 0.0f);
            return;
        }
        if (backstep_count >= backstepMaxCount) return;
        if (engine::Tweens::IsTweening(engine::TweenId(kBackstepTween)) || !hero->BackStep()) return;
        // Back-steps are free until the allowance is used up. With a maximum of 2, the first
        // leaves the button ready and the second starts the refill, whose end sets the count back
        // to 0.
        ++backstep_count;
        if (backstep_count >= backstepMaxCount)
            FillTween(GetEngine(), spr_backstep.Get(), hero->dashCoolTime, kBackstepTween,
                      [this] { backstep_count = 0; });
    }
    MacroCountAdd();
}

void UIManager::OnPressHeroAttack() {
    if (HeroUnit* hero = StageHero(gm)) hero->AttackManual();
    MacroCountAdd();
}

void UIManager::SetAttackBtnRotation() {
    HeroUnit* hero = StageHero(gm);
    // A running attack fill is left to finish, so calls during one clip do not restart it.
    if (!hero || engine::Tweens::IsTweening(engine::TweenId(kAttackTween))) return;
    engine::Sprite* button = spr_attack.Get();
    if (!button) return;
    button->SetAlpha(0.5f);
    engine::Handle<engine::Sprite> handle = button;
    // At the end of the clip the button returns to full opacity; it was dimmed to half for the
    // length of the fill.
    FillTween(GetEngine(), button, hero->curAttackClipTime, kAttackTween, [handle] {
        if (engine::Sprite* s = handle.Get()) {
            s->SetAlpha(1.0f);
            s->SetFillAmount(1.0f);
        }
    });
}

// ---- switches ------------------------------------------------------------------------------------

namespace {

void Toast(const engine::Handle<LineMsg>& line, const std::string& key) {
    if (LineMsg* toast = line.Get()) toast->SetMsg(GX::gd->GetTxt(key), 1.0f, 0.0f);
}

} // namespace

void UIManager::SetUIAutoZone() {
    PersistData& player = GX::pd;
    const bool cleared = player.IsZoneClear(player.current_zone_id);
    // Auto-play is switched off before the mark is drawn, so a zone not yet cleared shows neither
    // the button nor a leftover mark.
    if (!cleared) player.AutoZonePlay(false);
    if (engine::GameObject* button = obj_btnAutoZonePlay.Get()) button->SetActive(cleared);
    if (engine::GameObject* mark = obj_autoZonePlayOn.Get()) mark->SetActive(player.AutoZonePlay());
}

void UIManager::OnClickAutoZonePlay() {
    PersistData& player = GX::pd;
    const bool on = !player.AutoZonePlay();
    player.AutoZonePlay(on);
    if (engine::GameObject* mark = obj_autoZonePlayOn.Get()) mark->SetActive(on);
    Toast(cLineMsg, on ? "TXT_AUTO_ZONE_ON" : "TXT_AUTO_ZONE_OFF");
}

void UIManager::OnClickCancelAutoDungeonPlay() {
    GX::gd->dungeonEnteringCount = 0;
    if (engine::GameObject* mark = obj_autoDungeonPlay.Get()) mark->SetActive(false);
    Toast(cLineMsg, "TXT_CANCEL_AUTO_DUNGEON_PLAY");
}

void UIManager::OnClickReservMain() {
    engine::GameObject* mark = checkGoMain.Get();
    if (!mark) return;
    // The mark's visibility is itself the record of the reservation, so it is read before being
    // flipped, and the caption and message follow the old value.
    const bool reserved = mark->ActiveSelf();
    mark->SetActive(!reserved);
    if (engine::Label* caption = txt_reserveMain.Get())
        caption->color = reserved ? engine::Color::White() : engine::Color::FromBytes(128, 128, 128);
    Toast(cLineMsg, reserved ? "TXT_RESET_RESERV_TOWN" : "TXT_SET_RESERV_TOWN");
}

void UIManager::OnCamZoomValue() {
    const engine::Slider* slider = camZoomSlider.Get();
    GameManager* stage = gm.Get();
    BattleCamera* camera = stage ? stage->tkCamera.Get() : nullptr;
    if (!slider || !camera) return;
    // The slider value is offset by 1 and held at minZoomVal or above: 0.25 gives a zoom of 1.25.
    camera->zoomFactor = std::max(minZoomVal, slider->value + 1.0f);
}

void UIManager::OnDragFinishCamZoomSlider() {
    const engine::Slider* slider = camZoomSlider.Get();
    if (!slider) return;
    if (GameManager* stage = gm.Get()) stage->zoomValue = slider->value + 1.0f;
    platform::SettingsStore& store = platform::SettingsStore::Current();
    // The raw slider value is stored, without the added 1, so whatever reads it back must add the
    // offset itself.
    store.SetFloat("camZoom", slider->value);
    store.Save();
}

void UIManager::CoGuardCool() {
    if (engine::Sprite* guard = spr_guard.Get()) guard->SetAlpha(1.0f);
}

bool UIManager::IsShowingDebuf(std::int32_t state) {
    // Knockback, knockdown and slow are the states left out of the debuff display.
    const auto s = static_cast<E_BufState>(state);
    return s != E_BufState::KNOCKBACK && s != E_BufState::KNOCKDOWN && s != E_BufState::SLOW;
}

float UIManager::GetDurationTime(const HitBuf* buf) {
    return buf ? buf->remainUITime : 0.0f;
}
