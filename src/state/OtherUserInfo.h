#pragma once
// Another player's account as the PVP match and the PVP screens use it. So far it
// holds the player's PVP standing; the stored loadouts join it with the other-user reply.

#include "state/PvpRecords.h"

#include <memory>

class OtherUserInfo {
public:
    std::shared_ptr<PvpUserRankingInfo> user_ranking_info;
};
