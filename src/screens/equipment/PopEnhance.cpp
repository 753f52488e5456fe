/*
 * Runs the enhancement view: the player picks an optional target level and try count, the server
 * returns a list of results, and the view replays them one at a time. Replies are stored at once
 * through ApplyEnhanceReply, while the replay walks previous_level from the old level through the
 * results. ProcessUIResult_animation draws a step and starts a tween whose completion calls
 * Callback_gauge_animation, which starts the next step or ends the run. bTargetProcessing blocks
 * the buttons from the request until that end or a failed exchange.
 */
#include "screens/equipment/PopEnhance.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "data/tables/EquipTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/render/Renderers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "net/ItemRequests.h"
#include "net/VHRecvManager.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/equipment/EquipLinks.h"
#include "screens/equipment/EquipTypes.h"
#include "screens/equipment/PopEquip.h"
#include "screens/equipment/PopEquipEnhanceWarning.h"
#include "screens/equipment/PopEquipInfo.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/AccountRecords.h"
#include "wire/ItemRecords.h"

#include <algorithm>

namespace {

// The special look starts at this level itself, so +20 has it and +19 does not.
constexpr int kEnhanceHellLevel = 20;
constexpr float kEnhanceResultRestY = -32.0f;

void EnhanceShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
void EnhanceSetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
std::string EnhancePlusText(int value) {
    return "+" + std::to_string(value);
}
/// The child of a cost list and its "spr_icon" and "lb_value" parts.
struct EnhanceCostEntry {
    engine::GameObject* object = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Label* value = nullptr;
};
// Any of the three pointers can be null: object when the list has no child i, icon or value when
// the child lacks that part. Callers test the value label before writing to it.
EnhanceCostEntry EnhanceEntryAt(engine::GameObject& list, std::size_t i) {
    EnhanceCostEntry e;
    e.object = list.Child(i);
    if (!e.object) return e;
    if (auto* icon = e.object->FindChild("spr_icon")) e.icon = icon->GetComponent<engine::Sprite>();
    if (auto* value = e.object->FindChild("lb_value")) e.value = value->GetComponent<engine::Label>();
    return e;
}
// The entries are reused between rows, so they are all hidden first; otherwise a row with fewer
// costs would leave old entries on screen.
void EnhanceHideChildren(engine::GameObject& list) {
    for (std::size_t i = 0; i < list.ChildCount(); ++i) list.Child(i)->SetActive(false);
}
void EnhanceRelayout(engine::GameObject& list) {
    if (auto* grid = list.GetComponent<engine::Grid>()) grid->Reposition();
}
template <class W>
void EnhanceFindUnder(engine::GameObject& root, engine::Handle<W>& field, const char* name) {
    // A handle that is already set wins; the search by name just fills the gaps.
    if (field.Get()) return;
    if (auto* child = root.Find(name)) field = child->GetComponent<W>();
}
/// Shows entry i of a cost list, with the kind's picture, for each cost i of a row that is
/// not "~" and has an entry; `fill` writes its amount.
template <class Fill>
void EnhanceShowCosts(engine::GameObject& list, const NewEquipEnhanceDB& row, Fill fill) {
    // The shorter list sets the count, so a kind without an amount, or an amount without a kind,
    // is ignored.
    const std::size_t n = std::min(row.cost_type_list.size(), row.cost_list.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& kind = row.cost_type_list[i];
        // Entry i belongs to cost i, with no closing up: for kinds A, ~, B, children 0 and 2 are
        // shown and child 1 stays hidden. The child count test is also what lets the code below
        // use entry.object without a null check.
        if (kind == "~" || i >= list.ChildCount()) continue;
        const auto entry = EnhanceEntryAt(list, i);
        entry.object->SetActive(true);
        GX::gd->SetUISpriteName(entry.icon, kind);
        fill(entry, kind, static_cast<std::int64_t>(row.cost_list[i]));
    }
}
// Covers both the single attempt and the run to a target level, the two requests that
// EnhanceUserItem can send.
bool EnhanceIsPath(const std::string& path) {
    return path == VHRequests::ItemEnhanceUserItem.path || path == VHRequests::ItemEnhanceUserItemLevel.path;
}

} // namespace

