#include "net/HttpHelper.h"

#include "platform/DeploymentSettings.h"
#include "platform/JsonText.h"

#include <utility>

std::string JsonParser::Write(const WireJson& value) {
    return platform::DumpJson(value);
}

std::string JsonParser::Write(const Map& map) {
    return platform::DumpJson(ToJson(map));
}

std::string JsonParser::WritePretty(const WireJson& value) {
    return platform::DumpJson(value, 4);
}

std::string JsonParser::WritePretty(const Map& map) {
    return platform::DumpJson(ToJson(map), 4);
}

JsonParser::Map JsonParser::Read(std::string_view text) {
    Map out;
    const auto json = Read2Object(text);
    if (json.is_object())
        for (const auto& [key, value] : json.items())
            out.emplace(key, value);
    return out;
}

WireJson JsonParser::Read2Object(std::string_view text) {
    auto json = platform::ParseOrderedJson(text, /*allowExceptions=*/false);
    return json.is_discarded() ? WireJson() : json;
}

WireJson JsonParser::ToJson(const Map& map) {
    WireJson out = WireJson::object();
    for (const auto& [key, value] : map)
        out[key] = value;
    return out;
}

void HttpHelper::OnCreate() {
    url = platform::DeploymentSettings::Instance().Find("http_helper_url").value_or("");
}

void HttpHelper::GET(const std::string& requestUrl) {
    StartRoutine(WaitForRequest(platform::HttpClient::Instance().Get(requestUrl)));
}

void HttpHelper::POST(const std::string& requestUrl, const JsonParser::Map& JsonData) {
    POST(requestUrl, JsonParser::Write(JsonData));
}

void HttpHelper::POST(const std::string& requestUrl, const std::string& JsonData) {
    auto request = std::make_shared<platform::HttpRequest>();
    request->method = platform::HttpRequest::Method::Post;
    request->url = requestUrl;
    request->contentType = "application/json";
    request->body = JsonData;
    platform::HttpClient::Instance().Transport().Start(request);
    StartRoutine(WaitForRequest(std::move(request)));
}

engine::Routine HttpHelper::WaitForRequest(platform::HttpRequestPtr request) {
    // The game's sender polls the client only while it is in use; poll here as well.
    // The wait is a named object: GCC 12 destroys the temporaries of a co_await
    // expression twice, and the condition's copy of the request with them, which
    // freed the request before its listeners read it.
    engine::WaitUntil finished([request] {
        if (!request->done) platform::HttpClient::Instance().Poll();
        return request->done;
    });
    co_await finished;
    OnHttpRequest.Emit(request);
}
