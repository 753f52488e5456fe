#pragma once
// The companion breakdown popup: a skill tab and an info tab over one companion. Only
// what its openers need so far: the tab and the companion with its two flags.

#include "engine/template/FieldDecl.h"
#include "ui/PopSubBase.h"

#include <memory>

class FriendData;

class PopFriendInfoDetail : public PopSubBase {
public:
    enum class E_Step { SKILL = 0, INFO = 1 };

    E_Step eStep = E_Step::SKILL;
    std::shared_ptr<FriendData> friendData;
    bool bApplySkillIconLock = false;
    bool bApplyOtherFriendStat = false;

    void SetData(std::shared_ptr<FriendData> unit, bool skillIconLock, bool otherFriendStat) {
        friendData = std::move(unit);
        bApplySkillIconLock = skillIconLock;
        bApplyOtherFriendStat = otherFriendStat;
    }

    template <class T>
    static void Fields(engine::FieldTable<T>&) {}
};
