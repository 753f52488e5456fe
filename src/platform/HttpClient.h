#pragma once
// HTTP client polled from the frame loop: libcurl's multi interface, no threads.
// A request is started with Post or Get and completes during a later Poll; its
// result stays readable on the returned handle. HTTP/1.1 only, http and https.
//
// A completed exchange exposes the reply's status line as the header "STATUS"
// ("HTTP/1.1 200 OK"), beside the reply's own headers. A status other than 200
// is a completed reply with that status; only a transport failure (no
// connection, reset, time-out, malformed reply) sets `error`.
//
// Each request goes out exactly once, on a connection of its own: a connection that
// ends before the reply is that request's transport failure, never a silent resend.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Case-insensitive header name order, so "Status" and "STATUS" find one entry.
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};
using HttpHeaders = std::map<std::string, std::string, HeaderNameLess>;

/// One exchange: filled by the transport, read by the caller once `done`.
struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string contentType; ///< POST only
    std::string body;        ///< the posted body (POST only)

    bool done = false;
    bool error = false;           ///< transport failure (no reply to read)
    std::string errorText;        ///< the transport's description of the failure
    long status = 0;              ///< numeric status of the reply, 0 when none
    HttpHeaders headers;          ///< reply headers, "STATUS" holding the status line
    std::string text;             ///< reply body
    std::uint64_t receivedBytes = 0;  ///< body bytes received so far
    std::uint64_t announcedBytes = 0; ///< the reply's Content-Length, 0 when it gave none
    std::uint64_t completion = 0; ///< order of completion among all requests

    /// Marks the request done and stamps its completion order (transports call it).
    void Complete();

    [[nodiscard]] const std::string* FindHeader(std::string_view name) const;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

/// What carries requests. The default is libcurl; tests substitute their own to
/// produce replies no server sends (a reply without a status line, ...).
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    /// Takes a request over; it completes (done = true) during a later Poll.
    virtual void Start(const HttpRequestPtr& request) = 0;
    /// Advances the transfers without blocking and completes finished ones.
    virtual void Poll() = 0;
    /// Blocks up to `timeoutMs` for socket activity (benchmarks and tools only).
    virtual void Wait(int timeoutMs) = 0;
    [[nodiscard]] virtual std::size_t Pending() const = 0;
};

[[nodiscard]] std::unique_ptr<HttpTransport> MakeCurlTransport();

class HttpClient {
public:
    /// The process-wide client.
    static HttpClient& Instance();

    /// Replaces the transport (tests); `nullptr` restores libcurl.
    void SetTransport(std::unique_ptr<HttpTransport> transport);
    [[nodiscard]] HttpTransport& Transport();

    /// Starts a form POST of an already URL-encoded body.
    HttpRequestPtr PostForm(std::string url, std::string formBody);
    /// Starts a plain GET.
    HttpRequestPtr Get(std::string url);

    /// Once per frame: advances every transfer and completes the finished ones.
    void Poll();
    void Wait(int timeoutMs);
    [[nodiscard]] std::size_t Pending() const;

    /// Percent-encoding of a form value (RFC 3986 unreserved characters kept).
    [[nodiscard]] static std::string UrlEncode(std::string_view value);
    /// Reverse of UrlEncode; "+" reads as a space, as in a form body.
    [[nodiscard]] static std::string UrlDecode(std::string_view value);

private:
    HttpRequestPtr Start(HttpRequestPtr request);
    std::unique_ptr<HttpTransport> transport_;
};

/// Whether the device has any network at all, asked before each request.
/// The default reports a network when an interface is up; tests pin the answer.
class NetworkReachability {
public:
    [[nodiscard]] static bool IsReachable();
    /// Pins the answer (tests); `std::nullopt` returns to the real query.
    static void Override(std::optional<bool> reachable);
};

} // namespace platform
