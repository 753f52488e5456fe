/*
 * Shows pending unlock news one notice at a time, from queues that live outside the popup: four
 * lists in GX::gd and listOpenData in OpenManager. OnShow hooks up closing and calls SetData,
 * which clears the last picture and hands over to the Show method of the first queue that has an
 * entry. Close either calls SetData again or ends the showing. The four lists lose an entry as it
 * is shown, while a content stays in front until Callback_open removes it, because Close still
 * needs its index.
 */
#include "app/PopUnlock.h"

#include "app/MainScene.h"
#include "app/NoticeManager.h"
#include "data/GameData.h"
#include "data/DungeonTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "data/UnlockTables.h"
#include "data/SceneLinks.h"
#include "data/TextFormat.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/ui/WidgetTweens.h"
#include "platform/Log.h"
#include "screens/hero/PopHeroInfo.h"
#include "state/GX.h"
#include "state/OpenManager.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "state/TextSplit.h"
#include "ui/InterfaceAnim.h"

#include <algorithm>

namespace {
// Positions in obj_icon, so they have to follow the order of the template's list.
constexpr std::size_t kRelicHolder = 0, kSkillHolder = 1, kDungeonHolder = 2, kVipHolder = 3, kPortraitHolder = 5,
                      kEdgeHolder = 6, kContentHolder = 7;

void PopFront(std::vector<std::string>& list) {
    if (!list.empty()) list.erase(list.begin());
}
} // namespace

void PopUnlock::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickClose", &PopUnlock::OnClickClose);
}

void PopUnlock::OnShow() {
    PopSubBase::OnShow();
    // The callback holds a handle instead of a raw pointer, so it does nothing if it is called
    // after the popup has gone.
    engine::Handle<PopUnlock> self(this);
    closeCallBack = [self] {
        if (self) self->OnClickClose();
    };
    auto& relics = GX::gd->relicObtainedList;
    // The ids are strings and sort as text, so "10" comes before "9". Equal ids stay in the list
    // and each gets its own notice.
    std::sort(relics.begin(), relics.end());
    SetData();
}

