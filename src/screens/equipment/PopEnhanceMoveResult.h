#pragma once
// The result of an enhancement transfer: the target's icon and a ready button; the press
// plays a flash and, after `flash_time`, reveals the outcome ("SUCCESS", "DOWN" or "FAIL")
// with its panel, message and sound.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <memory>
#include <string>
#include <vector>

class EquipData;
class EquipIcon;
struct EquipDB;

class PopEnhanceMoveResult : public PopSubBase {
public:
    using Item = std::shared_ptr<EquipData>;

    engine::Handle<EquipIcon> equipIcon;
    engine::Handle<engine::GameObject> obj_big_success, obj_success, obj_failure;
    engine::Handle<engine::Label> lb_big_success, lb_success;
    engine::Handle<engine::AudioSource> aclip_big_success, aclip_success, aclip_failure, aclip_openning;
    std::vector<engine::Handle<engine::GameObject>> obj_flash;
    engine::Handle<engine::GameObject> obj_ready, obj_btn_close;
    float flash_time = 0.5f;

    bool bBeforeFlash = true;
    /// The target after the transfer and its row.
    Item equipData;
    const EquipDB* equipDB = nullptr;
    std::string sResult;
    /// The source as it was before the transfer.
    std::string previous_equip_id;
    const EquipDB* previous_equipDB = nullptr;
    int previous_equip_level = 0;

    void OpenUI(Item item, const std::string& result, const std::string& previousId, int previousLevel);
    void SetData(Item item, const std::string& result, const std::string& previousId, int previousLevel);
    void RefreshUI();
    void RefreshUI_animation();
    void StartUI_animation();
    /// The reveal, called by name `flash_time` seconds after the ready press.
    void Callback_animation();
    void ShowUIResult();
    void HideUIResult();
    void PlaySound();
    void OnClickReady();
    void OnClickClose();
    /// The message of both success panels.
    [[nodiscard]] std::string SuccessMessage() const;

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("equipIcon", &PopEnhanceMoveResult::equipIcon)
            .Add("obj_big_success", &PopEnhanceMoveResult::obj_big_success)
            .Add("obj_success", &PopEnhanceMoveResult::obj_success)
            .Add("obj_failure", &PopEnhanceMoveResult::obj_failure)
            .Add("lb_big_success", &PopEnhanceMoveResult::lb_big_success)
            .Add("lb_success", &PopEnhanceMoveResult::lb_success)
            .Add("aclip_big_success", &PopEnhanceMoveResult::aclip_big_success)
            .Add("aclip_success", &PopEnhanceMoveResult::aclip_success)
            .Add("aclip_failure", &PopEnhanceMoveResult::aclip_failure)
            .Add("aclip_openning", &PopEnhanceMoveResult::aclip_openning)
            .Add("obj_flash", &PopEnhanceMoveResult::obj_flash)
            .Add("obj_ready", &PopEnhanceMoveResult::obj_ready)
            .Add("obj_btn_close", &PopEnhanceMoveResult::obj_btn_close)
            .Add("flash_time", &PopEnhanceMoveResult::flash_time);
    }

protected:
    void OnShow() override;
};