// ---- showing and data ---------------------------------------------------------------------

void PopEnhance::OnShow() {
    PopSubBase::OnShow();
    closeCallBack = [this] { OnClickClose(); };
    if (auto* screen = cParent.Get()) screen->eEquipState = GameType::E_EquipState::ENHANCE;
    // Zero means that no target is chosen; EnhanceUserItem then makes a single attempt and ignores
    // nTargetCount.
    nTargetLevel = 0;
    bTargetProcessing = false;
    Set20HellMode();
    nTargetCount = 100;
    EnhanceSetText(lb_result, {});
    nTryCount = 0;
    EnhanceShow(obj_result, false);
    // A request that fails never reaches the reply handlers; the view returns to idle on the
    // unchanged item so that it can be closed or tried again.
    const engine::Handle<PopEnhance> self(this);
    // The signal reports failures of other requests too, so the handler acts just on an enhance
    // path while a run is waiting. It holds a handle instead of this, and OnHide gives the
    // connection up.
    exchangeFailed_ = std::make_shared<engine::Connection>(
        VHSendManager::Instance().onExchangeFailed.Connect([self](const VHSendCommand& command) {
            auto* view = self.Get();
            if (!view || !view->bTargetProcessing || !EnhanceIsPath(command.GetPath())) return;
            view->ResetTargetProcessing();
            view->SetData(view->equipData);
        }));
}

void PopEnhance::OnHide() {
    exchangeFailed_.reset();
    if (auto* screen = cParent.Get()) screen->eEquipState = GameType::E_EquipState::MAIN;
    if (const auto& wait = equipment::Links().preLoaderNone) wait();
}

void PopEnhance::OpenUI(Item item) {
    Owner().SetActive(true);
    SetData(std::move(item));
    // Repeated after SetData because the look depends on the level of the item just set.
    Set20HellMode();
}

// Draws the item at rest, without tweens. InitSpecialPoint comes before RefreshUI because
// SetUISpecialPoint keeps its panel hidden until that setup is done. With a null item the level is
// drawn as 0 and the methods that need an item return early.
void PopEnhance::SetData(Item item) {
    equipData = std::move(item);
    equipDB = equipData ? GX::gd->GetEquipDB(equipData->EquipId) : nullptr;
    InitSpecialPoint();
    RefreshUI();
    RefreshUI_level(equipData ? equipData->Level : 0, false);
    SetUIGauge();
    SetUITryCount();
    SetUIAnvil_particle_system(false);
}

int PopEnhance::MaxLevel() const {
    return equipData ? GX::gd->GetEquipEnhanceMaxLevel(equipData->EquipId) : 0;
}

// The rows are looked up by the level an attempt leads to, so callers pass the level plus one: for
// a +7 item the costs and rates come from row 8. The result can be null and has to be checked.
const NewEquipEnhanceDB* PopEnhance::RowOf(int level) const {
    return equipData ? GX::gd->GetNewEquipEnhanceDB(level, equipData->Grade) : nullptr;
}

// ---- drawing ------------------------------------------------------------------------------

void PopEnhance::RefreshUI() {
    if (!equipData) return;
    const int max = MaxLevel();
    // At the maximum level the result label is used for a fixed message and the enhancement
    // details are hidden.
    if (GX::gd->IsEquipEnhanceMaxLevel(equipData.get(), equipData->Level)) {
        EnhanceShow(obj_info, false);
        EnhanceShow(obj_result, true);
        EnhanceSetText(lb_result, "최대레벨에 도달하였습니다.");
    } else {
        EnhanceShow(obj_info, true);
        if (auto* icon = equipIcon.Get()) icon->SetData(equipData);
        EnhanceSetText(lb_targetLevel, EnhancePlusText(nTargetLevel));
        // Shows the target as a share of the maximum: target 10 of 25 fills 0.4. The casts prevent
        // an integer division, which would give 0 for any target below the maximum.
        if (auto* next = spr_gauge_next.Get())
            next->SetFillAmount(max > 0 ? static_cast<float>(nTargetLevel) / static_cast<float>(max) : 0.0f);
        EnhanceShow(obj_targetCount, nTargetLevel >= 1);
        if (nTargetLevel >= 1) EnhanceSetText(lb_targetCount, EnhancePlusText(nTargetCount));
        EnhanceSetText(lb_button_name, equipData->IsDestoryed() ? "수리" : "강화");
    }
    SetUISpecialPoint();
}

