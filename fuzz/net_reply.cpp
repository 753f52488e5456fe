// Feeds arbitrary bytes through what a reply meets in the client: as a reply body
// (trim, Base64, decipher) and, since a cipher text rarely deciphers by chance,
// also as the deciphered JSON itself: envelope reading and dispatch by PID.
#include "net/NetServices.h"
#include "net/VHBaseProtocol.h"
#include "net/VHRecvManager.h"
#include "wire/Wire.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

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
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string plain = net::Decipher(input);
    if (!plain.empty()) ReadReply(plain);
    ReadReply(input);
    return 0;
}
