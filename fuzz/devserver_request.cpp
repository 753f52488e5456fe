// Feeds arbitrary requests to the local server's request decoding. The input is a
// path, a newline, then a body, taken both as the form the client posts (field
// "vhsm": Base64 of the cipher text) and, since a cipher text rarely deciphers by
// chance, as the deciphered JSON itself: key order, session and the play areas'
// account changes. "$session" in a body stands for the live session, so seeds get
// past the session check. Every request gets a reply; anything else is a fault.
#include "DevServer.h"

#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The play areas add to the account with every accepted request: a fresh server
    // now and then keeps the memory of a long run flat.
    static std::unique_ptr<devserver::DevServer> server;
    static unsigned runs = 0;
    if (!server || ++runs % 512 == 0) {
        server = std::make_unique<devserver::DevServer>(devserver::Options{});
        server->IssueSession();
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string path(input.substr(0, cut));
    std::string body(cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1));
    for (std::size_t at; (at = body.find("$session")) != std::string::npos;)
        body.replace(at, 8, server->Session());

    httplib::Params form;
    httplib::detail::parse_query_text(body, form);
    const auto field = form.find("vhsm");
    (void)server->Handle(path, field == form.end() ? std::string() : field->second);
    (void)server->Handle(path, server->Encipher(body));
    return 0;
}
