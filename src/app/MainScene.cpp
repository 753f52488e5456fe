/*
 * Runs the lobby: it puts the player's data on screen, sends the opening requests and decides
 * which pending popup appears once the door is open. OnCreate fetches the shared player and table
 * data and builds the display through Make; OnStart registers the reply callbacks, sends their
 * requests and opens the door, whose completion hook leads to ShowStuffs. Replies are written into
 * the player data first and the affected labels are redrawn from there. Without a popup registry
 * the component is not in the lobby, and its start, update and pause handlers do nothing.
 */
#include "app/MainScene.h"

#include "app/AppLog.h"
#include "app/Loading.h"
#include "app/NoticeManager.h"
#include "app/PopUnlock.h"
#include "screens/companions/PopFriend.h"
#include "screens/dungeon/PopDungeonResult.h"
#include "screens/dungeon/PopOfflineMode.h"
#include "screens/equipment/PopEquip.h"
#include "screens/hero/PopInput.h"
#include "screens/shop/PopRandomBox.h"
#include "screens/social/PopAttendance.h"
#include "screens/social/PopRankResult.h"
#include "state/OpenManager.h"
#include "app/PopReboot.h"
#include "app/VHWebView.h"
#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/RelicTables.h"
#include "data/UnlockTables.h"
#include "data/TextFormat.h"
#include "ui/PopConfirmFunc.h"
#include "engine/Engine.h"
#include "engine/template/TemplateLibrary.h"
#include "net/PopConnecting.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "net/VHSendRequest.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "screens/hero/PopHeroInfo.h"
#include "screens/hero/TitleSlotItem.h"
#include "screens/hero/UI_SetCostume.h"
#include "state/RelicManager.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"
#include "ui/BackgroundManager.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopExit.h"
#include "ui/PopGetReward.h"
#include "ui/PopMultiMatResult.h"
#include "ui/PopStack.h"
#include "app/PopupManager.h"
#include "ui/SideTalkingSystem.h"
#include "wire/AccountReplyRecords.h"
#include "wire/UserOptionRecords.h"
#include "data/ShopTables.h"
#include "data/ZoneTables.h"

#include <cmath>

MainScene::MainScene() = default;
MainScene::MainScene(const MainScene& other) = default;
MainScene::~MainScene() = default;

namespace {

constexpr const char* kDefaultZone = "ZN_001";
// These two are row numbers in the global settings table, not the settings themselves; the values
// are looked up when needed.
constexpr int kLongPauseRow = 97;
constexpr int kCommunityOnAttendanceRow = 108;

/// Where the hero model sits for each position.
struct HeroPlace {
    // A pointer to member lets one constant table serve any MainScene; SetHeroPosition resolves it
    // against its own instance.
    engine::Handle<engine::GameObject> MainScene::*anchor;
    float x, y, scale;
    int sortOrder;
    bool shadow;
};
// The position number is used directly as the row index, so the rows must stay in the order of
// E_HeroPosition.
constexpr HeroPlace kHeroPlaces[] = {
    {&MainScene::pos_hero_main, 0, -95, 1.6f, 2, true},
    {&MainScene::pos_hero_equip, 0, -110, 1.8f, 3, false},
    {&MainScene::pos_hero_avatar, 0, 0, 1.8f, 6, false},
    {&MainScene::pos_hero_collection, -330, 24, 1.2f, 3, false},
    {&MainScene::pos_hero_collectionAvatar, -330, 24, 1.2f, 3, false},
    {&MainScene::pos_hero_avatar_shop, 0, 0, 1.33f, 6, false},
    {&MainScene::pos_hero_rank_info, -172, -95, 1.4f, 8, false},
    {&MainScene::pos_hero_random_box, 0, 0, 1.8f, 4, true},
};
// Replaces the main row's sort order 2 while the hero stands at the name entry anchor.
constexpr int kInputNameSortOrder = 4;

// An unassigned label is passed over silently, so callers need not check which labels a scene has;
// SetShown does the same for objects.
void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

bool Shown(const engine::Handle<engine::GameObject>& object) {
    auto* o = object.Get();
    // Tests the whole parent chain, so an active object under a hidden parent does not count as
    // shown.
    return o && o->ActiveInHierarchy();
}

/// What the run result popup shows, for the progress log: the title, the score and the
/// rewards of the runs added up.
std::string RunResultText(PopDungeonResult& result) {
    std::string text;
    if (const engine::Label* name = result.txt_name.Get()) text += ": " + name->PlainText();
    // The score is added only for a run with bRecord set.
    if (const engine::Label* score = result.txt_score.Get(); score && result.bRecord)
        text += ", score " + score->PlainText();
    std::string rewards;
    for (const auto& [key, amount] : result.dicReward)
        rewards += (rewards.empty() ? "" : ", ") + key + " " + std::to_string(amount);
    // Rewards A 10 and B 2 give ", rewards A 10, B 2" after the title and score.
    return text + (rewards.empty() ? ", no rewards" : ", rewards " + rewards);
}

/// A lobby line for the debug log and the client's progress log.
void LobbyLog(const std::string& line) {
    // Written to both logs, so one call keeps the two in step.
    platform::Log::Message(line);
    app::Progress(line);
}

} // namespace

