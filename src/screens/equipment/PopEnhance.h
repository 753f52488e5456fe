/*
 * Ties the enhancement view to its template by name: Fields pairs handles and colours with stored
 * keys, Lookups names the children found below a parent, and DeclareMethods covers the methods
 * reachable by name. The remaining public state, such as the item, the target, the try count and
 * the list of results, is absent from Fields and so starts from the initialisers written here. A
 * request leaves through EnhanceUserItem and comes back in one of two reply callbacks, one for a
 * single try and one for a run. The results of a run are kept as strings in listResult, with
 * index_listResult as the position in them.
 */
#pragma once
// The enhancement view of the equipment screen: one try, or a run of tries up to a target
// level and a cap, decided by the server and replayed step by step on a level dial, with the
// failure bonus gauge and the look of items at +20 and above.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/audio/Audio.h"
#include "engine/render/Color.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"
#include "ui/SpecialPointLookups.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Declarations are enough here because the class holds these types only through handles, pointers,
// references and shared pointers. Code that looks inside one of them has to include its header.
class EquipData;
class EquipIcon;
class PopEquip;
class PopEquipEnhanceWarning;
struct EquipDB;
struct NewEquipEnhanceDB;
struct T_WEB_ITEM_ENHANCE_USER_ITEM;
struct T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL;
namespace engine {
class ParticleSystem;
} // namespace engine

// PopEquip keeps a handle to this view. It closes the view before it selects another item in the
// ENHANCE state, and switches it off when the whole screen hides.
class PopEnhance : public PopSubBase {
public:
    using Item = std::shared_ptr<EquipData>;

    // The screen and this view refer to each other, so the link back is a handle and neither of
    // them owns the other through it.
    engine::Handle<PopEquip> cParent;
    engine::Handle<engine::GameObject> obj_info;
    engine::Handle<engine::Label> txt_level;
    engine::Handle<EquipIcon> equipIcon;
    engine::Handle<engine::GameObject> obj_result;
    engine::Handle<engine::Label> lb_result, lb_name, lb_name_next, txt_att, txt_att_next, txt_rate;
    engine::Handle<engine::GameObject> trf_cost, tr_own_money;
    engine::Handle<engine::Label> lb_targetLevel;
    engine::Handle<engine::GameObject> obj_targetCount;
    engine::Handle<engine::Label> lb_targetCount, lb_try_count;
    engine::Handle<engine::AudioSource> aclip_success, aclip_fail, aclip_down, aclip_destroy, aclip_repair;
    engine::Handle<engine::Sprite> spr_gauge_current, spr_gauge_next;
    engine::Handle<engine::GameObject> trf_level;
    engine::Handle<engine::Texture> tex_level;
    // How many entries these two lists have is decided by the stored template, not by this class,
    // so code should loop over them rather than count on a fixed index.
    std::vector<engine::Handle<engine::GameObject>> obj_anvil_hit;
    std::vector<engine::Handle<engine::ParticleSystem>> particle_levelup;
    engine::Handle<engine::Label> lb_button_name;
    // The key in Fields repeats this exact spelling. Changing the string there changes the name
    // under which the handle is looked up, whatever the member itself is called.
    engine::Handle<PopEquipEnhanceWarning> cPopEquipEnhnaceWarning;
    engine::Handle<engine::Texture> tex_circle;
    engine::Handle<engine::Sprite> spr_redring;
    engine::Handle<engine::GameObject> obj_20hell;
    // White is only the starting value of both colours; Fields registers them, so the template can
    // set its own.
    engine::Color hellColor = engine::Color::White();
    engine::Color normalColor = engine::Color::White();
    engine::Handle<engine::GameObject> xSpecialPoint;
    engine::Handle<engine::Label> lb_specialpoint_title;
    engine::Handle<engine::Sprite> spr_specialpoint_gauge;
    engine::Handle<engine::Label> lb_specialpoint_point;
    engine::Handle<engine::GameObject> obj_specialpoint_complete;
    engine::Handle<engine::Label> lb_specialpoint_desc, lb_specialpoint_text;

