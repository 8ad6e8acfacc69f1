#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>

// Token buckets by key (a client address): each key may spend `burst` at once and gets `rate`
// back a second. Safe to call from every worker thread; forgets idle keys beyond a bound.
class RateLimiter final
{
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double burst, double ratePerSecond, int maxKeys);

    // Takes one from the key's bucket; false when it is empty.
    bool allow(const QString &key, Clock::time_point now = Clock::now());
    // Seconds until the key may try again.
    int retryAfterSeconds(const QString &key, Clock::time_point now = Clock::now());

private:
    struct Bucket
    {
        double tokens = 0;
        Clock::time_point updated;
    };
    void refill(Bucket &bucket, Clock::time_point now) const;
    void forgetIdle(Clock::time_point now);

    const double burst;
    const double rate;
    const int maxKeys;
    std::mutex mutex;
    QHash<QString, Bucket> buckets;
};