// The popup stays active from one notice to the next, so both tweens are rewound before playing;
// otherwise only the first notice would animate in.
void PopUnlock::ResetTweens() {
    if (auto* alpha = tweenAlphaRoot.Get()) {
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    if (auto* scale = tweenScaleBackground.Get()) {
        scale->ResetToBeginning();
        scale->PlayForward();
    }
}

engine::GameObject* PopUnlock::ShowHolder(std::size_t index, const std::string* sprite) {
    // An index past the list and an empty handle both end as null, so a template with fewer
    // holders loses the picture but keeps the texts.
    engine::GameObject* holder = index < obj_icon.size() ? obj_icon[index].Get() : nullptr;
    if (!holder) return nullptr;
    holder->SetActive(true);
    if (sprite)
        if (auto* picture = holder->GetComponent<engine::Sprite>()) picture->spriteName = *sprite;
    return holder;
}

void PopUnlock::SetTexts(const std::string& title, const std::string& name, const std::string& desc) {
    if (auto* label = lb_title.Get()) label->SetText(title);
    if (auto* label = lb_name.Get()) label->SetText(name);
    if (auto* label = lb_description.Get()) label->SetText(desc);
}

void PopUnlock::SetData() {
    if (!aclip_openning.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(aclip_openning, GX::pd->sfxVolume);
    ResetTweens();
    // The Show methods only switch a holder on, so the previous notice's picture has to be hidden
    // here.
    for (auto& holder : obj_icon)
        if (auto* h = holder.Get()) h->SetActive(false);
    bOpenContents = false;
    const GameData& gd = GX::gd;
    // The order of these tests is the order of the news. With two relics and one content pending,
    // the first call shows a relic, the second call the other relic, and the third the content.
    if (!gd.relicObtainedList.empty()) return ShowRelic();
    if (!gd.skillObtainedList.empty()) return ShowSkill();
    if (!gd.dungeonOpenedList.empty()) return ShowDungeon();
    if (!gd.vipRankRaisedList.empty()) return ShowVip();
    if (!OpenManager::Instance().listOpenData.empty()) return ShowContent();
}

void PopUnlock::ShowRelic() {
    GameData& gd = GX::gd;
    // A copy, because PopFront erases the element that a reference would point to.
    const std::string id = gd.relicObtainedList.front();
    PopFront(gd.relicObtainedList);
    const RelicDB* row = gd.relicDBList.Find(id);
    if (!row) {
        platform::Log::Warning("unlock notice: relic " + id + " has no row");
        SetTexts(gd.GetTxt("TXT_OBTAINED_RELIC"), {}, {});
        return;
    }
    // Flag 8 is a portrait and 9 a portrait edge; any other value is shown as an ordinary relic.
    if (row->active_flag == 8) {
        const RelicDB* portrait = gd.relicDBList.Find(row->relic_id);
        ShowHolder(kPortraitHolder, portrait ? &portrait->icon_id : nullptr);
        SetTexts("새로운 초상화를 발견하였습니다.", row->data_name, {});
        gd.newEdgeorPortraitList.push_back(row);
    } else if (row->active_flag == 9) {
        SetTexts("새로운 테두리를 발견하였습니다.", row->data_name, {});
        // Two edge notices can follow each other in one showing, so the first edge is destroyed
        // before the next is made under the same holder.
        if (engine::GameObject* old = obj_edge.Get()) GetEngine().Destroy(old);
        obj_edge.Reset();
        if (engine::GameObject* holder = ShowHolder(kEdgeHolder))
            obj_edge = engine::Handle<engine::GameObject>(PopHeroInfo::CreateEdge(row->relic_id, *holder));
        gd.newEdgeorPortraitList.push_back(row);
    } else {
        SetTexts(gd.GetTxt("TXT_OBTAINED_RELIC"), row->data_name, {});
        // The icon comes from the row of the relic's current level, the name from the row found by
        // id.
        if (const RelicDB* level = RelicManager::Instance().GetCurrentLevelRelicDB(id))
            ShowHolder(kRelicHolder, &level->icon_id);
        else
            platform::Log::Warning("unlock notice: relic " + id + " has no level row");
        gd.AddRelicNew(id);
    }
    // Called after the branches above have recorded the find, so the refresh can take it into
    // account.
    NoticeManager::Instance().RefreshNoti_HeroInfo();
    // Has to come after SetTexts, which blanks the description label in all three branches.
    gd.SetUIDescriptionRelic(lb_description.Get(), *row, false);
}

void PopUnlock::ShowSkill() {
    GameData& gd = GX::gd;
    const std::string id = gd.skillObtainedList.front();
    PopFront(gd.skillObtainedList);
    const HeroSkillDB* row = gd.GetHeroSkillDB(id);
    if (!row) {
        platform::Log::Warning("unlock notice: hero skill " + id + " has no row");
        SetTexts(gd.GetTxt("TXT_OBTAINED_SKILL"), {}, {});
        return;
    }
    ShowHolder(kSkillHolder, &row->icon_id);
    SetTexts(gd.GetTxt("TXT_OBTAINED_SKILL"), row->skill_name, row->desc);
}

void PopUnlock::ShowDungeon() {
    GameData& gd = GX::gd;
    const std::string id = gd.dungeonOpenedList.front();
    PopFront(gd.dungeonOpenedList);
    const ExtraDungeonDB* row = gd.GetExtraDungeonDB(id, 1);
    if (!row) {
        platform::Log::Warning("unlock notice: dungeon " + id + " has no row");
        SetTexts(gd.GetTxt("TXT_OPEN_DUNGEON"), {}, {});
        return;
    }
    ShowHolder(kDungeonHolder, &row->icon_name);
    SetTexts(gd.GetTxt("TXT_OPEN_DUNGEON"), row->dungeon_name, row->data_desc);
}

void PopUnlock::ShowVip() {
    GameData& gd = GX::gd;
    const std::string entry = gd.vipRankRaisedList.front();
    PopFront(gd.vipRankRaisedList);
    // An entry that is not a number counts as rank 0 and reads "VIP0"; "3" reads "VIP3".
    const std::int64_t rank = state::ParseInt64(entry).value_or(0);
    ShowHolder(kVipHolder);
    SetTexts(text::Format(gd.GetTxt("TXT_OBTAINED_VIP_NUM"), rank), text::Format("VIP{0}", rank),
             gd.GetTxt("TXT_DETAIL_VIP_INFO"));
}

void PopUnlock::ShowContent() {
    // Set before the row is looked up, so Close ends the showing even for a content without a row.
    bOpenContents = true;
    const std::int32_t index = OpenManager::Instance().listOpenData.front();
    const OpenContentsDB* row = GX::gd->dicOpenContentsDB.Find(index);
    SetTexts("메뉴가 활성화되었습니다.", row ? row->title_name : std::string(), row ? row->desc_name : std::string());
    if (!row) {
        platform::Log::Warning("unlock notice: content " + std::to_string(index) + " has no row");
        return;
    }
    engine::GameObject* holder = ShowHolder(kContentHolder);
    if (!holder) return;
    const auto picture = static_cast<std::size_t>(row->unlock_ui_index);
    if (row->unlock_ui_index < 0 || picture >= holder->ChildCount())
        platform::Log::Warning("unlock notice: content " + std::to_string(index) + " has no picture " +
                               std::to_string(row->unlock_ui_index));
    // With three children and a picture index of 1, child 1 is shown and children 0 and 2 are
    // hidden. An index of -1 becomes a huge unsigned value that matches no child, so all are
    // hidden.
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) holder->Child(i)->SetActive(i == picture);
}

void PopUnlock::Close() {
    // A content never passes straight to the next notice: it takes the path below, which lets it
    // go and then asks for a new showing.
    if (GX::gd->IsPopUnlockList() && !bOpenContents) {
        SetData();
        return;
    }
    closeCallBack = nullptr;
    PopStack::Close();
    auto& unlocks = OpenManager::Instance();
    if (!unlocks.listOpenData.empty()) {
        // Copied now, since Callback_open removes the front entry. Calling that first would leave
        // the two updates below working on the wrong content.
        const std::int32_t index = unlocks.listOpenData.front();
        std::erase(unlocks.listCloseData, index);
        unlocks.UpdateUI(index, 1);
        Callback_open();
    }
    if (const auto& refresh = data::Scenes().refreshNotices) refresh();
}

void PopUnlock::Callback_open() {
    auto& pending = OpenManager::Instance().listOpenData;
    if (!pending.empty()) pending.erase(pending.begin());
    GX::gd->ShowPopUnLock();
}

void PopUnlock::SetInferface(const std::string& text) {
    MainScene* lobby = main.Get();
    InterfaceAnim* panels = lobby ? lobby->interfaceAnim.Get() : nullptr;
    if (!panels) return;
    const auto fields = state::Split(text, '/', true);
    // Only a field that is exactly "0" closes its part, and a missing field closes nothing.
    // "0/1/1/0/1/1" slides away the top and the left.
    const auto closed = [&](std::size_t i) { return i < fields.size() && fields[i] == "0"; };
    if (closed(0)) panels->CloseTop();
    if (closed(1)) panels->CloseRight();
    if (closed(2)) panels->CloseBottom();
    if (closed(3)) panels->CloseLeft();
    if (closed(4)) panels->CloseHeroInterface();
    if (closed(5)) panels->CloseEtc();
}
