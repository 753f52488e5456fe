#include "net/VHSendCommand.h"

void VHSendCommand::AddJson(std::string_view key, WireJson value) {
    if (m_dicJsonCollection.contains(key)) {
        if (m_duplicateKey.empty()) m_duplicateKey = std::string(key);
        return;
    }
    m_dicJsonCollection[std::string(key)] = std::move(value);
}

std::string VHSendCommand::BodyText() const {
    // Invalid UTF-8 in a text is replaced rather than thrown on: a body always writes.
    return m_dicJsonCollection.dump(-1, ' ', false, WireJson::error_handler_t::replace);
}
