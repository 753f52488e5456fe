// The reply table's entries of the requests of net/RelicRequests.h.
#include "net/ReplyTables.h"

#include "net/RelicRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterRelicReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Relic);
}
