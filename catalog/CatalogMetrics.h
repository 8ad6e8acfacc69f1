#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <atomic>
#include <mutex>
#include <map>

// Counters and latency histograms of one process, written in Prometheus' text format.
class CatalogMetrics final
{
public:
    // A request as it ended: its route (a pattern, never the path itself), status and time.
    void record(const QString &route, const QString &method, int status, double seconds);
    void countRejected(const QString &reason);
    QByteArray prometheusText() const;

private:
    static constexpr std::array<double, 10> bucketBounds { 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                           0.05,  0.1,    0.25,  1.0,  5.0 };
    struct Route
    {
        std::map<int, quint64> statuses;
        std::array<quint64, bucketBounds.size()> buckets {};
        quint64 count = 0;
        double sum = 0;
    };
    mutable std::mutex mutex;
    std::map<std::pair<QString, QString>, Route> routes;
    std::map<QString, quint64> rejected;
};
