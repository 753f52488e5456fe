/*
 * Fills one message row by left-aligning its label and setting the text PersistData returns;
 * without a label nothing happens.
 */
#include "ui/ServerMessageSlot.h"

#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"

void ServerMessageSlot::InitMessageSlot(const T_WEB_SERVER_MESSAGE& message) {
    engine::Label* label = labelMessage.Get();
    if (!label) return;
    label->alignment = engine::Alignment::Left;
    label->text = GX::pd->GetServerMessage(message);
}