// The level is a parameter instead of being read from equipData, because a replay draws
// intermediate levels; the call that ends the run passes the item's own level and replay false.
void PopEnhance::RefreshUI_level(int level, bool replay) {
    SetUIEquipLevel(level);
    SetUIStat(level);
    const NewEquipEnhanceDB* next = RowOf(level + 1);
    SetUISuccessRate(next);
    // At the maximum level the cost list is left as it was, while the balance list is still
    // updated and is emptied when there is no next row.
    if (level < MaxLevel()) SetUICost(next, replay);
    SetUIOwnMoney(next, replay);
}

void PopEnhance::SetUIEquipLevel(int level) {
    EnhanceSetText(txt_level, level >= 1 ? EnhancePlusText(level) : std::string());
}

void PopEnhance::SetUIStat(int level) {
    // There is no next value to compare with at the maximum level, so the labels keep their
    // earlier text.
    if (!equipData || level >= MaxLevel()) return;
    const std::string name = GX::gd->GetUIStatOptionName(equipData->nMain_option_index);
    EnhanceSetText(lb_name, name);
    EnhanceSetText(lb_name_next, name);
    const auto& gd = *GX::gd;
    EnhanceSetText(txt_att, std::to_string(gd.GetEnhancedValue(*equipData, level, equipData->nInitValue_scaled)));
    EnhanceSetText(txt_att_next,
                   std::to_string(gd.GetEnhancedValue(*equipData, level + 1, equipData->nInitValue_scaled)));
}

void PopEnhance::SetUISuccessRate(const NewEquipEnhanceDB* row) {
    if (!row) {
        EnhanceSetText(txt_rate, text::Format("{0}%", 0));
        return;
    }
    // The two rates are weights, not percentages: success 45 and fail 15 give 45 * 100 / 60, shown
    // as 75.00%. A sum of 0 gives 0% instead of a division by zero.
    const float sum = static_cast<float>(row->success_rate + row->fail_rate);
    const float rate = sum > 0 ? static_cast<float>(row->success_rate) * 100.0f / sum : 0.0f;
    EnhanceSetText(txt_rate, text::Format("{0:f2}%", rate));
}

void PopEnhance::SetUICost(const NewEquipEnhanceDB* row, bool replay) {
    auto* list = trf_cost.Get();
    if (!list) return;
    EnhanceHideChildren(*list);
    if (row)
        EnhanceShowCosts(*list, *row, [replay](const EnhanceCostEntry& entry, const std::string& kind, std::int64_t cost) {
            GX::gd->SetUICost_color(entry.value, kind, cost);
            // White is set last, so in a replay it replaces the colour the label had before.
            if (replay && entry.value) entry.value->color = engine::Color::White();
        });
    EnhanceRelayout(*list);
}

void PopEnhance::SetUIOwnMoney(const NewEquipEnhanceDB* row, bool replay) {
    auto* list = tr_own_money.Get();
    if (!list) return;
    EnhanceHideChildren(*list);
    if (!row) return;
    EnhanceShowCosts(*list, *row, [&](const EnhanceCostEntry& entry, const std::string& kind, std::int64_t cost) {
        if (!entry.value) return;
        // Outside a replay the real balance is shown, which also corrects the figures a replay has
        // counted down.
        if (!replay) {
            entry.value->SetText(text::Format("{0:n0}", GX::pd->GetOwnMoney(kind)));
            return;
        }
        // Each replayed step takes the cost of the row above the level it reached off the
        // balances remembered before the run; the true balances return when it ends.
        auto it = dic_cost_base.find(kind);
        // A balance of 1000 with a cost of 300 per step shows 700, 400 and 100; the next step
        // cannot be covered, so the label keeps its text and the number never goes negative. A
        // kind that was not remembered is not written either.
        if (it != dic_cost_base.end() && it->second >= cost) {
            it->second -= cost;
            entry.value->SetText(text::Format("{0:n0}", it->second));
        }
    });
    EnhanceRelayout(*list);
}

