#pragma once
// An HTTP transport for replies no server sends (a reply without a status line):
// each request completes at the next poll with the answer the test scripted for
// its address, or stays pending when none was scripted.

#include "platform/HttpClient.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class ScriptedTransport final : public platform::HttpTransport {
public:
    using Answer = std::function<void(platform::HttpRequest&)>;

    /// Answers every request whose address ends with `suffix`.
    void Script(std::string suffix, Answer answer) { answers_[std::move(suffix)] = std::move(answer); }

    void Start(const platform::HttpRequestPtr& request) override {
        started.push_back(request);
        pending_.push_back(request);
    }
    void Poll() override {
        std::vector<platform::HttpRequestPtr> still;
        for (auto& r : pending_) {
            const Answer* answer = nullptr;
            for (const auto& [suffix, a] : answers_)
                if (r->url.ends_with(suffix)) answer = &a;
            if (!answer) {
                still.push_back(r);
                continue;
            }
            (*answer)(*r);
            r->Complete();
        }
        pending_ = std::move(still);
    }
    void Wait(int) override {}
    [[nodiscard]] std::size_t Pending() const override { return pending_.size(); }

    std::vector<platform::HttpRequestPtr> started;

private:
    std::map<std::string, Answer> answers_;
    std::vector<platform::HttpRequestPtr> pending_;
};