    bool bInitSpecialPoint = false;
    // Shared ownership keeps the item's record alive while the view shows it, even if the
    // inventory list drops it in the meantime.
    Item equipData;
    // A plain pointer to a table row: the view does not own it and must not delete it. It is null
    // until a row has been looked up, so test it before use.
    const EquipDB* equipDB = nullptr;
    /// Balances before a run of tries, counted down while it is replayed.
    std::map<std::string, std::int64_t> dic_cost_base;
    int previous_level = 0;
    int nTargetLevel = 0;
    // A new view starts with a cap of 100 tries. The value is not in Fields, so a template cannot
    // change it.
    int nTargetCount = 100;
    bool bTargetProcessing = false;
    int nTryCount = 0;
    float fTimeToMove = 0.3f;
    std::vector<std::string> listResult;
    // Position in listResult. An entry exists there only while this is below the list's size, so
    // an empty list has none even at 0; refilling the list calls for setting this back as well.
    int index_listResult = 0;

    /// Shows the view on an item.
    void OpenUI(Item item);
    void SetData(Item item);
    void RefreshUI();
    /// The level-dependent labels at `level`; `replay` while a run is replayed.
    void RefreshUI_level(int level, bool replay);
    void SetUIGauge();
    void SetUITryCount();
    void SetUIEquipLevel(int level);
    void SetUIStat(int level);
    void SetUISuccessRate(const NewEquipEnhanceDB* row);
    void SetUICost(const NewEquipEnhanceDB* row, bool replay);
    void SetUIOwnMoney(const NewEquipEnhanceDB* row, bool replay);
    void SetUISpecialPoint();
    void SetUIResult_message(const std::string& result, int level);
    void SetUIResult_message_animation();
    void SetUIAnvil_particle_system(bool on);
    void SetUILevelup_particle_system(bool on);
    void SetUIDownBlock() {}
    void SetUIRepair_particle_system() {}
    // This and the two methods below take the level and the item's id as arguments and are const,
    // so they can be asked about a level the item does not have, such as the next one or a step of
    // a replay.
    [[nodiscard]] float GetFillAmount(int level, const std::string& equipId) const;
    [[nodiscard]] float GetDegree(int level, const std::string& equipId) const;
    [[nodiscard]] int GetAlpha(int level, const std::string& equipId) const;
    void Set20HellMode();
    void On20HellMode();
    void Off20HellMode();
    /// The player owns every cost of the item's next level.
    [[nodiscard]] bool IsEnoughCost() const;
    // The list is taken by value, so the replay works on its own strings and does not depend on
    // how long the server's reply lives.
    void StartUIGauge_animation(std::vector<std::string> results);
    void ProcessUIResult_animation();
    void TweenUIGauge_animation(int level);
    void Callback_gauge_animation();
    void PlaySound(const engine::Handle<engine::AudioSource>& clip) const;
    /// Sends one try, or a run to the target; the warning's OK calls it.
    void EnhanceUserItem();
    // The single try and the run answer with different record types, hence two callbacks. What
    // both replies have in common can go through the ApplyEnhanceReply template.
    void CallbackEnhanceUserItem(const T_WEB_ITEM_ENHANCE_USER_ITEM& reply);
    void CallbackEnhanceUserItemLevel(const T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL& reply);
    // The press is separate from the sending in EnhanceUserItem, which lets the warning stand
    // between the two and send only after its OK.
    void OnClickEnhance();
    void OnClickClose();
    void OnClickTargetLevel_plus();
    void OnClickTargetLevel_minus();
    void OnClickTargetCount();
    void ResetTargetProcessing();

