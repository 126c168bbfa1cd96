#pragma once

#include <algorithm>

#include "scheduler.h"

namespace state {

// Automatic rebuild of a holder whose build failed: 200 ms, then twice the previous delay, at
// most 6.4 s apart, at most 10 times. The count starts again from zero after a successful build
// and after an invalidation from outside.
struct RetryPolicy {
    static constexpr int maxRetries = 10;
    static constexpr Duration first{200};
    static constexpr Duration longest{6400};

    // The delay before retry number `done` + 1.
    static constexpr Duration delayBefore(int done) {
        Duration delay = first;
        for (int i = 0; i < done && delay < longest; ++i) delay *= 2;
        return std::min(delay, longest);
    }
};

}  // namespace state
