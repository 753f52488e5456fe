/*
 * Runs the transfer popup in two stages, with bBeforeFlash telling which one is drawn. SetData
 * stores the outcome, sets the flag and draws the waiting stage; the ready press lights the
 * flashes and schedules Callback_animation by name, which clears the flag and draws the outcome.
 * The panel, message and sound all follow from the string in sResult.
 */
#include "screens/equipment/PopEnhanceMoveResult.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/EquipTables.h"
#include "engine/ComponentType.h"
#include "platform/Log.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/EquipLinks.h"
#include "state/EquipData.h"
#include "state/GX.h"

namespace {

// One name serves to schedule, cancel and test the reveal. It must equal the string registered in
// DeclareMethods, or the delayed call finds no method.
constexpr const char* kMoveResultReveal = "Callback_animation";

void MoveResultShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

} // namespace

void PopEnhanceMoveResult::OnShow() {
    PopSubBase::OnShow();
    closeCallBack = [this] { OnClickClose(); };
}

void PopEnhanceMoveResult::OpenUI(Item item, const std::string& result, const std::string& previousId,
                                  int previousLevel) {
    Owner().SetActive(true);
    SetData(std::move(item), result, previousId, previousLevel);
}

void PopEnhanceMoveResult::SetData(Item item, const std::string& result, const std::string& previousId,
                                   int previousLevel) {
    // A reveal still pending from an earlier opening would end this one's flash early.
    CancelCalls(kMoveResultReveal);
    equipData = std::move(item);
    auto& gd = *GX::gd;
    // Without an item the row stays null and SuccessMessage returns an empty text, so the popup
    // still opens and can be closed.
    equipDB = equipData ? gd.GetEquipDB(equipData->EquipId) : nullptr;
    if (!equipData) platform::Log::Warning("PopEnhanceMoveResult: the transfer's target is not owned");
    sResult = result;
    previous_equip_id = previousId;
    previous_equipDB = gd.GetEquipDB(previousId);
    previous_equip_level = previousLevel;
    // An earlier reveal leaves this false, so it has to be set before RefreshUI_animation;
    // otherwise a reopened popup would show its outcome at once.
    bBeforeFlash = true;
    RefreshUI();
    RefreshUI_animation();
    equipment::PlayEffectSound(aclip_openning.Get());
}

void PopEnhanceMoveResult::RefreshUI() {
    if (auto* icon = equipIcon.Get()) icon->SetData(equipData);
}

void PopEnhanceMoveResult::RefreshUI_animation() {
    if (bBeforeFlash) {
        MoveResultShow(obj_ready, true);
        MoveResultShow(obj_btn_close, false);
        for (const auto& flash : obj_flash)
            MoveResultShow(flash, false);
        // ShowUIResult only switches a panel on, so the panels of an earlier outcome have to be
        // cleared here.
        HideUIResult();
        return;
    }
    MoveResultShow(obj_ready, false);
    MoveResultShow(obj_btn_close, true);
    ShowUIResult();
    PlaySound();
}

void PopEnhanceMoveResult::OnClickReady() {
    // A second press during the flash is dropped, so the reveal is scheduled once per opening
    // stage.
    if (GX::gd->IsConnecting() || IsCallPending(kMoveResultReveal)) return;
    StartUI_animation();
}

void PopEnhanceMoveResult::StartUI_animation() {
    for (const auto& flash : obj_flash)
        MoveResultShow(flash, true);
    // The flashes stay on through the reveal; the next SetData is what turns them off.
    CallLater(kMoveResultReveal, flash_time);
}

void PopEnhanceMoveResult::Callback_animation() {
    bBeforeFlash = false;
    RefreshUI_animation();
}

// With a source that was at +9 and a target now at +8, the text names the source with +9 and the
// target with +8. The source level is the stored one, while the target's is read from the live
// item.
std::string PopEnhanceMoveResult::SuccessMessage() const {
    // Without its target the popup has nothing to name.
    if (!equipData) return {};
    return text::Format(
        "{0} [06FD00FF]+{1}[-]강 장비에서 {2} [06FD00FF]+{3}[-]강 장비로 강화이전에 성공하였습니다.",
        previous_equipDB ? previous_equipDB->data_name : std::string(), previous_equip_level,
        equipDB ? equipDB->data_name : std::string(), equipData->Level);
}

void PopEnhanceMoveResult::ShowUIResult() {
    const auto write = [this](const engine::Handle<engine::Label>& label) {
        if (auto* l = label.Get()) l->SetText(SuccessMessage());
    };
    // "DOWN" is a success too, with its own panel. "FAIL" shows a panel without writing a text,
    // and an unknown string shows nothing.
    if (sResult == "SUCCESS") {
        MoveResultShow(obj_big_success, true);
        write(lb_big_success);
    } else if (sResult == "DOWN") {
        MoveResultShow(obj_success, true);
        write(lb_success);
    } else if (sResult == "FAIL") {
        MoveResultShow(obj_failure, true);
    }
}

void PopEnhanceMoveResult::HideUIResult() {
    MoveResultShow(obj_big_success, false);
    MoveResultShow(obj_success, false);
    MoveResultShow(obj_failure, false);
}

void PopEnhanceMoveResult::PlaySound() {
    if (sResult == "SUCCESS")
        equipment::PlayEffectSound(aclip_big_success.Get());
    else if (sResult == "DOWN")
        equipment::PlayEffectSound(aclip_success.Get());
    else if (sResult == "FAIL")
        equipment::PlayEffectSound(aclip_failure.Get());
}

void PopEnhanceMoveResult::OnClickClose() {
    if (GX::gd->IsConnecting()) return;
    // closeCallBack leads back to this method, so it is emptied before the popup is taken off the
    // stack.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
}

void PopEnhanceMoveResult::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("Callback_animation", &PopEnhanceMoveResult::Callback_animation);
    m.Add("OnClickReady", &PopEnhanceMoveResult::OnClickReady);
    m.Add("OnClickClose", &PopEnhanceMoveResult::OnClickClose);
}
