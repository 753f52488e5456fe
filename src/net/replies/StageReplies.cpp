// The reply table's entries of the requests of net/StageRequests.h.
#include "net/ReplyTables.h"

#include "net/StageRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterStageReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Stage);
}