// Jumps straight to the item's level; TweenUIGauge_animation moves the same three widgets
// gradually, using the same three helper methods.
void PopEnhance::SetUIGauge() {
    if (!equipData) return;
    const int level = equipData->Level;
    if (auto* fill = spr_gauge_current.Get()) fill->SetFillAmount(GetFillAmount(level, equipData->EquipId));
    if (auto* needle = trf_level.Get())
        needle->GetTransform().SetLocalEulerAngles({0, 0, GetDegree(level, equipData->EquipId)});
    if (auto* glow = tex_level.Get())
        glow->color = {1, 1, 1, static_cast<float>(GetAlpha(level, equipData->EquipId)) / 255.0f};
}

void PopEnhance::SetUITryCount() {
    EnhanceSetText(lb_try_count, nTryCount == 0 ? std::string() : "강화시도횟수: " + std::to_string(nTryCount));
}

// This and the next two methods map level / maximum to a fill, an angle and an alpha. Level 5 of
// 20 gives 0.25, 90 degrees and 63, since 63.75 is cut to a whole number. An unknown maximum of 0
// gives 0 in all three.
float PopEnhance::GetFillAmount(int level, const std::string& equipId) const {
    const int max = GX::gd->GetEquipEnhanceMaxLevel(equipId);
    return max > 0 ? static_cast<float>(level) / static_cast<float>(max) : 0.0f;
}

float PopEnhance::GetDegree(int level, const std::string& equipId) const {
    const int max = GX::gd->GetEquipEnhanceMaxLevel(equipId);
    return max > 0 ? static_cast<float>(level) * 360.0f / static_cast<float>(max) : 0.0f;
}

int PopEnhance::GetAlpha(int level, const std::string& equipId) const {
    const int max = GX::gd->GetEquipEnhanceMaxLevel(equipId);
    return max > 0 ? static_cast<int>(static_cast<float>(level) * 255.0f / static_cast<float>(max)) : 0;
}

void PopEnhance::InitSpecialPoint() {
    auto* root = xSpecialPoint.Get();
    // The flag stays false while the panel is missing, so a later SetData can still do the setup.
    if (bInitSpecialPoint || !root) return;
    bInitSpecialPoint = true;
    EnhanceFindUnder(*root, lb_specialpoint_title, "lb_specialpoint_title");
    EnhanceFindUnder(*root, spr_specialpoint_gauge, "spr_specialpoint_gauge");
    EnhanceFindUnder(*root, lb_specialpoint_point, "lb_specialpoint_point");
    // This field holds the object itself, not a component on it, so it cannot go through
    // EnhanceFindUnder.
    if (!obj_specialpoint_complete.Get()) obj_specialpoint_complete = root->Find("obj_specialpoint_complete");
    EnhanceFindUnder(*root, lb_specialpoint_desc, "lb_specialpoint_desc");
    EnhanceFindUnder(*root, lb_specialpoint_text, "lb_specialpoint_text");
    EnhanceSetText(lb_specialpoint_title, "성공확률 보정");
    EnhanceSetText(lb_specialpoint_desc, "실패마다 증가합니다. 강화 성공시 초기화.");
}

