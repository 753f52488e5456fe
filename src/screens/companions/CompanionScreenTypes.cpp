/*
 * Makes the companion screens' component classes known to the template system under a once-only
 * guard. The single function lists the classes, and the includes above it bring in their
 * definitions. Twelve of these classes are also listed by RegisterCompanionTypes, which has no
 * such guard and does not share this one.
 */
#include "screens/companions/CompanionScreenTypes.h"

#include "engine/render/Camera.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/Layout.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/FriendItem.h"
#include "screens/companions/FriendDetailedStatView.h"
#include "screens/companions/FriendSkillSlot.h"
#include "screens/companions/PopQuestClear.h"
#include "screens/companions/PopQuestFirendTypeSlot.h"
#include "screens/companions/PopQuestFriendChoice.h"
#include "screens/companions/PopQuestSlot.h"
#include "screens/companions/QuestFriendChoiceSlot.h"
#include "screens/companions/SlotFriendSkillDesc.h"
#include "screens/companions/FriendSellSlots.h"
#include "screens/companions/PopFriendInfo.h"
#include "screens/companions/PopFriendInfoDetail.h"
#include "screens/companions/PopFriendRankUp.h"
#include "screens/companions/PopFriendSell.h"
#include "screens/companions/PopRebirthFriend.h"
#include "screens/companions/PopReforgeFriend.h"
#include "screens/companions/RebirthSlots.h"
#include "screens/companions/ReforgeFriendView.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopExtentInven.h"
#include "ui/PopConfirmFunc.h"
#include "ui/PopExtentInven.h"
#include "ui/PopHighGrade.h"
#include "ui/UIReuseGrid.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/companions/FriendTabSlots.h"
#include "screens/companions/FriendToolTip.h"
#include "screens/companions/PopClickFriend.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/ViewFriendIcon.h"
#include "screens/equipment/EquipIcon.h"

// May be called from several places: the first call does the work and later ones return without
// registering again.
void RegisterCompanionScreenTypes() {
    // A function-local static is initialised once, and the language makes other threads wait until
    // that is done. If a registration throws, the static stays uninitialised and the next call
    // runs the list again from the top. Nothing called from inside the lambda may call this
    // function, since re-entering the initialisation is undefined.
    static const bool once = [] {
        using engine::TemplateTypes;
        // A component class that templates should find through this function needs its own line
        // here and its header above.
        TemplateTypes::Register<PopFriend>();
        TemplateTypes::Register<FriendIcon>();
        TemplateTypes::Register<ViewFriendIcon>();
        TemplateTypes::Register<FriendToolTip>();
        TemplateTypes::Register<PopClickFriend>();
        TemplateTypes::Register<FriendItem>();
        TemplateTypes::Register<FriendInvenTabSlot>();
        TemplateTypes::Register<FriendGradeTabSlot>();
        TemplateTypes::Register<FriendPartySlot>();
        TemplateTypes::Register<PopQuestSlot>();
        TemplateTypes::Register<PopQuestFirendTypeSlot>();
        TemplateTypes::Register<PopQuestFriendChoice>();
        TemplateTypes::Register<QuestFriendChoiceSlot>();
        TemplateTypes::Register<PopQuestClear>();
        TemplateTypes::Register<FriendDetailedStatView>();
        TemplateTypes::Register<FriendSkillSlot>();
        TemplateTypes::Register<SlotFriendSkillDesc>();
        TemplateTypes::Register<PopFriendInfo>();
        TemplateTypes::Register<PopFriendSell>();
        TemplateTypes::Register<FriendSellSlot>();
        TemplateTypes::Register<FriendSellGradeTabSlot>();
        TemplateTypes::Register<PopFriendRankUp>();
        TemplateTypes::Register<PopFriendRankUpResult>();
        TemplateTypes::Register<PopRebirthFriend>();
        TemplateTypes::Register<RebirthFriendSlot>();
        TemplateTypes::Register<RebirthMatSlot>();
        TemplateTypes::Register<PopReforgeFriend>();
        TemplateTypes::Register<PopFriendInfoDetail>();
        // The value itself means nothing; it gives the static something to hold, and computing it
        // is what runs the list.
        return true;
    }();
    (void)once;
}