// ---- start ------------------------------------------------------------------------------

bool MainScene::IsLobby() const {
    // The assigned popup registry is what marks the lobby.
    return !pop.Empty();
}

void MainScene::OnCreate() {
    // The conversion operators give the objects behind the GX wrappers. Their addresses are used
    // without a null check from here on, so OnCreate has to run before the other methods.
    pd = &GX::pd.operator PersistData&();
    gd = &GX::gd.operator GameData&();
    auto& engine = GetEngine();
    if (IsLobby()) {
        // The player's own frame rate setting takes over from the fixed 60 of the boot scene.
        engine.GetApplication().SetTargetFrameRate(pd->nGameFrame());
        NoticeManager::Instance().SetMainScene(this);
    }
    // Done ahead of the lobby test, so it also happens in other scenes that carry this component.
    PopConnecting::Instance().FindAndSetConnectingObject();
    if (!IsLobby()) return;
    engine.GetApplication().SetSleepTimeout(engine::Application::kNeverSleep);
    // Costs on the lobby's dialogs turn red against what the player owns.
    if (!gd->ownMoney) gd->ownMoney = [](std::string_view kind) { return GX::pd->GetOwnMoney(kind); };
    PopStack::Init();
    engine.GetTime().SetTimeScale(1.0f);
    SetText(txt_ver, "v" + gd->strClientVersion.value_or(std::string()));
    pd->LoadAvatarAttEffect();
    pd->InitCustomClips();
    Make();
    // Both locks are static and outlive a scene, so one left set would carry over into the new
    // lobby.
    PopAnimCtrl::isAnimLock = false;
    SideTalkingSystem::isTalkingLock = false;
    if (auto* rig = ui_setCostume.Get()) rig->ResetUnitColor();
    if (auto* registry = pop.Get()) registry->Init();
}

void MainScene::OnStart() {
    if (!IsLobby()) return;
    gd->curScene = GameType::E_SceneType::MAIN;
    SetAttendanceNew();
    CoShowHero();
    // Has to come before OpenDoor further down, since it sets the hook that runs when the door has
    // opened.
    CoShowContents();
    SendHeroStat();
    SetUserTitlePrefeb();
    SetLobbyGuildEmblem();
    OpenManager::Instance().UpdateUI();
    gd->GetShotQuakeOption();

    auto& recv = VHRecvManager::Instance();
    auto& send = VHSendManager::Instance();
    // The callback is registered before the request is sent, so a quick reply cannot find nobody
    // listening.
    recv.callback_shop_get_event_shop_list.Set(Owner(),
                                               [this](const auto& reply) { CallbackOnEnable(reply); });
    send.VHShopGetEventShopList(false);
    recv.callback_account_mygoods_refund.Set(
        Owner(), [this](const auto& reply) { CallbackAccountMygoodsRefund(reply); });
    send.VHAccountMyRefundList();

    if (auto* background = backGroundMgr.Get()) {
        background->OpenDoor();
        background->SetBackgroundColor();
    }
    // Only the volume is set here; starting and stopping the music is left to PlayBGM and StopBGM.
    if (auto* music = audioSource.Get(); music && !music->clip.empty()) music->volume = pd->bgmVolume();
    LobbyLog("lobby: started, the door opens");
}

void MainScene::SendHeroStat() {
    VHSendManager::Instance().Send(VHRequests::UserOptionSetUserStatHero,
                                   {pd->GetHeroStatString(), pd->hero_point});
}

void MainScene::CallbackOnEnable(const T_WEB_SHOP_GET_EVENT_SHOP_LIST& reply) {
    // A reply without the list is still passed on, as null.
    pd->SetShopPackageList_at_first(reply.tbl_server_shop_limit_list ? &*reply.tbl_server_shop_limit_list
                                                                     : nullptr);
}

void MainScene::CallbackAccountMygoodsRefund(const T_WEB_ACCOUNT_MYREFUNDLIST& reply) {
    // The reply is only a reference for the length of this call, so a copy is kept for later use.
    pd->refund_info = std::make_shared<T_WEB_ACCOUNT_MYREFUNDLIST>(reply);
    // An absent list and an empty one both hide the button.
    SetShown(obj_btn_refund, reply.refund_list && !reply.refund_list->empty());
}

void MainScene::SetAttendanceNew() {
    SetShown(obj_attendanceNew, pd->isAttendReward);
}

bool MainScene::IsNoHeroName() const {
    return pd->heroName.empty();
}

bool MainScene::IsNoNation() const {
    // A kingdom of "~" counts as not chosen, and so does a "~" anywhere in the hero's name.
    return pd->herokingdom.empty() || pd->herokingdom == "~" || pd->heroName.find('~') != std::string::npos;
}