void PopEnhance::SetUISpecialPoint() {
    auto* root = xSpecialPoint.Get();
    if (!root) return;
    // Hidden first, so that each early return below leaves the panel off: without an item, without
    // a next row, or when the row grants no points for failures.
    root->SetActive(false);
    if (!bInitSpecialPoint || !equipData) return;
    const NewEquipEnhanceDB* row = RowOf(equipData->Level + 1);
    if (!row || row->fail_point_max <= 0) return;
    root->SetActive(true);
    const std::int64_t max = row->fail_point_max;
    // The cast comes before the multiplication, so the product is computed in 64 bits. With 5
    // points per failure, 12 failures and a maximum of 50, the product 60 is capped to 50.
    const std::int64_t point = std::min<std::int64_t>(
        static_cast<std::int64_t>(row->fail_point) * equipData->enhance_fail_count, max);
    EnhanceSetText(lb_specialpoint_point, text::Format("{0} / {1}", point, max));
    if (auto* gauge = spr_specialpoint_gauge.Get())
        gauge->SetFillAmount(static_cast<float>(point) / static_cast<float>(max));
    const float sum = static_cast<float>(row->success_rate + row->fail_rate);
    // The bonus cannot exceed the fail rate, since there is no more failure left to turn into
    // success. With success 40, fail 60 and 50 points it is 50 * 100 / 100, so 50%; with 80 points
    // it would stop at 60%.
    const float bonus = sum < 1.0f ? 0.0f
                                   : static_cast<float>(std::min<std::int64_t>(point, row->fail_rate)) * 100.0f / sum;
    EnhanceSetText(lb_specialpoint_text, text::Format("+ {0:0.##}%", bonus));
    EnhanceShow(obj_specialpoint_complete, point == max);
}

// ---- the +20 look -------------------------------------------------------------------------

void PopEnhance::Set20HellMode() {
    if (equipData && equipData->Level >= kEnhanceHellLevel)
        On20HellMode();
    else
        Off20HellMode();
}

void PopEnhance::On20HellMode() {
    if (auto* ring = tex_circle.Get()) ring->color = hellColor;
    EnhanceShow(obj_20hell, true);
    auto* red = spr_redring.Get();
    if (!red) return;
    red->Owner().SetActive(true);
    const engine::Handle<engine::Sprite> handle(red);
    // Fills the ring from its current amount to 1 within a second. The callbacks hold a handle, so
    // they do nothing to a sprite that is gone, and the link ties the tween to the ring's object,
    // through which Off20HellMode can stop it.
    auto tween = engine::Tweens::To(
        GetEngine(), [handle] { return handle.Get() ? handle.Get()->fillAmount : 1.0f; },
        [handle](float v) {
            if (auto* s = handle.Get()) s->SetFillAmount(v);
        },
        1.0f, 1.0f);
    engine::Tweens::Link(*tween, red->Owner());
}

void PopEnhance::Off20HellMode() {
    if (auto* ring = tex_circle.Get()) ring->color = normalColor;
    EnhanceShow(obj_20hell, false);
    if (auto* red = spr_redring.Get()) {
        // The tween has to stop before the fill is reset, or it would go on filling the ring.
        engine::Tweens::Kill(red->Owner());
        red->SetFillAmount(0);
        red->Owner().SetActive(false);
    }
}

// ---- buttons ------------------------------------------------------------------------------

bool PopEnhance::IsEnoughCost() const {
    const NewEquipEnhanceDB* row = equipData ? RowOf(equipData->Level + 1) : nullptr;
    if (!row) return false;
    const std::size_t n = std::min(row->cost_type_list.size(), row->cost_list.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& kind = row->cost_type_list[i];
        if (kind == "~") continue;
        if (GX::pd->GetOwnMoney(kind) < row->cost_list[i]) return false;
    }
    return true;
}

void PopEnhance::OnClickTargetLevel_plus() {
    if (bTargetProcessing || GX::gd->IsConnecting() || !equipData) return;
    // The first press starts from the item's level: a +7 item goes from no target to 8, then 9, up
    // to the maximum.
    const int from = nTargetLevel > 0 ? nTargetLevel : equipData->Level;
    nTargetLevel = std::min(from + 1, MaxLevel());
    RefreshUI();
}

void PopEnhance::OnClickTargetLevel_minus() {
    if (bTargetProcessing || GX::gd->IsConnecting() || !equipData) return;
    // The lowest target is one above the item's level, so this button cannot go back to no target;
    // on a +7 item without a target it gives 8.
    nTargetLevel = std::max(nTargetLevel - 1, equipData->Level + 1);
    RefreshUI();
}

