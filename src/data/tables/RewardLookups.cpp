// Box sprite and grade of the reward boxes.

#include "data/GameData.h"
#include "data/RewardTables.h"

// An unknown reward id gives an empty name.
std::string GameData::GetSpriteNameOfBoxInRewardList(std::string_view reward_id) const {
    const RewardDB* row = rewardDBList.Find(reward_id);
    return row != nullptr ? row->box_icon : std::string();
}

// An unknown id gives 0, the same as a box whose grade is 0.
std::int32_t GameData::GetGradeOfBox(std::string_view reward_id) const {
    const RewardDB* row = rewardDBList.Find(reward_id);
    return row != nullptr ? row->box_grade : 0;
}