// Checks the name, then the nation, then a leftover guest name, and opens the input popup for the
// first that needs attention. These early exits leave the door's hook unset, so no pending popup
// covers the input; RefreshSelectKindomData calls this again later.
void MainScene::CoShowContents() {
    if (IsNoHeroName()) {
        OpenPopInput(static_cast<int>(PopInput::E_Step::NO_NAME));
        return;
    }
    if (IsNoNation()) {
        OpenPopInput(static_cast<int>(PopInput::E_Step::NO_NATION));
        return;
    }
    if (!pd->bGuestLogined && pd->IsGuestHeroName()) {
        OpenPopInputSelecting();
        return;
    }
    SetUIHeroName();
    // An existing hook is kept, so repeated calls do not replace it. The handle covers the case
    // that the lobby is gone by the time the door finishes.
    if (auto* background = backGroundMgr.Get(); background && !background->onCompleteOpen)
        background->onCompleteOpen = [handle = engine::Handle<MainScene>(this)] {
            if (auto* lobby = handle.Get()) {
                LobbyLog("lobby: the door is open");
                lobby->ShowStuffs();
            }
        };
}

void MainScene::OpenPopInput(int step) {
    auto* registry = pop.Get();
    auto* input = registry ? registry->popInput.Get() : nullptr;
    if (!input) return;
    // Set before the activation, so the step is already right when the popup comes up.
    input->EStep = static_cast<PopInput::E_Step>(step);
    input->Owner().SetActive(true);
}

void MainScene::OpenPopInputSelecting() {
    auto* registry = pop.Get();
    auto* input = registry ? registry->popInput.Get() : nullptr;
    if (!input) return;
    input->Owner().SetActive(true);
    if (auto* selecting = input->popSelectingHeroName.Get()) selecting->OpenUI();
}

// Repeats the display work of the start with the new name and nation. ShowStuffs is called
// directly because, while either was missing, CoShowContents returned before setting the door's
// hook.
void MainScene::RefreshSelectKindomData() {
    CoShowContents();
    ShowStuffs();
    CoShowHero();
    SendHeroStat();
    SetUserTitlePrefeb();
    SetLobbyGuildEmblem();
    // With name and nation present this moves the hero from the name entry anchor to the normal
    // main place.
    SetHeroPosition(static_cast<int>(GameType::E_HeroPosition::MAIN));
    SetPage();
    SetMainHero();
}

// True while one of three sub-popups is visible, during which the back key must not close
// anything. A popup that is not assigned counts as closed.
bool MainScene::IsPopEscapeLock() const {
    auto* registry = pop.Get();
    if (!registry) return false;
    if (auto* equip = registry->cPopEquip.Get(); equip && Shown(equip->popReforge)) return true;
    if (auto* party = registry->cPopFriend.Get(); party && Shown(party->popReforgeFriend)) return true;
    if (auto* boxes = registry->cPopRandomBox.Get(); boxes && Shown(boxes->cPopOpenRandomBox)) return true;
    return false;
}

void MainScene::OnUpdate() {
    if (!IsLobby()) return;
    // A back key that was used up ends the frame's work here, so the guild chat poll skips that
    // frame.
    if (HandleBackKey()) return;
    UpdateGuildChatPoll(GetEngine().GetTime().DeltaTime());
}

// Returns true when the key press is used up. That includes presses ignored during the tutorial,
// an open request, a locked popup or the door's fade.
bool MainScene::HandleBackKey() {
    if (!GetEngine().GetInput().BackKeyDown()) return false;
    auto* background = backGroundMgr.Get();
    const bool fading = background && Shown(background->obj_fade);
    if (gd->isTutor || gd->IsConnecting() || IsPopEscapeLock() || fading) return true;
    // One press makes one close; the exit dialog is reached only once the stack is empty.
    if (!PopStack::IsEmpty()) {
        PopStack::Close();
        NoticeManager::Instance().RefreshNoti();
        return true;
    }
    auto* registry = pop.Get();
    if (auto* exitDialog = registry ? registry->popExit.Get() : nullptr;
        exitDialog && !exitDialog->ActiveSelf())
        exitDialog->SetActive(true);
    // Opening the exit dialog does not count as used up, so the chat poll still runs in that
    // frame.
    return false;
}

void MainScene::OnApplicationPause(bool paused) {
    if (!IsLobby()) return;
    // Real time is used because the game's time scale must not affect how long the app was away.
    const double now = GetEngine().GetTime().Realtime();
    if (paused) {
        pausedTime = now;
        return;
    }
    // The table value is the shortest absence that sends the player back: if it were 600,
    // returning after 599 s changes nothing and after 600 s opens the popup.
    if (now - pausedTime < gd->GetGlobalFloat(kLongPauseRow)) return;
    if (auto* popup = cPopReboot.Get())
        popup->SetAndOpenPopUp("안내", "장시간 입력이 없어 타이틀 화면으로 돌아 갑니다.",
                               VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE);
}

// ---- hero display and top bar --------------------------------------------------------------

