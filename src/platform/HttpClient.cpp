/*
 * Carries HTTP exchanges over libcurl's multi interface from a loop that calls Poll. PostForm and
 * Get fill an HttpRequest and hand it to the current transport, made on first use; Poll then moves
 * bytes, and libcurl's callbacks append them to that same request. When a transfer ends, Finish
 * records the status or the failure and marks the request done, after which its handles are freed.
 * UrlEncode and UrlDecode serve form bodies, and NetworkReachability answers from the kernel's
 * interface list unless an answer is pinned.
 */
#include "platform/HttpClient.h"

#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <stdexcept>
#include <unordered_map>

namespace platform {

// Equality follows from the order: two names are the same key when neither sorts before the other.
// The casts to unsigned char are needed because tolower is undefined for negative char values,
// which bytes above 127 can be.
bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Numbers start at 1, so a `completion` of 0 means the request has not finished. The counter is a
// plain static shared by all requests, so completions must come from one thread.
void HttpRequest::Complete() {
    static std::uint64_t counter = 0;
    completion = ++counter;
    done = true;
}

// The transparent comparator lets the view be looked up without building a string. The returned
// pointer refers into `headers` and is void once that entry is erased or the map is cleared.
const std::string* HttpRequest::FindHeader(std::string_view name) const {
    auto it = headers.find(name);
    return it == headers.end() ? nullptr : &it->second;
}

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

/// libcurl's process-wide state: made before the first transport and, being made
/// before the client too, ended after every transport is gone.
void Global() {
    static CurlGlobal global;
}

// One multi handle drives every transfer, and each request has an easy handle, which is also its
// key in `transfers_`. An entry exists from Start until Poll has finished it.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport() {
        Global();
        multi_ = curl_multi_init();
        if (!multi_) throw std::runtime_error("curl_multi_init failed");
    }
    // Easy handles leave the multi handle before either is cleaned up, as libcurl requires.
    // Requests still in flight are dropped without Complete, so their `done` stays false.
    ~CurlTransport() override {
        for (auto& [easy, t] : transfers_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            curl_slist_free_all(t.headerList);
        }
        curl_multi_cleanup(multi_);
    }

    void Start(const HttpRequestPtr& request) override {
        CURL* easy = curl_easy_init();
        // libcurl keeps the address of this entry for its callbacks and error buffer.
        // unordered_map does not move its elements on a rehash, so later Starts leave the address
        // valid.
        Transfer& t = transfers_[easy];
        t.request = request;
        curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        // Restricts the URL schemes, as libcurl would otherwise accept others it was built with,
        // such as file or ftp.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals, which would act on the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Every request on a connection of its own, closed after its reply. On a reused
        // connection that ends before any reply byte libcurl posts the same body again on a
        // fresh one, unasked (no option turns that off): the server would apply the request
        // twice and the client would never see the transport failure. A new connection is
        // never retried, so each request goes out exactly once.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransport::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransport::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
        if (request->method == HttpRequest::Method::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // libcurl does not copy the posted bytes: `body` must stay unchanged until the
            // transfer ends. The Transfer's shared pointer keeps it alive even if the caller drops
            // the handle. The explicit size below lets the body hold zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request->body.size()));
            std::string type = "Content-Type: " + request->contentType;
            // curl_slist_append copies the text, so `type` may go out of scope, but the list
            // itself must outlive the transfer and is freed in Poll or the destructor.
            t.headerList = curl_slist_append(t.headerList, type.c_str());
            // No "Expect: 100-continue" round trip for larger bodies.
            t.headerList = curl_slist_append(t.headerList, "Expect:");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);
        }
        // Only registers the transfer; the request is completed by a later Poll, so the caller has
        // its handle before `done` can turn true.
        curl_multi_add_handle(multi_, easy);
    }

    void Poll() override {
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // The message belongs to libcurl and is void once its handle is removed, so the handle
            // is copied out and the result read before the removal below.
            CURL* easy = msg->easy_handle;
            auto it = transfers_.find(easy);
            if (it == transfers_.end()) continue;
            // Must run before the cleanup, since it reads the status from the easy handle and the
            // error text from the Transfer.
            Finish(it->second, easy, msg->data.result);
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            curl_slist_free_all(it->second.headerList);
            transfers_.erase(it);
        }
    }

    // Sleeps for the whole time-out when there is nothing to watch. It completes nothing itself; a
    // Poll has to follow.
    void Wait(int timeoutMs) override { curl_multi_poll(multi_, nullptr, 0, timeoutMs, nullptr); }

    [[nodiscard]] std::size_t Pending() const override { return transfers_.size(); }

