// The reply table's entries of the requests of net/AvatarRequests.h.
#include "net/ReplyTables.h"

#include "net/AvatarRequests.h"
#include "net/RequestLists.h"
#include "net/VHReplyTable.h"

void RegisterAvatarReplies(VHRecvManager& recv) {
    recv.RegisterAll(VHRequests::Avatar);
}