void MainScene::Make() {
    SetTopData();
    SetChapter();
    SetUIHeroLevel();
    SetUIPortraitEdge();
    SetHeroPosition(static_cast<int>(GameType::E_HeroPosition::MAIN));
    SetPage();
    // Comes after SetHeroPosition, which has hung the hero under its anchor; hiding the main
    // anchor for a rider therefore hides the hero too.
    SetMainHero();
    if (auto* registry = pop.Get())
        if (auto* equip = registry->cPopEquip.Get()) equip->InitEquip();
}

void MainScene::SetTopData() {
    // Whole numbers with group separators: 1234567 reads 1,234,567.
    SetText(txt_gold, text::Format("{0:n0}", pd->gold));
    SetText(txt_oracle, text::Format("{0:n0}", pd->oracle));
    SetText(txt_QuestPoint, text::Format("{0:n0}", pd->user_quest_point));
}

void MainScene::SetChapter() {
    auto& settings = platform::SettingsStore::Current();
    const std::string zoneId = settings.GetString("currPlayingZone", kDefaultZone);
    const ZoneDB* zone = gd->dicZoneDB.Find(zoneId);
    // A saved zone that is not in the table blanks the label and leaves the setting alone.
    if (!zone) {
        SetText(lbl_chapterNo, "");
        return;
    }
    std::string chapter = zone->chapter;
    // A saved zone that needs a boss not yet cleared is not accepted: the setting goes back to the
    // default zone and the label shows chapter 1 without a second lookup.
    if (zone->unlock_type == "boss_clear" && !pd->IsZoneClear(zone->unlock_value)) {
        settings.SetString("currPlayingZone", kDefaultZone);
        chapter = "1";
    }
    const std::string* word = gd->GetConvertName_name("chapter");
    SetText(lbl_chapterNo, text::Format("{0} {1}", word ? *word : std::string(), chapter));
}

void MainScene::SetUIHeroLevel() {
    const std::int32_t level = pd->GetHeroLevel();
    const std::int64_t exp = pd->heroData ? pd->heroData->Exp : 0;
    const double scale = pd->GetHeroExpScale(level, exp);
    SetText(txt_main_adv_level, std::to_string(level));
    if (auto* bar = spr_main_adv_exp_fg.Get()) bar->SetFillAmount(static_cast<float>(scale));
    // The percentage is cut, not rounded, to two decimals.
    const double percent = std::trunc(scale * 10000.0) / 100.0;
    // A scale of 0.12349 gives 1234.9, cut to 1234, and so 12.34; a bar just short of full reads
    // 99.99 rather than 100.
    SetText(txt_main_adv_exp_per, text::Format("{0:N2}%", percent));
}

void MainScene::SetUIPortraitEdge() {
    auto& relics = RelicManager::Instance();
    const RelicDB* portrait = nullptr;
    // No equipped portrait, or an id missing from the table, leaves the row null, and the sprite
    // falls back to "p_0001".
    if (const std::string* id = relics.GetEquipped_portrait_id()) portrait = gd->relicDBList.Find(*id);
    if (auto* sprite = spr_portrait.Get()) sprite->spriteName = portrait ? portrait->icon_id : "p_0001";
    // The old edge goes before the equipped one is looked up, so taking an edge off leaves none on
    // screen, and changing it does not stack two.
    if (auto* old = obj_edge.Get()) old->Destroy();
    obj_edge.Reset();
    auto* parent = trf_edge.Get();
    if (const std::string* edge = relics.GetEquipped_portrait_edge_id(); edge && parent)
        obj_edge = PopHeroInfo::CreateEdge(*edge, *parent);
}

void MainScene::SetUIHeroName() {
    SetText(txt_name, gd->GetIdentity());
    SetText(txt_nameSmall, gd->GetIdentity());
}

void MainScene::SetUserTitlePrefeb() {
    auto* parent = m_transTitleParent.Get();
    if (!parent) return;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        parent->Child(i)->Destroy();
    // The old badge has been cleared by now, so a player without a title, or with an unknown one,
    // shows no badge.
    const TitleDB* row = gd->dicTitleDB.Find(pd->user_title);
    if (!row) return;
    auto* badge =
        engine::TemplateLibrary::Of(GetEngine()).Instantiate("Prefabs/UI/Title/" + row->title_res, parent);
    if (!badge) return;
    badge->GetTransform().SetLocalPosition({0, 0, 0});
    badge->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* slot = badge->GetComponent<TitleSlotItem>()) slot->InitTitleSlot(&Owner(), row, true);
}

void MainScene::SetPage() {
    // All dots are switched off before one is lit, so no earlier page stays marked; a page outside
    // the range lights none.
    for (auto& dot : spr_circles)
        if (auto* s = dot.Get()) s->spriteName = "circle_2";
    const int page = pd->current_ui_slot_page_equip;
    if (page >= 0 && page < kPages)
        if (auto* s = spr_circles[page].Get()) s->spriteName = "circle_1";
}

