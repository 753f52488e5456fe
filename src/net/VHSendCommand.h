#pragma once
// One outgoing request: the full address, the key/value body written as compact
// JSON in the order the members were added, and, once posted, the HTTP request
// in flight. The body value kinds follow the member's C++ type:
//   std::string / const char*       a JSON string (std::optional<std::string>: or null)
//   int, std::int64_t               a JSON number
//   float                           a JSON number written from the 32-bit value
//   wire::DecimalText<int|int64_t>  a JSON string of decimal digits
//   std::vector<std::int64_t>       a JSON array of numbers
//   std::vector<Record>             a JSON array of objects in declared field order

#include "wire/WireRecord.h"
#include "platform/HttpClient.h"

#include <memory>
#include <string>
#include <string_view>

class VHSendCommand : public std::enable_shared_from_this<VHSendCommand> {
public:
    VHSendCommand();
    ~VHSendCommand();

    /// Address = the current base address followed by the request path.
    void SetProtocol(std::string_view strProtocol);
    void SetUrl(std::string strURL) { m_strSendUrl = std::move(strURL); }
    [[nodiscard]] const std::string& GetUrl() const { return m_strSendUrl; }
    /// The request path ("VHItem/LockItem"), which names the request in log lines.
    void SetPath(std::string_view path) { m_strPath = std::string(path); }
    [[nodiscard]] const std::string& GetPath() const { return m_strPath; }
    /// A player waits on this exchange: a failed reply ends in the error popup.
    void SetWaited(bool waited) { m_bWaited = waited; }
    [[nodiscard]] bool IsWaited() const { return m_bWaited; }

    /// Adds one body member. A key added twice is a programming error: the
    /// command is marked broken (`DuplicateKey`) and the sender refuses to post it.
    /// (The templates are defined in net/VHSendRequest.h, with the JSON writer.)
    template <class V>
    void AddField(std::string_view key, const V& obj);
    void AddField(std::string_view key, const char* text);

    /// Adds every member of a body record in declared order.
    template <wire::Record Body>
    void AddFields(const Body& body);

    [[nodiscard]] const WireJson& dicJsonCollection() const { return *m_dicJsonCollection; }
    /// The compact JSON text of the body (members in insertion order).
    [[nodiscard]] std::string BodyText() const;
    /// The first key added twice, empty when the body is sound.
    [[nodiscard]] const std::string& DuplicateKey() const { return m_duplicateKey; }

    /// Writes, enciphers and posts the body as the form field "vhsm", keeps the
    /// overlay flag and lists the command with the request sender.
    void MakeSendWWW(bool blockTouch);

    [[nodiscard]] const platform::HttpRequestPtr& www() const { return m_www; }
    [[nodiscard]] const std::string& wwwfrom() const { return m_wwwfrom; }
    [[nodiscard]] bool bBlockTouch() const { return m_bBlockTouch; }

private:
    void AddJson(std::string_view key, WireJson value);

    std::string m_strSendUrl;
    std::string m_strPath;
    bool m_bWaited = false;
    std::unique_ptr<WireJson> m_dicJsonCollection; ///< an object; held apart so this header needs no JSON library
    std::string m_duplicateKey;
    std::string m_wwwfrom;
    platform::HttpRequestPtr m_www;
    bool m_bBlockTouch = false;
};

using VHSendCommandPtr = std::shared_ptr<VHSendCommand>;
