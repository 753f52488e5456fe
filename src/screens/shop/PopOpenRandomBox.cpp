/*
 * Presents the rewards of a random-box purchase as closed boxes that fly out from a common point
 * and are then revealed singly or together. OpenUI decides how many boxes are in use, has each one
 * decode its reward text, and starts the flight. OnUpdate moves the boxes frame by frame and
 * brings up the closing buttons once all are open. A revealed box reports its bonus back to the
 * view, which animates the icon and adds to the running count. Closing hides the view and
 * refreshes the shop screen behind it. The boxes are reused between openings, so setting one up
 * first clears the previous reward.
 */
#include "screens/shop/PopOpenRandomBox.h"

#include "data/GameData.h"
#include "data/EquipTables.h"
#include "data/UnitTables.h"
#include "data/TextFormat.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/BoxTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "platform/Log.h"
#include "screens/shop/PopBuyRandomBox.h"
#include "screens/shop/PopRandomBox.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <algorithm>
#include <charconv>

namespace {

// Splits at each colon and keeps empty parts, so "a::3" gives "a", "" and "3", and a text without
// a colon gives one part. Callers rely on this when they test for exactly three parts.
std::vector<std::string> SplitGoods(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(':', start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Accepts a number only if it fills the whole text: "12" gives 12, while "12x", an empty text or a
// value beyond 64 bits gives nothing.
std::optional<std::int64_t> Whole(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// The closed-box picture of an equipment grade: 8 to 2 give 0 to 6, 0 and 1 give 7.
int EquipPicture(int grade) {
    if (grade >= 2 && grade <= 8) return 8 - grade;
    if (grade == 0 || grade == 1) return 7;
    return -1;
}

// Unique units use picture 8 from grade 8 up and 9 below. Others count down from 16, so grade 8
// gives 8 and grade 1 gives 15.
int FriendPicture(const FriendDB& row) {
    if (row.unique_flag == 1) return row.unit_grade >= 8 ? 8 : 9;
    if (row.unit_grade >= 1 && row.unit_grade <= 8) return 16 - row.unit_grade;
    return -1;
}

// Ranks 1 to 5 give 20 down to 16; another rank gives -1, which shows no picture.
int AvatarPicture(int rank) {
    return rank >= 1 && rank <= 5 ? 21 - rank : -1;
}

} // namespace

// ---- detail popups -------------------------------------------------------------------------

void PopClickItem::SetData(std::shared_ptr<EquipData> item) {
    // A null item leaves the popup as it was, open or closed.
    if (!item) return;
    Owner().SetActive(true);
    // Looked up before the move below, which empties item.
    const EquipDB* row = GX::gd->GetEquipDB(item->EquipId);
    equipData = std::move(item);
    if (auto* icon = c_Icon.Get()) icon->SetData(equipData);
    // Reads equipData, so it has to follow the assignment above.
    if (trf_statOption) SetUIStatOption();
    if (!row) return;
    if (auto* label = lb_MinMax.Get())
        label->SetText(std::to_string(row->option_value_min) + "~" + std::to_string(row->option_value_max));
    if (auto* label = lb_itemName.Get()) {
        label->SetText(row->data_name);
        GameData::SetNameColorGrade(label, row->common_grade, false);
    }
}

// Packs the usable options into the rows from the top. Options of type -1 or with a value of 0 or
// less take no row: values 5, 0 and 2 fill rows 0 and 1. Options beyond the last row are dropped,
// and OptionValue must be at least as long as OptionIdx.
void PopClickItem::SetUIStatOption() {
    engine::GameObject* rows = trf_statOption.Get();
    if (!rows) return;
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) rows->Child(i)->SetActive(false);
    std::size_t next = 0;
    if (equipData)
        for (std::size_t i = 0; i < equipData->OptionIdx.size() && next < rows->ChildCount(); ++i) {
            const std::int32_t type = equipData->OptionIdx[i];
            const float value = equipData->OptionValue[i];
            if (type == -1 || value <= 0) continue;
            SetUIStatOption_slot(*rows->Child(next++), type, value, {});
        }
    // Runs after the rows are switched on or off, so the grid lays out the final set.
    if (auto* grid = rows->GetComponent<engine::Grid>()) grid->Reposition();
}

void PopClickItem::SetUIStatOption_slot(engine::GameObject& row, std::int32_t optionType, float value,
                                        const std::string& spriteName) {
    row.SetActive(true);
    if (engine::GameObject* star = row.FindChild("spr_star"))
        if (auto* sprite = star->GetComponent<engine::Sprite>()) sprite->spriteName = spriteName;
    if (engine::GameObject* desc = row.FindChild("lb_desc"))
        if (auto* label = desc->GetComponent<engine::Label>())
            label->SetText(GX::gd->GetUIStatOption(optionType, text::FormatValue(value, "G")));
}

// ---- one box -------------------------------------------------------------------------------

void SlotOpenRandomBoxItem::ShowPicture(int index) {
    // Shows the child at this index and hides the rest; -1 matches no child and so hides them all.
    picture = index;
    if (auto* box = tr_box.Get())
        for (std::size_t i = 0; i < box->ChildCount(); ++i)
            box->Child(i)->SetActive(static_cast<int>(i) == index);
}

// Prepares the box in its closed state. Sprites, counts and data are loaded here but kept hidden,
// so Reveal has only to switch things on. The bonus may be null, meaning this box has none.
void SlotOpenRandomBoxItem::SetBox(const std::string& reward, SlotRandomBoxItem* cell, const std::string* bonus) {
    Open = bItemType = bFriendType = bAvatar = bMat = bMatAvatarEquip = false;
    equipdata.reset();
    frienddata.reset();
    RarityGrade = 0;
    iCouponCount = 0;
    bBonus = false;
    iBonusCount = 0;
    cParent = cell;
    shop::SetShown(trf_rank, false);
    shop::SetShownOf(lb_CouponCount, false);
    GameData::SetUIIconJewel_equip_new(tr_Juwel.Get(), nullptr);
    for (const auto& mark : Rarity)
        shop::SetShown(mark, false);
    shop::SetShownOf(spr_bonus, false);
    auto& gd = *GX::gd;
    if (bonus) {
        bBonus = true;
        // A bonus has three parts: the first is the material id and the third the amount; the
        // middle one is not read. An amount that is not a whole number counts as 0.
        const auto parts = SplitGoods(*bonus);
        if (parts.size() == 3)
            if (const MatInfoDB* mat = gd.GetMatInfoDB(parts[0])) {
                shop::SetSprite(spr_bonus, mat->icon_id);
                iBonusCount = static_cast<int>(Whole(parts[2]).value_or(0));
            }
    }
    ShowPicture(-1);
    shop::SetShownOf(spr_Item_Grade, false);
    shop::SetShown(tr_AvatarGrade, false);
    shop::SetShownOf(spr_Holdingcost, false);
    shop::SetShownOf(lb_Holding, false);
    shop::SetSprite(spr_Item_icon, {});

    // The first part names the kind, and the kind decides what the other two mean. Text without
    // exactly three parts, or of a kind no branch accepts, leaves the type flags off and the box
    // without a picture.
    const auto parts = SplitGoods(reward);
    if (parts.size() == 3) {
        const std::string& kind = parts[0];
        if (kind == "user_item") {
            if (const EquipDB* row = gd.GetEquipDB(parts[1])) {
                bItemType = true;
                shop::SetSprite(spr_Item_icon, row->icon_id);
                GameData::SetUIIconGrade(spr_Item_Grade.Get(), row->common_grade, false);
                ShowPicture(EquipPicture(row->common_grade));
                // At most the marks present; a higher rarity shows them all.
                RarityGrade = row->rarity;
                // Reveal indexes Rarity up to this number without a check of its own, so the cap
                // keeps it in range: a rarity of 6 with 5 marks is stored as 5.
                if (RarityGrade > static_cast<int>(Rarity.size())) {
                    platform::Log::Warning("random-box item rarity above the marks present");
                    RarityGrade = static_cast<int>(Rarity.size());
                }
                // The third part is the id of the owned item. If it does not read as a number,
                // equipdata stays null: the box still opens, but a later click has no detail to
                // show.
                if (const auto uid = Whole(parts[2])) equipdata = GX::pd->GetEquipData(*uid);
                GameData::SetUIIconJewel_equip_new(tr_Juwel.Get(), equipdata.get());
            }
        } else if (kind == "friend") {
            if (const FriendDB* row = gd.GetUnitFriendDB(parts[1])) {
                bFriendType = true;
                shop::SetSprite(spr_Item_icon, row->unit_id);
                ShowPicture(FriendPicture(*row));
                GameData::SetUIIconGrade(spr_Item_Grade.Get(), row->unit_grade, row->unique_flag == 1);
                if (const auto uid = Whole(parts[2])) frienddata = GX::pd->GetFriendData(*uid);
                // Filled in now while trf_rank stays hidden; Reveal shows it if the unit's data
                // was found.
                if (frienddata) GameData::SetUIFriendRank(trf_rank.Get(), frienddata->Rank);
            }
        } else if (kind == "avatar") {
            // Unlike equipment and units, an avatar has its table id in the third part.
            if (const AvatarDB* row = gd.GetAvatarDB(parts[2])) {
                bAvatar = true;
                shop::SetSprite(spr_Item_icon, row->icon_id);
                ShowPicture(AvatarPicture(row->avatar_rank));
            }
        } else if (kind == "piece_avatar" && gd.GetAvatarDB(parts[1])) {
            // This kind is tested before the general material branch because it is a material id
            // as well. Here the second part is the avatar and the third the number of pieces; if
            // the avatar is unknown, the reward falls through and is treated as a plain material.
            const AvatarDB* row = gd.GetAvatarDB(parts[1]);
            bMat = bMatAvatarEquip = true;
            shop::SetSprite(spr_Item_icon, row->icon_id);
            if (const MatInfoDB* mat = gd.GetMatInfoDB(kind)) shop::SetSprite(spr_Holdingcost, mat->icon_id);
            iCouponCount = Whole(parts[2]).value_or(0);
            ShowPicture(AvatarPicture(row->avatar_rank));
        } else if (const MatInfoDB* mat = gd.GetMatInfoDB(kind)) {
            bMat = true;
            shop::SetSprite(spr_Item_icon, mat->icon_id);
            iCouponCount = Whole(parts[2]).value_or(0);
            // Materials take the pictures that follow the avatar range of 16 to 20.
            ShowPicture(kind == "immortal_coin" ? 21 : 22);
        }
    }
    // The icon and grade were loaded by the branches above; they stay hidden so the closed box
    // does not give the reward away.
    shop::SetShownOf(spr_Item_icon, false);
    shop::SetShownOf(spr_Item_Grade, false);
    shop::SetShown(tr_box, true);
    shop::SetShown(obj_Effect, false);
}

void SlotOpenRandomBoxItem::Reveal() {
    // A second call does nothing, so the bonus is not counted twice when a click and OpenAll reach
    // the same box.
    if (Open) return;
    shop::SetShownOf(spr_Item_icon, true);
    if (bItemType) {
        shop::SetShownOf(spr_Item_Grade, true);
        for (int i = 0; i < RarityGrade; ++i)
            shop::SetShown(Rarity[static_cast<std::size_t>(i)], true);
    } else if (bFriendType) {
        shop::SetShownOf(spr_Item_Grade, true);
        if (frienddata) shop::SetShown(trf_rank, true);
    } else if (bMat) {
        if (bMatAvatarEquip) {
            shop::SetShownOf(spr_Holdingcost, true);
            shop::SetShown(tr_AvatarGrade, true);
            shop::SetShownOf(lb_Holding, true);
        }
        // A count of 0, including one that could not be read, shows no number.
        if (iCouponCount != 0) {
            shop::SetShownOf(lb_CouponCount, true);
            shop::SetText(lb_CouponCount, std::to_string(iCouponCount));
        }
    } else {
        // Reached by avatars and also by rewards that no branch of SetBox recognised.
        shop::SetShown(tr_AvatarGrade, true);
    }
    shop::SetShown(tr_box, false);
    shop::SetShown(obj_Effect, true);
    // Needs the view that OpenUI set on this box; without one the icon appears but neither flies
    // nor counts.
    if (bBonus) {
        shop::SetShownOf(spr_bonus, true);
        if (auto* v = view.Get()) {
            if (engine::Sprite* icon = spr_bonus.Get()) v->ShowBonusEffect(icon->Owner().GetTransform());
            v->Setbonuscount(iBonusCount);
        }
    }
    // AllOpen reads this flag, so the last box to set it is what lets the view offer its closing
    // buttons.
    Open = true;
}

// The first click opens the box and later ones ask for details. Only units and equipment whose
// data was found have details; other rewards ignore the click.
void SlotOpenRandomBoxItem::OnClick() {
    if (!Open) {
        Reveal();
        return;
    }
    auto* v = view.Get();
    if (!v) return;
    if (bFriendType && frienddata) v->OpenFriendInfo(frienddata);
    else if (bItemType && equipdata) v->OpenItemInfo(equipdata);
}

void SlotOpenRandomBoxItem::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClick", &SlotOpenRandomBoxItem::OnClick);
}

// ---- the view ------------------------------------------------------------------------------

std::vector<SlotOpenRandomBoxItem*> PopOpenRandomBox::Boxes() const {
    // Limited by boxcount, so the spare boxes, which may be left closed from an earlier opening,
    // do not hold back AllOpen.
    std::vector<SlotOpenRandomBoxItem*> out;
    if (auto* parent = tr_Boxs.Get())
        for (std::size_t i = 0; i < parent->ChildCount() && static_cast<int>(out.size()) < boxcount; ++i)
            if (auto* box = parent->Child(i)->GetComponent<SlotOpenRandomBoxItem>()) out.push_back(box);
    return out;
}

bool PopOpenRandomBox::AllOpen() const {
    const auto boxes = Boxes();
    // True for an empty list as well, so a view opened without rewards goes straight to its
    // closing buttons and can be left.
    return std::all_of(boxes.begin(), boxes.end(), [](const auto* b) { return b->Open; });
}

// Starts a fresh opening. The order matters: places are recorded before boxes move, boxcount is
// settled before boxes are filled, and the flight starts last.
void PopOpenRandomBox::OpenUI(int count, SlotRandomBoxItem* cell, const std::vector<std::string>& rewards,
                              const std::vector<std::string>& bonuses, const std::string& bonustype, bool FreeBuy) {
    auto* parent = tr_Boxs.Get();
    // The resting places are taken once, before SetAnimation first gathers the boxes at the
    // holder. Reading them on a later opening could record boxes in mid-flight. They are world
    // positions, so they do not follow the holder if it moves.
    if (!Init && parent) {
        for (std::size_t i = 0; i < parent->ChildCount() && i < kBoxes; ++i)
            InitPos.push_back(parent->Child(i)->GetTransform().Position());
        Init = true;
    }
    if (engine::ParticleSystem* goal = particle_bonus_goal.Get()) goal->Clear();
    i_bonuscount = 0;
    shop::SetText(lb_bonuscount, "x0");
    bFreeBuy = FreeBuy;
    if (engine::ParticleSystem* goal = particle_bonus_goal.Get()) goal->Owner().SetActive(false);
    Setbonusicon(bonustype);
    shop::SetShown(obj_Re_BuyRandomBox, false);
    Owner().SetActive(true);
    shop::SetShown(obj_OpenAll_btn, true);
    shop::SetShown(obj_Close_btn, false);
    const int cells = parent ? static_cast<int>(std::min<std::size_t>(parent->ChildCount(), kBoxes)) : 0;
    if (count > cells) {
        platform::Log::Warning("more random-box goods than boxes: the extra is not shown");
        count = cells;
    }
    // The smallest of the request, the cells and the rewards wins: 11 requested with 10 cells and
    // 8 rewards gives 8. The line below turns a negative count into 0.
    count = std::min<int>(count, static_cast<int>(rewards.size()));
    boxcount = std::max(count, 0);
    cParent = cell;
    if (parent)
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            parent->Child(i)->SetActive(false);
    // parent needs no check here, since without it cells is 0 and boxcount is at most 0.
    for (int i = 0; i < boxcount; ++i) {
        auto* child = parent->Child(static_cast<std::size_t>(i));
        child->SetActive(true);
        auto* box = child->GetComponent<SlotOpenRandomBoxItem>();
        if (!box) continue;
        box->view = this;
        const auto at = static_cast<std::size_t>(i);
        // The bonus list may be shorter than the rewards; boxes past its end get null, meaning no
        // bonus.
        box->SetBox(rewards[at], cell, at < bonuses.size() ? &bonuses[at] : nullptr);
    }
    // A single box is opened by clicking it, so the button for all is not needed.
    if (boxcount == 1) shop::SetShown(obj_OpenAll_btn, false);
    SetAnimation();
}

// Gathers the boxes at the holder's origin, where the flight in OnUpdate begins. With no boxes
// there is no flight.
void PopOpenRandomBox::SetAnimation() {
    for (auto* box : Boxes())
        box->Owner().GetTransform().SetLocalPosition({0, 0, 0});
    flying = boxcount > 0;
    flyStart = static_cast<float>(engine::Engine::Current().GetTime().Now());
}

void PopOpenRandomBox::OnUpdate() {
    // With three boxes, box 2 starts after three pauses and two flights and lands one flight
    // later.
    if (flying) {
        // Every box waits the pauses of all boxes, then they fly one after another.
        const float t = static_cast<float>(engine::Engine::Current().GetTime().Now()) - flyStart -
                        kPause * static_cast<float>(boxcount);
        const auto boxes = Boxes();
        for (std::size_t i = 0; i < boxes.size() && i < InitPos.size(); ++i) {
            // The clamp keeps a waiting box at the origin and a landed one on its place, so all
            // boxes can be handled alike in every frame.
            const float local = std::clamp((t - kFlight * static_cast<float>(i)) / kFlight, 0.0f, 1.0f);
            // Halfway through its time a box has covered 0.5 to the fourth, or 0.0625, of the way,
            // so it starts slowly and arrives fast.
            const float eased = local * local * local * local; // quartic ease-in
            auto& tr = boxes[i]->Owner().GetTransform();
            const engine::Vec3 target = InitPos[i];
            auto* holder = boxes[i]->Owner().Parent();
            const engine::Vec3 origin = holder ? holder->GetTransform().Position() : engine::Vec3{0, 0, 0};
            tr.SetPosition({origin.x + (target.x - origin.x) * eased, origin.y + (target.y - origin.y) * eased,
                            origin.z + (target.z - origin.z) * eased});
        }
        // Checked after the positions are written, so the last box is already on its place in the
        // frame that ends the flight.
        if (t >= kFlight * static_cast<float>(boxes.size())) flying = false;
    }
    // Polled in each update, so it does not matter whether the last box was opened by a click or
    // by OpenAll. ShowEnd may therefore run many times and must stay repeatable.
    if (AllOpen()) ShowEnd();
}

// Swaps the open-all button for the close button; buying again is not offered after a free box.
void PopOpenRandomBox::ShowEnd() {
    shop::SetShown(obj_OpenAll_btn, false);
    shop::SetShown(obj_Close_btn, true);
    shop::SetShown(obj_Re_BuyRandomBox, !bFreeBuy);
}

void PopOpenRandomBox::OpenAll() {
    const auto boxes = Boxes();
    // Ends the flight and puts the boxes on their places before any is revealed, because a bonus
    // effect starts from where its icon is at that moment.
    if (flying) {
        flying = false;
        for (std::size_t i = 0; i < boxes.size() && i < InitPos.size(); ++i)
            boxes[i]->Owner().GetTransform().SetPosition(InitPos[i]);
    }
    for (auto* box : boxes)
        if (!box->Open) box->Reveal();
    ShowEnd();
}

void PopOpenRandomBox::Setbonuscount(int added) {
    // Adds up over one opening: bonuses of 3 and 5 end at "x8". OpenUI sets it back to 0.
    i_bonuscount += added;
    shop::SetText(lb_bonuscount, "x" + std::to_string(i_bonuscount));
}

// Plays a burst at the box's bonus icon, then moves that icon in three steps: a hop back onto its
// own spot, a shake, and a leap to the counter.
void PopOpenRandomBox::ShowBonusEffect(engine::Transform& icon) {
    if (engine::ParticleSystem* burst = particle_bonusEff.Get()) {
        burst->Owner().GetTransform().SetPosition(icon.Position());
        burst->Owner().SetActive(true);
        burst->Clear();
        burst->Play();
    }
    if (engine::ParticleSystem* goal = particle_bonus_goal.Get()) {
        goal->Owner().SetActive(true);
        // Activated but held still; the callback at the end of the sequence plays it when the icon
        // arrives.
        goal->Stop();
    }
    const engine::Sprite* counter = spr_bonus.Get();
    // Without a counter sprite the icon leaps back to its own place instead.
    const engine::Vec3 target = counter ? counter->Owner().GetTransform().Position() : icon.Position();
    engine::Engine& e = GetEngine();
    auto flight = engine::Tweens::NewSequence(e);
    flight->Append(engine::Tweens::Jump(icon, icon.Position(), 100.0f, 1, 0.8f));
    flight->Append(engine::Tweens::ShakePosition(icon, 1.0f, {2.0f, 2.0f, 0.0f}, 30, true));
    flight->Append(engine::Tweens::Jump(icon, target, 0.1f, 1, 0.5f)->SetEase(engine::Ease::OutExpo));
    // The callback runs after the sequence, when the icon or the view may be gone, so both are
    // held as handles and checked again then.
    const engine::Handle<engine::GameObject> iconObject(&icon.Owner());
    const engine::Handle<PopOpenRandomBox> self(this);
    flight->AppendCallback([iconObject, self] {
        if (engine::GameObject* o = iconObject.Get()) {
            o->SetActive(false);
            // The tween has moved the icon to the counter; this brings it back to its box for the
            // next opening.
            o->GetTransform().SetLocalPosition({0, 0, 0});
        }
        if (PopOpenRandomBox* pop = self.Get())
            if (engine::ParticleSystem* goal = pop->particle_bonus_goal.Get()) goal->Play();
    });
    engine::Tweens::Link(*flight, icon.Owner());
}

// A bonus type with no material row clears and hides the counter's icon, which is how an opening
// without a bonus looks.
void PopOpenRandomBox::Setbonusicon(const std::string& bonustype) {
    if (const MatInfoDB* mat = GX::gd->GetMatInfoDB(bonustype)) {
        shop::SetSprite(spr_bonus, mat->icon_id);
        shop::SetShownOf(spr_bonus, true);
    } else {
        shop::SetSprite(spr_bonus, {});
        shop::SetShownOf(spr_bonus, false);
    }
}

void PopOpenRandomBox::OnClickSkip() {
    // Does nothing while a box is still closed, so the player cannot leave before seeing each
    // reward.
    if (AllOpen()) ClosePop();
}

// Brings back the shop popup of the cell the purchase came from and refreshes its figures. If that
// cell is gone, the view still closes and the top bar is still updated.
void PopOpenRandomBox::ClosePop() {
    flying = false;
    SlotRandomBoxItem* cell = cParent.Get();
    if (cell) shop::SetShown(cell->MianPop, true);
    shop::RefreshTopBar();
    if (PopRandomBox* shopScreen = cell ? cell->cParent.Get() : nullptr) {
        shopScreen->SetTopData();
        // The sale is redrawn only on the time-sale page and only when its row is set, since the
        // row is dereferenced here.
        if (shopScreen->typename_ == "time" && shopScreen->cTimesaleDB) shopScreen->SetTimeSale(*shopScreen->cTimesaleDB);
        shopScreen->RefreshEvent(nullptr);
    }
    bFreeBuy = false;
    Owner().SetActive(false);
}

// Goes from the cell to its shop screen to the purchase popup, and does nothing if one of them is
// missing. This view stays open behind the popup.
void PopOpenRandomBox::OnclickBuy() {
    SlotRandomBoxItem* cell = cParent.Get();
    PopRandomBox* shopScreen = cell ? cell->cParent.Get() : nullptr;
    if (auto* buy = shopScreen ? shopScreen->cPopBuyRandomBox.Get() : nullptr) buy->OpenUI();
}

void PopOpenRandomBox::OpenItemInfo(const std::shared_ptr<EquipData>& item) {
    if (auto* pop = cClickItemPop.Get()) pop->SetData(item);
}

void PopOpenRandomBox::OpenFriendInfo(const std::shared_ptr<FriendData>& unit) {
    if (auto* pop = cClickFriendPop.Get()) {
        // Activated before the data is set, the same order PopClickItem::SetData uses.
        pop->Owner().SetActive(true);
        pop->SetBeforeData(unit);
    }
}

void PopOpenRandomBox::DeclareMethods(engine::MethodTable& m) {
    m.Add("OnClickSkip", &PopOpenRandomBox::OnClickSkip);
    m.Add("OpenAll", &PopOpenRandomBox::OpenAll);
    m.Add("OnclickBuy", &PopOpenRandomBox::OnclickBuy);
}
