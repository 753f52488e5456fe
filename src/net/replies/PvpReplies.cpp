// The reply table's entries of the requests of net/PvpRequests.h.
#include "net/ReplyTables.h"

#include "net/PvpRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterPvpReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Pvp);
}
