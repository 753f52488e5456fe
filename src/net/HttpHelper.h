#pragma once
// Plain JSON over HTTP, apart from the game's enciphered exchange: a component that
// starts a GET or a raw POST, waits for it in a routine and hands the finished
// request to its listeners; and the JSON helpers it writes and reads with.

#include "engine/Component.h"
#include "engine/Signal.h"
#include "wire/Wire.h"
#include "platform/HttpClient.h"

#include <map>
#include <string>
#include <string_view>

/// Static JSON operations over the platform's JSON reader and writer.
class JsonParser {
public:
    using Map = std::map<std::string, WireJson>;

    [[nodiscard]] static std::string Write(const WireJson& value);
    [[nodiscard]] static std::string Write(const Map& map);
    [[nodiscard]] static std::string WritePretty(const WireJson& value);
    [[nodiscard]] static std::string WritePretty(const Map& map);
    /// The members of a JSON object; empty when the text is not one.
    [[nodiscard]] static Map Read(std::string_view text);
    /// Any JSON value (map, array, text or number); null when the text is not JSON.
    [[nodiscard]] static WireJson Read2Object(std::string_view text);
    /// A record filled by member name; std::nullopt when the text does not read.
    template <wire::Record T>
    [[nodiscard]] static std::optional<T> Read(std::string_view text) {
        return wire::Parse<T>(text);
    }

private:
    [[nodiscard]] static WireJson ToJson(const Map& map);
};

class HttpHelper : public engine::Component {
public:
    /// The base address of the development service (setting "http_helper_url").
    std::string url;
    /// Gets every finished request; listeners may connect and disconnect while it emits.
    engine::Signal<const platform::HttpRequestPtr&> OnHttpRequest;

    void OnCreate() override;

    void GET(const std::string& requestUrl);
    void POST(const std::string& requestUrl, const JsonParser::Map& JsonData);
    /// Posts the text's bytes as the raw request body (no form, no cipher).
    void POST(const std::string& requestUrl, const std::string& JsonData);

private:
    engine::Routine WaitForRequest(platform::HttpRequestPtr request);
};
