#pragma once
// The views of an item's transfer steps: the info panel that steps through transfer levels
// 1 to 5 of one equipment row, the sub-popup that announces a transfer's outcome for one
// item, and the line that names and describes one skill effect.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EquipData;
struct EquipDB;
struct SkillEffectDB;

class PopEquipTransInfo : public engine::Component {
public:
    static constexpr int kMaxTransLevel = 5;

    engine::Handle<engine::Label> lb_title;
    engine::Handle<engine::ScrollView> sview_desc;
    engine::Handle<engine::Label> lb_desc;
    std::string equip_id;
    const EquipDB* equipDB = nullptr;
    int trans_level = 1;

    /// Shows an equipment row at a transfer level, at most the last.
    void SetData(const std::string& equipId, int level);
    void OnClickLeft();
    void OnClickRight();
    /// The panel draws nothing of its own.
    void RefreshUI() {}

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_title", &PopEquipTransInfo::lb_title)
            .Add("sview_desc", &PopEquipTransInfo::sview_desc)
            .Add("lb_desc", &PopEquipTransInfo::lb_desc);
    }
};

class PopEquipTransResult : public PopSubBase {
public:
    engine::Handle<engine::Label> lb_title, lb_desc;
    engine::Handle<PopEquipTransInfo> cPopEquipTransInfo;
    std::shared_ptr<EquipData> equipData;
    /// "SUCCESS", "FAIL" or "INFO".
    std::string result;
    engine::Handle<engine::AudioSource> successSound;
    std::vector<engine::Handle<engine::GameObject>> successEff;

    void OpenUI(std::shared_ptr<EquipData> item, const std::string& outcome);
    void SetData(std::shared_ptr<EquipData> item, const std::string& outcome);
    void RefreshUI();
    void SuccessEff(bool shown);
    /// The title word of the outcome; empty for any other.
    [[nodiscard]] std::string GetTitlePostfix() const;
    void OnClickClose();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_title", &PopEquipTransResult::lb_title)
            .Add("lb_desc", &PopEquipTransResult::lb_desc)
            .Add("cPopEquipTransInfo", &PopEquipTransResult::cPopEquipTransInfo)
            .Add("successSound", &PopEquipTransResult::successSound)
            .Add("successEff", &PopEquipTransResult::successEff);
    }

protected:
    void OnShow() override;
};

class EquipInfoTransSlot : public engine::Component {
public:
    engine::Handle<engine::Label> lb_name, lb_desc;
    const SkillEffectDB* skillEffectDB = nullptr;
    /// The value put into the description; -1 until set.
    float ex_value = -1;

    /// Shows a skill effect with a value: no id empties the description, an id without a
    /// row changes nothing.
    void SetData(std::optional<std::string_view> skillEffectId, float value);
    void RefreshUI();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("lb_name", &EquipInfoTransSlot::lb_name).Add("lb_desc", &EquipInfoTransSlot::lb_desc);
    }
};