void MainScene::CoShowHero() {
    auto* rig = ui_setCostume.Get();
    if (auto* hero = rig ? rig->cHeroPlay.Get() : nullptr) hero->Owner().SetActive(true);
}

void MainScene::SetHeroPosition(int heroPostion) {
    // The number indexes the table directly below, so anything outside it is ignored and the hero
    // stays where it is.
    if (heroPostion < 0 || heroPostion >= static_cast<int>(std::size(kHeroPlaces))) return;
    auto* rig = ui_setCostume.Get();
    auto* hero = rig ? rig->cHeroPlay.Get() : nullptr;
    if (!hero) return;
    const HeroPlace& place = kHeroPlaces[heroPostion];
    engine::GameObject* anchor = (this->*place.anchor).Get();
    int sortOrder = place.sortOrder;
    // Until the hero has both a name and a nation, the main place gives way to the name entry
    // anchor. Position, scale and shadow still come from the main row; only anchor and sort order
    // change.
    if (heroPostion == static_cast<int>(GameType::E_HeroPosition::MAIN) && (IsNoHeroName() || IsNoNation()) &&
        pos_input_hero_name) {
        anchor = pos_input_hero_name.Get();
        sortOrder = kInputNameSortOrder;
    }
    if (!anchor) return;
    auto& t = hero->GetTransform();
    hero->Owner().SetParent(anchor, false);
    // Only x and y come from the table; the model keeps its own depth.
    t.SetLocalPosition({place.x, place.y, t.LocalPosition().z});
    hero->SetScale(place.scale);
    hero->SetSortOrder(sortOrder);
    hero->SetShadow(place.shadow);
}

void MainScene::SetMainHero() {
    const bool riding = pd->IsEquipedVehicle();
    SetShown(pos_hero_main, !riding);
    SetShown(pos_vehicle, riding);
    // Removed in both cases: a rider gets a fresh model instead of a second one, and a player who
    // dismounted keeps none.
    RemoveVehicleHero();
    if (riding) CreateVehicleHero();
}

void MainScene::RemoveVehicleHero() {
    auto* holder = pos_vehicle.Get();
    // CreateVehicleHero puts a single model under the holder, so the first child is the one to
    // remove.
    if (holder && holder->ChildCount() > 0) holder->Child(0)->Destroy();
}

engine::GameObject* MainScene::CreateVehicleHero() {
    const VehicleDB* row = gd->GetVehicleDB(pd->VehicleEquipSlot);
    auto* holder = pos_vehicle.Get();
    // A vehicle without a table row, or a scene without the holder, gives no model and returns
    // null.
    if (!row || !holder) return nullptr;
    auto* model = engine::TemplateLibrary::Of(GetEngine())
                      .Instantiate("Prefabs/UI/Main/VehicleHero/" + row->res_id, holder);
    if (!model) return nullptr;
    model->SetName(pd->VehicleEquipSlot);
    model->GetTransform().SetLocalPosition({0, -95, 0});
    model->GetTransform().SetLocalScale({1, 1, 1});
    // Must be set before SetVehicleEquipEffect, which finds the vehicle through the rig.
    if (auto* rig = ui_setCostume.Get()) rig->cVehiclePlay = model->GetComponent<VehiclePlay>();
    SetVehicleEquipEffect();
    return model;
}

void MainScene::SetVehicleEquipEffect() {
    auto* rig = ui_setCostume.Get();
    auto* vehicle = rig ? rig->cVehiclePlay.Get() : nullptr;
    if (!vehicle) return;
    using GameType::E_EquipType;
    // First pass, effects only: each slot takes its effect from the worn costume or else from the
    // equipped item, and "~" in the table stands for no effect.
    for (E_EquipType slot : {E_EquipType::WEAPON, E_EquipType::HELM, E_EquipType::ARMOR}) {
        const int s = static_cast<int>(slot);
        if (auto costume = pd->GetEquippedAvatar_current_page(s)) {
            // A worn costume decides the slot, even when it has no effect.
            const AvatarDB* row = gd->GetAvatarDB(costume->AvatarId);
            if (row && row->effect_id != "~") vehicle->AttachCostumeEffect(s, row->effect_id);
        } else if (auto item = pd->GetEquippedEquip_current_page(s)) {
            const EquipDB* row = gd->GetEquipDB(item->EquipId);
            if (row && row->effect_id != "~") vehicle->AttachCostumeEffect(s, row->effect_id);
        }
    }
    const int weapon = static_cast<int>(E_EquipType::WEAPON);
    if (auto costume = pd->GetEquippedAvatar_current_page(weapon)) {
        const std::string shape = pd->GetAvatarShapeId(costume->AvatarId);
        // A costume that has been given another's shape is shown with that shape; an empty shape
        // id means it keeps its own look.
        const std::string& id = shape.empty() ? costume->AvatarId : shape;
        if (const AvatarDB* row = gd->GetAvatarDB(id)) vehicle->PlayAvatar(row->avatar_id, false);
    } else if (auto item = pd->GetEquippedEquip_current_page(weapon)) {
        vehicle->Play(item->EquipId);
    }
}

