#pragma once
// The sentences of the server's refusals. A refusal's reply carries the reason in English
// in "error_message_en" (for logs and tests) and a Korean sentence in "error_message_kr",
// which the client shows the player.

#include <string_view>

namespace devserver {

/// What a refusal answers.
enum class RefusalKind {
    Violation,     ///< the request breaks the protocol (keys, session, value kinds)
    UnknownPath,   ///< no route answers the path
    ServerFailure, ///< a handler failed
    Rule,          ///< an area of the account refused what the request asks
};

/// The Korean sentence of a refusal: for a rule, the sentence of its reason when one is
/// written for it, else the general one of its kind.
[[nodiscard]] std::string_view RefusalSentence(RefusalKind kind, std::string_view reason = {});

} // namespace devserver
