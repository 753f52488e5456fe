#pragma once
// Selling companions in batches of up to 100: the picked list with its counter, six grade
// toggles and the sell button; the companion screen is in its sale mode meanwhile.

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/template/FieldDecl.h"
#include "engine/ui/Widget.h"
#include "ui/PopSubBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FriendSellSlot;
class PopFriend;
class PopHighGrade;
class UIReuseGrid;
struct T_WEB_FRIEND_DISASSEMBLE;

class PopFriendSell : public PopSubBase {
public:
    static constexpr std::size_t kMaxPicks = 100;
    static constexpr std::int32_t kConfirmAboveGrade = 3;

    engine::Handle<PopFriend> cParent;
    engine::Handle<engine::Label> txt_num;
    engine::Handle<UIReuseGrid> grid_inventory_slots;
    engine::Handle<engine::GameObject> obj_inventory_slot;
    engine::Handle<engine::AudioSource> snd_dissamble;
    engine::Handle<engine::GameObject> tr_btn_grade;
    /// The lobby's high-grade warning.
    engine::Handle<PopHighGrade> cPopHighGrade;
    std::vector<std::int64_t> listFriendUid;
    std::array<bool, 6> bGrade_tab_selected{};
    bool bInit = false;

    void OpenUI(std::int64_t uid);
    [[nodiscard]] bool IsAvailableToAddFriendItem(std::int64_t uid) const {
        return uid != -1 && listFriendUid.size() < kMaxPicks;
    }
    void AddFriendItem(std::int64_t uid);
    void RemoveFriendItem(std::int64_t uid);
    [[nodiscard]] bool IsDeckListContains(std::int64_t uid) const;
    void ClearDeckList() { listFriendUid.clear(); }
    void AddFriendItemByGrade(std::int32_t grade);
    void RemoveFriendItemByGrade(std::int32_t grade);
    [[nodiscard]] bool IsIncludingOverGrade(std::int32_t grade) const;
    /// The picked uids joined by ";", as the request sends them.
    [[nodiscard]] std::string JoinedList() const;
    void RefreshUI_inventory();
    /// A tap on an inventory cell of the companion screen in sale mode.
    void OnClickInventorySlot(std::int64_t uid);

    void OnClickSlot(std::int64_t uid);
    void OnClickSellGradeTab(std::int32_t index);
    void OnClickDisassemble();
    void Disassemble();
    void CallbackDisassemble(const T_WEB_FRIEND_DISASSEMBLE& reply);
    void OnClickClose();

    static void DeclareMethods(engine::MethodTable& m);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("cParent", &PopFriendSell::cParent)
            .Add("txt_num", &PopFriendSell::txt_num)
            .Add("grid_inventory_slots", &PopFriendSell::grid_inventory_slots)
            .Add("obj_inventory_slot", &PopFriendSell::obj_inventory_slot)
            .Add("snd_dissamble", &PopFriendSell::snd_dissamble, engine::Optional("plays only when set"))
            .Add("tr_btn_grade", &PopFriendSell::tr_btn_grade)
            .Add("cPopHighGrade", &PopFriendSell::cPopHighGrade);
    }

protected:
    void OnShow() override;

private:
    void Init();
    void RedrawAll();
};