void PopEnhance::OnClickTargetCount() {
    if (bTargetProcessing || GX::gd->IsConnecting()) return;
    // The count cycles through 1, 10, 20 and so on up to 100, then 1 again. OnShow starts it at
    // 100, so the first press gives 1.
    if (nTargetCount == 1) {
        nTargetCount = 10;
    } else {
        nTargetCount += 10;
        if (nTargetCount > 100) nTargetCount = 1;
    }
    RefreshUI();
}

// Sends nothing itself; after the checks it hands this view to the warning, and the request is
// made in EnhanceUserItem.
void PopEnhance::OnClickEnhance() {
    if (bTargetProcessing || GX::gd->IsConnecting() || !equipData || equipData->IsDestoryed()) return;
    if (GX::gd->IsEquipEnhanceMaxLevel(equipData.get(), equipData->Level)) {
        equipment::Toast(GX::gd->GetTxt("TXT_MAX_LEVEL"));
        return;
    }
    if (!IsEnoughCost()) {
        equipment::Toast(GX::gd->GetTxt("TXT_LACK_MONEY"));
        return;
    }
    if (auto* warning = cPopEquipEnhnaceWarning.Get()) warning->OpenUI(*this);
}

void PopEnhance::OnClickClose() {
    if (bTargetProcessing || GX::gd->IsConnecting()) return;
    // OnShow pointed closeCallBack at this very method, so it is emptied before the view is
    // closed.
    closeCallBack = nullptr;
    PopStack::CloseAt(*this);
    if (auto* screen = cParent.Get()) EnhanceShow(screen->obj_hide_when_trans, true);
}

// Unlocks the buttons without touching the results or the target; the failure handler calls
// SetData afterwards to redraw the item.
void PopEnhance::ResetTargetProcessing() {
    bTargetProcessing = false;
    Set20HellMode();
}

// ---- requests and replies -----------------------------------------------------------------

void PopEnhance::EnhanceUserItem() {
    if (!equipData) return;
    nTryCount = 0;
    // Kept before the request because the reply updates the stored items; the replay needs the old
    // level as its starting point.
    previous_level = equipData->Level;
    // A target that is already reached sends nothing, and leaving before bTargetProcessing is set
    // keeps the buttons usable.
    if (nTargetLevel > 0 && equipData->Level >= nTargetLevel) return;
    bTargetProcessing = true;
    auto& recv = VHRecvManager::Instance();
    auto& send = VHSendManager::Instance();
    if (nTargetLevel <= 0) {
        recv.callback_item_enhacne_user_item.Set(
            Owner(), [this](const T_WEB_ITEM_ENHANCE_USER_ITEM& reply) { CallbackEnhanceUserItem(reply); });
        send.VHItemEnhanceUserItem(equipData->equip_uid, 1);
        return;
    }
    recv.callback_item_enhacne_user_item_level.Set(
        Owner(), [this](const T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL& reply) { CallbackEnhanceUserItemLevel(reply); });
    // The server receives the target level and the try count and answers with one list of results
    // for the whole run.
    send.VHItemEnhanceUserItemLevel(equipData->equip_uid, nTargetLevel, nTargetCount);
}

// Serves both reply types, which carry the same item list and goods fields. The new items and
// goods are stored first, because the stat calculations and the screen refresh below work on the
// stored state.
template <class Reply>
void PopEnhance::ApplyEnhanceReply(const Reply& reply) {
    auto& pd = *GX::pd;
    if (reply.tbl_user_item_list) pd.SetUserItemListToEquipData(&*reply.tbl_user_item_list);
    if (reply.goods_data) pd.SetUserGoodsData(*reply.goods_data);
    GX::gd->SetStatOption(false);
    if (pd.heroData) pd.CalcEquipStat(*pd.heroData, false, false);
    pd.CalcHeroPoint();
    // A target that has been reached is cleared, so the next press makes a single attempt unless a
    // new target is chosen.
    if (equipData && nTargetLevel == equipData->Level) nTargetLevel = 0;
    auto* screen = cParent.Get();
    // The data above is updated even without a parent screen; just the redraw of its parts is
    // skipped.
    if (!screen) return;
    if (auto* info = screen->cPopEquipInfo.Get()) info->RefreshUI();
    screen->RefreshUI_equipped_slot();
    screen->Make();
}

