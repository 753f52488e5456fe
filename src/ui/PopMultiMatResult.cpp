/*
 * Sorts a list of goods strings into two money totals and a row of slots, and shows them as a
 * popup. Open resets the counters, lets AddType sum the gold and oracle entries, gives each
 * remaining entry the next slot and writes the labels last. OnShow starts the opening animation
 * and installs closeCallBack, the routine PopStack::Close runs for the top popup. Closing then
 * goes through the animation, or straight to PopStack::CloseAt when there is none.
 */
#include "ui/PopMultiMatResult.h"

#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "platform/Log.h"
#include "state/PersistData.h"
#include "state/TextSplit.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopAnimCtrl.h"

#include <algorithm>

void PopMultiMatResult::OnShow() {
    PopBase::OnShow();
    if (auto* opening = anim.Get()) opening->Open();
    // The callback may outlive the popup, so it holds a handle that tests false once the object is
    // gone, not a bare `this`.
    engine::Handle<PopMultiMatResult> self(this);
    closeCallBack = [self] {
        if (self) self->CloseCallBack();
    };
}

void PopMultiMatResult::CloseCallBack() {
    // With the field cleared, a second PopStack::Close during the closing animation goes straight
    // to CloseAt.
    closeCallBack = nullptr;
    if (auto* closing = anim.Get())
        closing->Close();
    else
        PopStack::CloseAt(*this);
}

void PopMultiMatResult::Open(const std::vector<std::string>& goods, int len) {
    // The children are collected on the first Open only; their order is the order in which entries
    // fill the slots.
    if (!Init) {
        if (engine::GameObject* contents = slotContents.Get())
            for (std::size_t i = 0; i < contents->ChildCount(); ++i)
                slots.emplace_back(contents->Child(i)->GetComponent<GenericItemSlot>());
        Init = true;
    }
    // A negative `len` counts as 0, and one beyond the list is cut down: 5 asked with 3 given logs
    // a warning and takes 3.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, len));
    if (wanted > goods.size())
        platform::Log::Warning("result popup: " + std::to_string(wanted) + " goods asked, " +
                               std::to_string(goods.size()) + " given");
    std::vector<std::string> working(goods.begin(), goods.begin() + static_cast<std::ptrdiff_t>(
                                                                        std::min(wanted, goods.size())));
    Owner().SetActive(true);
    // Has to come before the entries are read, because AddType adds to whatever the counters hold.
    ResetMoneyUI();
    types.clear();
    amounts.clear();
    // The predicate also does the summing: a money entry is added to its total and removed, and
    // the others keep their order. Gold 100, an item and gold 50 leave count_gold at 150 and only
    // the item in `working`.
    std::erase_if(working, [this](const std::string& entry) {
        const std::string kind = PersistData::GetGoodsType(entry);
        if (kind != "gold" && kind != "oracle") return false;
        const std::string value = PersistData::GetGoodsValue(entry);
        const auto amount = state::ParseInt64(value);
        if (!amount) platform::Log::Warning("result popup: " + kind + " amount \"" + value + "\" is not a number");
        // An amount that can't be parsed counts as 0, and its entry still gets no slot.
        AddType(kind, amount.value_or(0));
        return true;
    });
    for (auto& handle : slots)
        if (GenericItemSlot* slot = handle.Get()) {
            // All slots are emptied first, so a shorter list shows nothing left over from a longer
            // one.
            slot->Owner().SetActive(false);
            slot->ResetSlot();
        }
    if (working.size() > slots.size())
        platform::Log::Warning("result popup: " + std::to_string(working.size() - slots.size()) +
                               " goods left out (" + std::to_string(slots.size()) + " slots)");
    for (std::size_t i = 0; i < std::min(working.size(), slots.size()); ++i) {
        GenericItemSlot* slot = slots[i].Get();
        if (!slot) continue;
        slot->Owner().SetActive(true);
        // A slot that refuses its entry is hidden again, before the grid lays out the children
        // below.
        if (!slot->SetSlotByAddGoods(working[i])) slot->Owner().SetActive(false);
    }
    if (engine::GameObject* contents = slotContents.Get())
        if (auto* grid = contents->GetComponent<engine::Grid>()) grid->Reposition();
    ShowItems();
}

void PopMultiMatResult::AddType(const std::string& kind, std::int64_t amount) {
    if (kind == "gold") {
        count_gold += amount;
    } else if (kind == "oracle") {
        count_oracle += amount;
    } else if (auto it = std::find(types.begin(), types.end(), kind); it != types.end()) {
        // `types` and `amounts` are parallel: a kind and its sum share one index, so both must
        // grow and be cleared together.
        amounts[static_cast<std::size_t>(it - types.begin())] += amount;
    } else {
        types.push_back(kind);
        amounts.push_back(amount);
    }
}

void PopMultiMatResult::ResetMoneyUI() {
    count_gold = 0;
    count_oracle = 0;
    if (auto* label = lbl_gold.Get()) label->SetText("0");
    if (auto* label = lbl_oracle.Get()) label->SetText("0");
}

void PopMultiMatResult::ShowItems() {
    if (auto* label = lbl_gold.Get()) label->SetText(text::Format("{0:n0}", count_gold));
    if (auto* label = lbl_oracle.Get()) label->SetText(text::Format("{0:n0}", count_oracle));
}

void PopMultiMatResult::DeclareMethods(engine::MethodTable& m) {
    PopBase::DeclareMethods(m);
}
