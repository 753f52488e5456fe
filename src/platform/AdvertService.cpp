#include "platform/AdvertService.h"

#include "platform/PhoneServices.h"

namespace platform {

void AdvertService::Show(Callback onEnd) {
    ++shown;
    const Outcome end = loaded ? outcome : Outcome::Failed;
    if (end == Outcome::NeverReports || !onEnd) return;
    auto deliver = [onEnd = std::move(onEnd), end] { onEnd(end); };
    if (results_)
        results_->Post(std::move(deliver));
    else
        deliver();
}

} // namespace platform