void PopEnhance::CallbackEnhanceUserItem(const T_WEB_ITEM_ENHANCE_USER_ITEM& reply) {
    ApplyEnhanceReply(reply);
    StartUIGauge_animation({reply.result});
}

void PopEnhance::CallbackEnhanceUserItemLevel(const T_WEB_ITEM_ENHANCE_USER_ITEM_LEVEL& reply) {
    // Remembers the balance of each spent kind before ApplyEnhanceReply overwrites it, so the
    // replay can count down from the old amounts. A kind listed twice keeps its first entry.
    dic_cost_base.clear();
    if (reply.goods_data && reply.goods_data->client_goods_data && reply.goods_data->client_goods_data->minus_goods)
        for (const auto& goods : *reply.goods_data->client_goods_data->minus_goods) {
            const std::string kind = PersistData::GetGoodsType(goods);
            dic_cost_base.try_emplace(kind, GX::pd->GetOwnMoney(kind));
        }
    ApplyEnhanceReply(reply);
    StartUIGauge_animation(reply.result);
}

// ---- replay -------------------------------------------------------------------------------

void PopEnhance::StartUIGauge_animation(std::vector<std::string> results) {
    listResult = std::move(results);
    index_listResult = 0;
    SetUIAnvil_particle_system(true);
    EnhanceShow(obj_result, true);
    ProcessUIResult_animation();
}

void PopEnhance::ProcessUIResult_animation() {
    // An empty or spent list ends the run instead of reading past it.
    if (index_listResult < 0 || static_cast<std::size_t>(index_listResult) >= listResult.size()) {
        Callback_gauge_animation();
        return;
    }
    const std::string& result = listResult[static_cast<std::size_t>(index_listResult)];
    if (result == "SUCCESS") {
        // Starting from 7, the results SUCCESS, FAIL, SUCCESS, DOWN draw the levels 8, 8, 9, 8.
        // Results other than SUCCESS and DOWN leave the level alone.
        ++previous_level;
        SetUILevelup_particle_system(true);
    } else if (result == "DOWN") {
        --previous_level;
    }
    SetUIResult_message(result, previous_level);
    SetUIResult_message_animation();
    RefreshUI_level(previous_level, true);
    ++nTryCount;
    SetUITryCount();
    // Moved on before the tween starts, because its completion compares this index with the list
    // size to decide whether another step follows.
    ++index_listResult;
    TweenUIGauge_animation(previous_level);
}

void PopEnhance::SetUIResult_message(const std::string& result, int level) {
    struct Line {
        const char* result;
        const char* text;
        // A pointer to member lets the table be static and shared, while the sound is still taken
        // from the view that shows the message.
        engine::Handle<engine::AudioSource> PopEnhance::* clip;
    };
    static const Line kLines[] = {
        {"SUCCESS", "[30FF65FF]+{0} 강화[-]에 성공하였습니다.", &PopEnhance::aclip_success},
        {"FAIL", "[F94646FF]강화에 실패하였습니다.[-]", &PopEnhance::aclip_fail},
        {"DOWN", "[F94646FF]강화레벨이 하락하였습니다.[-]", &PopEnhance::aclip_down},
        {"DESTROY", "[F94646FF]파괴되었습니다.[-]", &PopEnhance::aclip_destroy},
        {"REPAIR", "[30FF65FF]수리되었습니다.[-]", &PopEnhance::aclip_repair},
    };
    for (const auto& line : kLines)
        if (result == line.result) {
            // The level goes to every line, but just the success text has a place for it. A result
            // that is not in the table clears the label and plays nothing.
            EnhanceSetText(lb_result, text::Format(line.text, level));
            PlaySound(this->*line.clip);
            return;
        }
    EnhanceSetText(lb_result, {});
}