void MainScene::SetEquipSlotIndex_prev() {
    auto& page = pd->current_ui_slot_page_equip;
    // Wraps from the first page to the last: with 3 pages, 0 becomes 2. Only the local number
    // changes; SetEquipSlotIndex is what sends it to the server.
    page = page <= 0 ? kPages - 1 : page - 1;
}

void MainScene::SetEquipSlotIndex_next() {
    auto& page = pd->current_ui_slot_page_equip;
    // The counterpart wraps forward: with 3 pages, 2 becomes 0.
    page = page >= kPages - 1 ? 0 : page + 1;
}

void MainScene::SetEquipSlotIndex() {
    VHRecvManager::Instance().callback_user_option_set_user_option.Set(
        Owner(), [this](const auto& reply) { CallbackSetEquipSlotIndex(reply); });
    // Pages count from 0 here and from 1 in the request, so page 0 is sent as "1".
    VHSendManager::Instance().VHUserOptionSetUserOption("current_equip_slot_index",
                                                        std::to_string(pd->current_ui_slot_page_equip + 1));
}

void MainScene::CallbackSetEquipSlotIndex(const T_WEB_USER_OPTION_SET_USER_OPTION& reply) {
    // The options are stored before the equipment popup and the page dots are redrawn, because
    // SetPage reads the page from the player data.
    if (reply.tbl_user_option) pd->SetUserOption(*reply.tbl_user_option);
    if (auto* registry = pop.Get())
        if (auto* equip = registry->cPopEquip.Get()) equip->InitEquip();
    SetPage();
}

void MainScene::PlayBGM() {
    auto* music = audioSource.Get();
    const float volume = pd->bgmVolume();
    // At zero volume the music is not started at all rather than played silently.
    if (!music || music->clip.empty() || volume <= 0) return;
    music->volume = volume;
    music->Play();
}

void MainScene::StopBGM() {
    if (auto* music = audioSource.Get()) music->Stop();
}

// ---- pending popups, reward list and exits -------------------------------------------------

void MainScene::ShowStuffs() {
    auto* registry = pop.Get();
    // Nothing pops up during the tutorial, and the pending flags stay set for a later call.
    if (!registry || gd->isTutor) return;
    // At most one kind of pending item is handled per call, in a fixed order: run result, offline
    // reward, attendance, unlocks, ranking rewards, guest suggestion. The run result, offline
    // reward and guest suggestion clear their flags here, so the next call can move on; the
    // attendance and unlock branches do not clear theirs.
    if (gd->isResultMode || gd->isChallengeTowerResultMode) {
        std::string shown = "lobby: shows the run result";
        if (auto* result = registry->cPopDungeonResult.Get()) {
            result->OpenUI(true);
            // Read after OpenUI, so the log line describes the popup as it was opened.
            shown += RunResultText(*result);
        }
        // The mode flags still hold while the popup opens and are cleared afterwards, even when no
        // popup is assigned, so a finished run cannot block later items.
        gd->isResultMode = false;
        gd->isChallengeTowerResultMode = false;
        gd->stageMode = GameType::E_StageMode::NORMAL;
        LobbyLog(shown);
        return;
    }
    if (pd->IsOfflineModeReward()) {
        pd->m_IsOfflineModeReward = false;
        if (auto* offline = registry->cPopOfflineMode.Get()) offline->OpenUI(this);
        LobbyLog("lobby: shows the offline reward");
        return;
    }
    if (pd->isAttendReward) {
        // The notice page is an extra that the table can switch on with 1; the attendance popup
        // opens either way.
        if (gd->GetGlobalInt(kCommunityOnAttendanceRow) == 1)
            if (auto* view = webView.Get()) view->OpenNotice();
        if (auto* attendance = registry->cPopAttendance.Get()) attendance->Open();
        LobbyLog("lobby: shows the attendance");
        return;
    }
    if (gd->IsPopUnlockList()) {
        if (auto* unlock = registry->cPopUnlock.Get()) unlock->Owner().SetActive(true);
        LobbyLog("lobby: shows the unlock notice");
        return;
    }
    // These rewards have to be fetched first, so no popup opens here; it follows when the reply
    // arrives.
    if (pd->isChallengeTowerReward || pd->nTotalRewardFlag == 0) {
        SetChallengeTowerReward();
        return;
    }
    if (pd->platform == "GUEST" && gd->isGuestSuggestionShow) {
        if (auto* suggestion = registry->popGuestSuggestion.Get()) suggestion->SetActive(true);
        gd->isGuestSuggestionShow = false;
        LobbyLog("lobby: suggests leaving the guest account");
        return;
    }
    LobbyLog("lobby: nothing pending");
}