    // A method that is called by a stored or scheduled name must be entered here under exactly
    // that name.
    static void DeclareMethods(engine::MethodTable& m);
    /// Each cost entry's picture and amount, and the bonus block with its parts.
    static void Lookups(engine::ChildLookups& l) {
        // The star stands for whatever entry lies directly below the parent, so cost entries need
        // no names of their own, but each has to carry a picture and an amount under these two
        // names.
        l.GivenBelow("trf_cost", "*/spr_icon")
            .GivenBelow("trf_cost", "*/lb_value")
            .GivenBelow("tr_own_money", "*/spr_icon")
            .GivenBelow("tr_own_money", "*/lb_value")
            .Given("xSpecialPoint");
        // The parts named here are the ones Fields marks as optional, so their handles may be left
        // empty. The parent block xSpecialPoint is not optional in Fields.
        SpecialPointLookups(l, "xSpecialPoint");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        // The string is the key and the member pointer is the destination. Each pair must agree,
        // because two handles of the same type swapped by mistake still compile and only show up
        // as wrong labels or sounds on the screen.
        f.Add("cParent", &PopEnhance::cParent)
            .Add("obj_info", &PopEnhance::obj_info)
            .Add("txt_level", &PopEnhance::txt_level)
            .Add("equipIcon", &PopEnhance::equipIcon)
            .Add("obj_result", &PopEnhance::obj_result)
            .Add("lb_result", &PopEnhance::lb_result)
            .Add("lb_name", &PopEnhance::lb_name)
            .Add("lb_name_next", &PopEnhance::lb_name_next)
            .Add("txt_att", &PopEnhance::txt_att)
            .Add("txt_att_next", &PopEnhance::txt_att_next)
            .Add("txt_rate", &PopEnhance::txt_rate)
            .Add("trf_cost", &PopEnhance::trf_cost)
            .Add("tr_own_money", &PopEnhance::tr_own_money)
            .Add("lb_targetLevel", &PopEnhance::lb_targetLevel)
            .Add("obj_targetCount", &PopEnhance::obj_targetCount)
            .Add("lb_targetCount", &PopEnhance::lb_targetCount)
            .Add("lb_try_count", &PopEnhance::lb_try_count)
            .Add("aclip_success", &PopEnhance::aclip_success)
            .Add("aclip_fail", &PopEnhance::aclip_fail)
            .Add("aclip_down", &PopEnhance::aclip_down)
            .Add("aclip_destroy", &PopEnhance::aclip_destroy)
            .Add("aclip_repair", &PopEnhance::aclip_repair)
            .Add("spr_gauge_current", &PopEnhance::spr_gauge_current)
            .Add("spr_gauge_next", &PopEnhance::spr_gauge_next)
            .Add("trf_level", &PopEnhance::trf_level)
            .Add("tex_level", &PopEnhance::tex_level)
            .Add("obj_anvil_hit", &PopEnhance::obj_anvil_hit)
            .Add("particle_levelup", &PopEnhance::particle_levelup)
            .Add("lb_button_name", &PopEnhance::lb_button_name)
            .Add("cPopEquipEnhnaceWarning", &PopEnhance::cPopEquipEnhnaceWarning)
            .Add("tex_circle", &PopEnhance::tex_circle)
            .Add("spr_redring", &PopEnhance::spr_redring)
            .Add("obj_20hell", &PopEnhance::obj_20hell)
            .Add("hellColor", &PopEnhance::hellColor)
            .Add("normalColor", &PopEnhance::normalColor)
            .Add("xSpecialPoint", &PopEnhance::xSpecialPoint)
            .Add("lb_specialpoint_title", &PopEnhance::lb_specialpoint_title,
                 engine::Optional("found by its name under xSpecialPoint when left empty"))
            .Add("spr_specialpoint_gauge", &PopEnhance::spr_specialpoint_gauge,
                 engine::Optional("found by its name under xSpecialPoint when left empty"))
            .Add("lb_specialpoint_point", &PopEnhance::lb_specialpoint_point,
                 engine::Optional("found by its name under xSpecialPoint when left empty"))
            .Add("obj_specialpoint_complete", &PopEnhance::obj_specialpoint_complete,
                 engine::Optional("found by its name under xSpecialPoint when left empty"))
            .Add("lb_specialpoint_desc", &PopEnhance::lb_specialpoint_desc,
                 engine::Optional("found by its name under xSpecialPoint when left empty"))
            .Add("lb_specialpoint_text", &PopEnhance::lb_specialpoint_text,
                 engine::Optional("found by its name under xSpecialPoint when left empty"));
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void InitSpecialPoint();
    [[nodiscard]] int MaxLevel() const;
    // Gives the row as a pointer, the same type SetUISuccessRate, SetUICost and SetUIOwnMoney
    // take, so one lookup can serve all three for a level.
    [[nodiscard]] const NewEquipEnhanceDB* RowOf(int level) const;
    /// Applies the item rows and goods of a reply and redraws the screen under the view.
    template <class Reply>
    void ApplyEnhanceReply(const Reply& reply);

    /// Shared so that the view stays copyable for templates; the watcher names the view by
    /// handle, so a copy never reaches a destroyed one.
    std::shared_ptr<engine::Connection> exchangeFailed_;
};
