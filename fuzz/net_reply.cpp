// Feeds arbitrary bytes through what a reply meets in the client: as a reply body
// (trim, Base64, decipher) and, since a cipher text rarely deciphers by chance,
// also as the deciphered JSON itself: envelope reading and dispatch by PID.
#include "net/NetServices.h"
#include "net/VHBaseProtocol.h"
#include "net/VHRecvManager.h"
#include "net/VHSendManager.h"
#include "platform/HttpClient.h"
#include "wire/Wire.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

/// The requests a reply sends on (the next link of the login chain, a client log)
/// go nowhere: nothing leaves the process, and no frame loop would ever finish them.
class NoNetwork : public platform::HttpTransport {
public:
    void Start(const platform::HttpRequestPtr&) override {}
    void Poll() override {}
    void Wait(int) override {}
    [[nodiscard]] std::size_t Pending() const override { return 0; }
};

void ReadReply(const std::string& json) {
    WireJson parsed;
    try {
        parsed = WireJson::parse(json);
    } catch (const std::exception&) {
        return;
    }
    try {
        auto envelope = wire::Read<VHBaseProtocol>(parsed);
        if (envelope.RCODE == 0) {
            // Every registered reply type reads the same JSON as its envelope.
            for (int pid : {1016, 1206, envelope.PID})
                VHRecvManager::Instance().RecvDataProcess(pid, parsed);
        }
    } catch (const wire::ReadError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool offline = [] {
        platform::HttpClient::Instance().SetTransport(std::make_unique<NoNetwork>());
        return true;
    }();
    (void)offline;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string plain = net::Decipher(input);
    if (!plain.empty()) ReadReply(plain);
    ReadReply(input);
    VHSendManager::ResetInstance(); // drops the exchanges the replies started, keeping memory flat
    return 0;
}