void MainScene::OpenRewardType(const std::vector<std::string>& goods) {
    // Materials are added up by type while other goods stay separate entries. Two entries of one
    // material worth 100 and 50 become a single "type:0:150", placed after the goods that were not
    // merged.
    realgoods.clear();
    dicReward.Clear();
    for (const std::string& entry : goods) {
        const std::string type = PersistData::GetGoodsType(entry);
        if (!gd->dicMatInfoDB.ContainsKey(type)) {
            realgoods.push_back(entry);
            continue;
        }
        // A value that cannot be read as a number counts as 0, so its type still appears in the
        // list.
        const std::int64_t value = state::ParseInt64(PersistData::GetGoodsValue(entry)).value_or(0);
        if (std::int64_t* sum = dicReward.Find(type))
            *sum += value;
        else
            dicReward.TryAdd(type, value);
    }
    for (const auto& [type, sum] : dicReward)
        realgoods.push_back(text::Format("{0}:{1}:{2}", type, 0, sum));
    auto* registry = pop.Get();
    if (!registry) return;
    const int n = static_cast<int>(realgoods.size());
    // The count is taken after merging, so ten entries of one material are a single row in the
    // small popup; the larger one takes over from nine rows.
    if (n <= 8) {
        if (auto* reward = registry->cPopGetReward.Get()) reward->Open(realgoods, n);
    } else if (auto* many = registry->cPopMultiMatResult.Get()) {
        many->Open(realgoods, n);
    }
}

void MainScene::LoadGameScene() {
    // The scene name goes to the door, so the change of scene is left to the background manager.
    if (auto* background = backGroundMgr.Get()) background->CloseDoor("GameScene");
}

void MainScene::LoadPvpScene() {
    if (auto* background = backGroundMgr.Get()) background->CloseDoor("PVPScene");
}

void MainScene::OnClickManageDungeon() {
    auto* registry = pop.Get();
    // Skipped when the dungeon popup is already the current one.
    if (registry && registry->popState != GameType::E_PopupState::POP_DUNGEON)
        registry->Open(GameType::E_PopupState::POP_DUNGEON);
}

void MainScene::OnClickManageMakeEquip() {
    if (auto* registry = pop.Get()) registry->Open(GameType::E_PopupState::POP_CREATE);
}

void MainScene::OnClickManageGuild() {
    if (auto* toast = cLineMsg.Get()) toast->SetMsg(gd->GetTxt("TXT_UPDATING"), 1.0f, 0.0f);
}

void MainScene::OnExit() {
    GetEngine().GetApplication().Quit();
}

void MainScene::OnClickRebirth() {
    if (gd->IsConnecting()) return;
    PopupManager* registry = pop.Get();
    PopConfirmFunc* confirm = registry ? registry->cPopConfirm.Get() : nullptr;
    if (!confirm) return;
    // Taken once at the click and captured below, so the stage named in the question is the stage
    // sent to the server.
    const int stage = static_cast<int>(pd->gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::MAX_STAGE)]);
    if (stage < 1) {
        if (auto* toast = cLineMsg.Get()) toast->SetMsg(gd->GetTxt("TXT_REBIRTH_NO_STAGE"), 1.0f, 0.0f);
        return;
    }
    confirm->Open();
    confirm->SetTitle(gd->GetTxt("TXT_REBIRTH_TITLE"));
    confirm->SetDesc(text::Format(gd->GetTxt("TXT_REBIRTH_ASK"), stage));
    // The dialog may keep the callback longer than the lobby exists, hence a handle instead of
    // this.
    const engine::Handle<MainScene> self(this);
    confirm->callback_void_yes = [self, stage] {
        if (MainScene* lobby = self.Get()) lobby->OkRebirth(stage);
    };
}

// Only sends the request; goods and labels stay as they are until CallbackAccountRebirth brings
// the server's answer.
void MainScene::OkRebirth(int stage) {
    VHRecvManager::Instance().callback_account_rebirth.Set(
        Owner(), [this](const T_WEB_ACCOUNT_REBIRTH& reply) { CallbackAccountRebirth(reply); });
    VHSendManager::Instance().VHAccountRebirth(stage);
    LobbyLog("lobby: rebirth at stage " + std::to_string(stage));
}

void MainScene::CallbackAccountRebirth(const T_WEB_ACCOUNT_REBIRTH& reply) {
    // The new goods go in first, since the equipment popup and the top bar are redrawn from the
    // player data.
    if (reply.goods_data) pd->SetUserGoodsData(*reply.goods_data);
    if (PopupManager* registry = pop.Get())
        if (auto* equip = registry->cPopEquip.Get()) equip->InitEquip();
    SetTopData();
    SetChapter();
    SetUIHeroLevel();
    NoticeManager::Instance().RefreshNoti_Box();
}

void MainScene::CallbackOnFinishDialogSystem(const T_WEB_SPEECH_INSERT_USER_SPEECH& reply) {
    pd->SetUserSpeechList(reply.tbl_user_speech_list ? &*reply.tbl_user_speech_list : nullptr);
}

