/*
 * Collects body members in insertion order, then enciphers and posts them as one form field.
 */
#include "net/VHSendCommand.h"

#include "net/NetServices.h"
#include "net/VHSendManager.h"
#include "platform/JsonText.h"
#include "wire/Wire.h"

VHSendCommand::VHSendCommand() : m_dicJsonCollection(std::make_unique<WireJson>(WireJson::object())) {}

VHSendCommand::~VHSendCommand() = default;

void VHSendCommand::AddField(std::string_view key, const char* text) {
    AddJson(key, std::string(text));
}

void VHSendCommand::AddJson(std::string_view key, WireJson value) {
    if (m_dicJsonCollection->contains(key)) {
        // The first value stays in the body, and only the first repeated key is recorded.
        if (m_duplicateKey.empty()) m_duplicateKey = std::string(key);
        return;
    }
    (*m_dicJsonCollection)[std::string(key)] = std::move(value);
}

std::string VHSendCommand::BodyText() const {
    // Invalid UTF-8 in a text is replaced rather than thrown on: a body always writes.
    return platform::DumpJson(*m_dicJsonCollection, -1, platform::JsonBadUtf8::Replace);
}

void VHSendCommand::SetProtocol(std::string_view strProtocol) {
    m_strPath = std::string(strProtocol);
    // The base address is read now, so a later change of server does not alter this command.
    m_strSendUrl = net::ServerUrl() + m_strPath;
}

void VHSendCommand::MakeSendWWW(bool blockTouch) {
    if (m_strSendUrl.empty()) net::DebugLog("eee");
    // URL encoding comes last, so reserved characters in the enciphered text cannot break the
    // form.
    m_wwwfrom = "vhsm=" + platform::HttpClient::UrlEncode(net::Encipher(BodyText()));
    m_www = platform::HttpClient::Instance().PostForm(m_strSendUrl, m_wwwfrom);
    m_bBlockTouch = blockTouch;
    // The command must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr.
    VHSendManager::Instance().AddWWWProcessList(shared_from_this());
}
