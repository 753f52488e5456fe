// The reply table's entries of the requests of net/GuildRequests.h.
#include "net/ReplyTables.h"

#include "net/GuildRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterGuildReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Guild);
}