const NewShopDB* MainScene::GetNewShopDB_beginner_package() const {
    // Returns the first row of tab 99 that the player can still buy, or null when none is left.
    // The pointer refers into the shop table, so it is good only as long as that table stays
    // unchanged.
    for (const auto& [index, row] : gd->dicNewShopDB)
        if (row.tab_index == 99 && pd->GetRemainCount_shop_product(row.newshop_index) > 0) return &row;
    return nullptr;
}

void MainScene::DeclareMethods(engine::MethodTable& m) {
    m.Add("ShowStuffs", &MainScene::ShowStuffs);
    m.Add("RefreshSelectKindomData", &MainScene::RefreshSelectKindomData);
    m.Add("OnClickManageDungeon", &MainScene::OnClickManageDungeon);
    m.Add("OnClickManageMakeEquip", &MainScene::OnClickManageMakeEquip);
    m.Add("OnClickManageGuild", &MainScene::OnClickManageGuild);
    m.Add("OnExit", &MainScene::OnExit);
    m.Add("OkRebirth", &MainScene::OkRebirth);
    m.Add("OnClickRebirth", &MainScene::OnClickRebirth);
    m.Add("LoadGameScene", &MainScene::LoadGameScene);
    m.Add("LoadPvpScene", &MainScene::LoadPvpScene);
    m.Add("SetHeroPosition", &MainScene::SetHeroPosition);
}

void MainScene::SetChallengeTowerReward() {
    auto& recv = VHRecvManager::Instance();
    auto& send = VHSendManager::Instance();
    // The two rewards are tested independently, so one call may send both requests, and each reply
    // brings its own result.
    if (pd->isChallengeTowerReward) {
        recv.callback_challenge_tower_rank_reward_challenge_tower.Set(Owner(), [this](const auto& reply) {
            const auto& tower = reply.tbl_user_challenge_tower;
            // A reply without a tower record passes rank 0 and reward 0, and the callback then
            // clears the pending flag.
            CallbackChallengeTowerReward(reply.goods_data ? &*reply.goods_data : nullptr,
                                         tower ? tower->before_rank : 0, tower ? tower->before_reward : 0);
        });
        send.VHChallengeTowerRankRewardChallengeTower();
        LobbyLog("lobby: asks for the tower season reward");
    }
    if (pd->nTotalRewardFlag == 0) {
        recv.callback_account_total_ranking_reward.Set(Owner(), [this](const auto& reply) {
            const auto& rows = reply.tbl_dungeon_ranking;
            // Without a ranking row no rank is passed on, and CallbackTotalRankingReward then
            // returns without applying anything.
            const bool ranked = rows && !rows->empty();
            CallbackTotalRankingReward(reply.goods_data ? &*reply.goods_data : nullptr,
                                       ranked ? std::optional<std::int64_t>(rows->front().total_ranking)
                                              : std::nullopt,
                                       ranked ? rows->front().reward_flag : pd->nTotalRewardFlag);
        });
        send.VHAccountTotalRankingReward();
        LobbyLog("lobby: asks for the ranking reward");
    }
}

namespace {

std::vector<std::string> AddedGoods(const T_WEB_GOODS_DATA* goods) {
    // The list sits behind three optional levels; if one is absent the result is an empty list, so
    // callers need no checks.
    if (!goods || !goods->client_goods_data || !goods->client_goods_data->add_goods) return {};
    return *goods->client_goods_data->add_goods;
}

void OpenRankResult(PopupManager* registry) {
    auto* result = registry ? registry->cPopRankResult.Get() : nullptr;
    // Whether there is something to show is the popup's decision, so its data must be set before
    // this is called.
    if (result && result->CheckOpenUI()) result->Make();
}

} // namespace

void MainScene::CallbackChallengeTowerReward(const T_WEB_GOODS_DATA* goods, std::int64_t beforeRank,
                                             int beforeReward) {
    // Applied before the popup is filled, so the player already owns what it shows.
    if (goods) pd->SetUserGoodsData(*goods);
    auto* registry = pop.Get();
    if (auto* result = registry ? registry->cPopRankResult.Get() : nullptr)
        result->SetChallengeTowerReward(AddedGoods(goods), beforeRank);
    // The flag stays set only if the server reports exactly 1; ShowStuffs would then ask again on
    // a later call.
    pd->isChallengeTowerReward = beforeReward == 1;
    OpenRankResult(registry);
}

void MainScene::CallbackTotalRankingReward(const T_WEB_GOODS_DATA* goods,
                                           std::optional<std::int64_t> totalRanking, int rewardFlag) {
    if (!totalRanking) return;
    // The reward's goods are applied at once rather than at the next lobby refresh, so what
    // the result popup shows is already the player's.
    if (goods) pd->SetUserGoodsData(*goods);
    auto* registry = pop.Get();
    if (auto* result = registry ? registry->cPopRankResult.Get() : nullptr)
        result->SetDungeonReward(AddedGoods(goods), *totalRanking);
    // Any value other than 0 keeps ShowStuffs from asking for this reward again.
    pd->nTotalRewardFlag = rewardFlag;
    OpenRankResult(registry);
}
