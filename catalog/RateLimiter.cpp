#include "RateLimiter.h"

#include <cmath>

RateLimiter::RateLimiter(double burst, double ratePerSecond, int maxKeys)
    : burst(burst)
    , rate(ratePerSecond)
    , maxKeys(maxKeys)
{
}

void RateLimiter::refill(Bucket &bucket, Clock::time_point now) const
{
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(burst, bucket.tokens + seconds * rate);
    bucket.updated = now;
}

void RateLimiter::forgetIdle(Clock::time_point now)
{
    // A full bucket is the same as none.
    for (auto it = buckets.begin(); it != buckets.end();) {
        refill(it.value(), now);
        it = it->tokens >= burst ? buckets.erase(it) : std::next(it);
    }
}

bool RateLimiter::allow(const QString &key, Clock::time_point now)
{
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = buckets.find(key);
    if (found == buckets.end()) {
        if (buckets.size() >= maxKeys)
            forgetIdle(now);
        found = buckets.insert(key, Bucket { burst, now });
    }
    refill(found.value(), now);
    if (found->tokens < 1)
        return false;
    found->tokens -= 1;
    return true;
}

int RateLimiter::retryAfterSeconds(const QString &key, Clock::time_point now)
{
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = buckets.find(key);
    if (found == buckets.end())
        return 0;
    refill(found.value(), now);
    return found->tokens >= 1 ? 0 : int(std::ceil((1 - found->tokens) / rate));
}