private:
    // What one transfer needs until it ends. Holding the request here lets a caller ignore the
    // returned handle without ending the exchange.
    struct Transfer {
        HttpRequestPtr request;
        curl_slist* headerList = nullptr;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    static void Finish(Transfer& t, CURL* easy, CURLcode result) {
        HttpRequest& r = *t.request;
        if (result != CURLE_OK) {
            r.error = true;
            // The buffer holds the detailed message when libcurl wrote one; otherwise the general
            // text for the result code is used.
            r.errorText = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result);
        } else {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
        }
        // Comes last, so a request seen as done already has its status or error in place.
        r.Complete();
    }

    // libcurl may call this many times for one body, with pieces of any size that are not
    // zero-terminated. Returning anything but the full byte count would abort the transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        t->request->text.append(data, size * count);
        t->request->receivedBytes += size * count;
        return size * count;
    }

    // Receives one header line per call, status line included, with its line ending still on,
    // hence the trim. The blank line that closes a block has neither prefix nor colon and is
    // ignored.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::string_view line = platform::TrimSpace({data, size * count});
        if (line.starts_with("HTTP/")) {
            // A new status line starts a new header block (after an interim reply).
            t->request->headers.clear();
            t->request->headers["STATUS"] = std::string(line);
            t->request->announcedBytes = 0;
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            const std::string name(platform::TrimSpace(line.substr(0, colon)));
            const std::string value(platform::TrimSpace(line.substr(colon + 1)));
            // Equal results mean the names match regardless of case: both comparisons are then
            // false, while for different names exactly one is true.
            if (HeaderNameLess{}(name, "Content-Length") == HeaderNameLess{}("Content-Length", name)) {
                std::uint64_t n = 0;
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
                // The whole value must be a number that fits: "120" sets 120, while "120x" or an
                // overflowing figure leaves the count as it was.
                if (ec == std::errc() && end == value.data() + value.size()) t->request->announcedBytes = n;
            }
            // A repeated header keeps only its last value.
            t->request->headers[name] = value;
        }
        return size * count;
    }

    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, Transfer> transfers_;
};

// An empty optional means nothing is pinned; a pinned false is still an answer.
std::optional<bool>& PinnedReachability() {
    static std::optional<bool> pinned;
    return pinned;
}

} // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport() {
    return std::make_unique<CurlTransport>();
}

HttpClient& HttpClient::Instance() {
    Global();
    static HttpClient client;
    return client;
}

// The old transport is destroyed here, and requests in flight on it never complete. A null pointer
// makes the next call to Transport build the libcurl one.
void HttpClient::SetTransport(std::unique_ptr<HttpTransport> transport) {
    transport_ = std::move(transport);
}

HttpTransport& HttpClient::Transport() {
    if (!transport_) transport_ = MakeCurlTransport();
    return *transport_;
}

HttpRequestPtr HttpClient::Start(HttpRequestPtr request) {
    Transport().Start(request);
    return request;
}

HttpRequestPtr HttpClient::PostForm(std::string url, std::string formBody) {
    auto r = std::make_shared<HttpRequest>();
    r->method = HttpRequest::Method::Post;
    r->url = std::move(url);
    r->contentType = "application/x-www-form-urlencoded";
    r->body = std::move(formBody);
    return Start(std::move(r));
}

HttpRequestPtr HttpClient::Get(std::string url) {
    auto r = std::make_shared<HttpRequest>();
    r->url = std::move(url);
    return Start(std::move(r));
}

void HttpClient::Poll() {
    Transport().Poll();
}
void HttpClient::Wait(int timeoutMs) {
    Transport().Wait(timeoutMs);
}
// Asks the pointer directly instead of Transport, so counting does not create a transport.
std::size_t HttpClient::Pending() const {
    return transport_ ? transport_->Pending() : 0;
}

// Works byte by byte, so UTF-8 text gets one escape per byte: "é" is C3 A9 and becomes "%C3%A9". A
// space becomes "%20", not "+".
std::string HttpClient::UrlEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3 / 2);
    // Unsigned, so that `c >> 4` stays within 0 to 15 as an index into kHex.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string HttpClient::UrlDecode(std::string_view value) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < value.size() && hex(value[i + 1]) >= 0 && hex(value[i + 2]) >= 0) {
            // For "%2B" this is 2 * 16 + 11 = 43, the character "+". The two digits are skipped
            // here and the loop steps past the last one.
            out += static_cast<char>(hex(value[i + 1]) * 16 + hex(value[i + 2]));
            i += 2;
        } else {
            // A "%" without two hex digits after it is kept as it stands, so "5%" and "%zz" come
            // out unchanged.
            out += c;
        }
    }
    return out;
}

bool NetworkReachability::IsReachable() {
    // Checked before the cached answer, so an Override takes effect at once.
    if (auto pinned = PinnedReachability()) return *pinned;
    // Asking the kernel costs tens of microseconds: the answer is kept for a second.
    using Clock = std::chrono::steady_clock;
    static Clock::time_point askedAt;
    static bool cached = true;
    // Needed beside `askedAt`, whose initial value could lie within a second of a steady clock
    // that has just started.
    static bool asked = false;
    const auto now = Clock::now();
    if (asked && now - askedAt < std::chrono::seconds(1)) return cached;
    asked = true;
    askedAt = now;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true; // cannot tell: let the request try
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    }
    freeifaddrs(list);
    cached = up;
    return up;
}

void NetworkReachability::Override(std::optional<bool> reachable) {
    PinnedReachability() = reachable;
}

} // namespace platform
