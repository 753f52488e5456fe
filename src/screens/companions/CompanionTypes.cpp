/*
 * Registers the item, tab, party, quest, stat and skill components of the companion screens with
 * the template system. It covers a subset of the classes in RegisterCompanionScreenTypes, leaving
 * out FriendIcon and the PopFriend family among others.
 */
#include "screens/companions/CompanionTypes.h"

#include "engine/template/TemplateFields.h"
#include "screens/companions/FriendDetailedStatView.h"
#include "screens/companions/FriendIcon.h"
#include "screens/companions/FriendItem.h"
#include "screens/companions/FriendPartySlot.h"
#include "screens/companions/FriendSkillSlot.h"
#include "screens/companions/FriendTabSlots.h"
#include "screens/companions/PopFriend.h"
#include "screens/companions/PopQuestClear.h"
#include "screens/companions/PopQuestFirendTypeSlot.h"
#include "screens/companions/PopQuestFriendChoice.h"
#include "screens/companions/PopQuestSlot.h"
#include "screens/companions/QuestFriendChoiceSlot.h"
#include "screens/companions/SlotFriendSkillDesc.h"
#include "ui/GenericItemSlot.h"
#include "ui/UIReuseGrid.h"

namespace companions {

// Keeps no record of earlier calls, so each call runs every registration again; the once-only
// guard in RegisterCompanionScreenTypes does not cover it.
void RegisterCompanionTypes() {
    using engine::TemplateTypes;
    // Register takes the class only as a template argument, so each class needs its own line.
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
}

} // namespace companions
