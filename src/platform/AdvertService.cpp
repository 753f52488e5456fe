/*
 * Simulates two advert services and a share sheet: outcomes come from preset fields, and the calls
 * made are recorded in others. Each result is wrapped in a closure and posted to the result queue
 * when one is attached, or else run before the call returns.
 */
#include "platform/AdvertService.h"

#include "platform/PhoneServices.h"

namespace platform {

void AdvertService::Show(const std::string& placement, Callback onEnd) {
    ++shown;
    shownPlacement = placement;
    // With nothing loaded even a preset NeverReports turns into Failed, so the callback still
    // hears an end.
    const Outcome end = loaded ? outcome : Outcome::Failed;
    if (end == Outcome::NeverReports || !onEnd) return;
    auto deliver = [onEnd = std::move(onEnd), end] { onEnd(end); };
    if (results_)
        results_->Post(std::move(deliver));
    else
        deliver();
}

} // namespace platform

#include "platform/PhoneViews.h"

#include <stdexcept>

namespace platform {

void VideoAdService::Initialize(const std::string& id, const std::vector<std::string>& list) {
    initialized = true;
    appId = id;
    placements = list;
    if (!onInitialized) return;
    auto deliver = [this] {
        // Tested again because the handler may have been cleared while the closure waited in the
        // queue.
        if (onInitialized) onInitialized();
    };
    if (results_)
        results_->Post(deliver);
    else
        deliver();
}

bool VideoAdService::IsAdvertAvailable(const std::string& placement) const {
    const_cast<VideoAdService*>(this)->askedPlacements.push_back(placement);
    return available;
}

void VideoAdService::Play(const std::string& placement) {
    played.push_back(placement);
    if (neverReports) return;
    // The completion flag is copied now, so changing it before delivery does not alter this
    // advert's end.
    auto deliver = [this, placement, completed = completes] {
        if (onStarted) onStarted(placement);
        if (onFinished) onFinished(placement, false, completed);
    };
    if (results_)
        results_->Post(deliver);
    else
        deliver();
}

void ShareSheet::Open(const std::string& file, const std::string& text) {
    if (fails) throw std::runtime_error("share sheet unavailable");
    opened.push_back({file, text});
}

} // namespace platform