void PopEnhance::SetUIResult_message_animation() {
    auto* label = lb_result.Get();
    if (!label) return;
    auto& t = label->Owner().GetTransform();
    auto at = t.LocalPosition();
    // Put back to the starting height on each step, so the message moves from -32 to 0 again even
    // if the label already stands at 0.
    at.y = kEnhanceResultRestY;
    t.SetLocalPosition(at);
    engine::Tweens::LocalMoveY(t, 0.0f, fTimeToMove);
}

void PopEnhance::TweenUIGauge_animation(int level) {
    if (!equipData) return;
    const std::string& id = equipData->EquipId;
    if (auto* needle = trf_level.Get())
        engine::Tweens::LocalRotate(needle->GetTransform(), {0, 0, GetDegree(level, id)}, fTimeToMove);
    if (auto* glow = tex_level.Get()) {
        const engine::Handle<engine::Texture> handle(glow);
        auto tween = engine::Tweens::To(
            GetEngine(), [handle] { return handle.Get() ? handle.Get()->color : engine::Color::White(); },
            [handle](engine::Color c) {
                if (auto* g = handle.Get()) g->color = c;
            },
            engine::Color{1, 1, 1, static_cast<float>(GetAlpha(level, id)) / 255.0f}, fTimeToMove);
        // Links the glow tween to the glow's object, while the fill tween below is linked to the
        // view.
        engine::Tweens::Link(*tween, glow->Owner());
    }
    // The fill tween paces the replay; it is tied to the view, so a fill widget left out
    // of a layout still steps the replay on time.
    const engine::Handle<engine::Sprite> fill(spr_gauge_current.Get());
    const engine::Handle<PopEnhance> self(this);
    auto tween = engine::Tweens::To(
        GetEngine(), [fill] { return fill.Get() ? fill.Get()->fillAmount : 0.0f; },
        [fill](float v) {
            if (auto* s = fill.Get()) s->SetFillAmount(v);
        },
        GetFillAmount(level, id), fTimeToMove);
    engine::Tweens::Link(*tween, Owner());
    // The completion goes through a handle, so a view that no longer exists is not called.
    tween->OnComplete([self] {
        if (auto* view = self.Get()) view->Callback_gauge_animation();
    });
}

// Called after each step. When results remain it goes on; otherwise it unlocks the buttons and
// redraws from the item and the real balances, replacing what the replay had drawn.
void PopEnhance::Callback_gauge_animation() {
    if (static_cast<std::size_t>(index_listResult) < listResult.size()) {
        ProcessUIResult_animation();
        return;
    }
    bTargetProcessing = false;
    Set20HellMode();
    RefreshUI();
    RefreshUI_level(equipData ? equipData->Level : 0, false);
    SetUIAnvil_particle_system(false);
    if (const auto& top = equipment::Links().setTopData) top();
}

void PopEnhance::SetUIAnvil_particle_system(bool on) {
    for (const auto& anvil : obj_anvil_hit) EnhanceShow(anvil, on);
}

void PopEnhance::SetUILevelup_particle_system(bool on) {
    // The effect is started for a success and never stopped here; passing false does nothing.
    if (!on) return;
    for (const auto& p : particle_levelup)
        if (auto* system = p.Get()) system->Play();
}

void PopEnhance::PlaySound(const engine::Handle<engine::AudioSource>& clip) const {
    if (auto* s = clip.Get()) {
        // The volume is read at each play, so a changed setting applies to the next sound.
        s->volume = GX::pd->sfxVolume;
        s->Play();
    }
}

void PopEnhance::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickEnhance", &PopEnhance::OnClickEnhance);
    m.Add("OnClickClose", &PopEnhance::OnClickClose);
    m.Add("OnClickTargetLevel_plus", &PopEnhance::OnClickTargetLevel_plus);
    m.Add("OnClickTargetLevel_minus", &PopEnhance::OnClickTargetLevel_minus);
    m.Add("OnClickTargetCount", &PopEnhance::OnClickTargetCount);
    m.Add("ResetTargetProcessing", &PopEnhance::ResetTargetProcessing);
}
