/*
 * Adds up finished and refused requests in memory and writes the totals out as Prometheus text.
 * One mutex guards both the adding and the writing, so a scrape sees no half-recorded request, and
 * requests wait to be recorded while the text is built. The totals are never reset here.
 */
#include "CatalogMetrics.h"

void CatalogMetrics::record(const QString &route, const QString &method, int status, double seconds)
{
    const std::lock_guard<std::mutex> lock(mutex);
    // The key is method first, then route, the reverse of the parameters; prometheusText() reads
    // it back in that order. A pair seen for the first time starts with zeroes.
    Route &entry = routes[{ method, route }];
    ++entry.statuses[status];
    ++entry.count;
    entry.sum += seconds;
    // Buckets are cumulative: 0.03 s raises those of 0.05, 0.1, 0.25, 1.0 and 5.0. A request of 7
    // s raises none and shows only in the count.
    for (size_t i = 0; i < bucketBounds.size(); ++i) {
        if (seconds <= bucketBounds[i])
            ++entry.buckets[i];
    }
}

void CatalogMetrics::countRejected(const QString &reason)
{
    const std::lock_guard<std::mutex> lock(mutex);
    ++rejected[reason];
}

QByteArray CatalogMetrics::prometheusText() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    QByteArray text;
    text += "# HELP korvalen_catalog_requests_total Requests answered, by route and status.\n"
            "# TYPE korvalen_catalog_requests_total counter\n";
    for (const auto &[key, route] : routes) {
        for (const auto &[status, count] : route.statuses)
            text += QStringLiteral("korvalen_catalog_requests_total{method=\"%1\",route=\"%2\","
                                   "status=\"%3\"} %4\n")
                        .arg(key.first, key.second)
                        .arg(status)
                        .arg(count)
                        .toUtf8();
    }
    text += "# HELP korvalen_catalog_request_seconds Time to answer a request.\n"
            "# TYPE korvalen_catalog_request_seconds histogram\n";
    for (const auto &[key, route] : routes) {
        const QString labels
            = QStringLiteral("method=\"%1\",route=\"%2\"").arg(key.first, key.second);
        // Already cumulative from record(), so they are written as they stand, not summed again.
        for (size_t i = 0; i < bucketBounds.size(); ++i)
            text += QStringLiteral("korvalen_catalog_request_seconds_bucket{%1,le=\"%2\"} %3\n")
                        .arg(labels)
                        .arg(bucketBounds[i])
                        .arg(route.buckets[i])
                        .toUtf8();
        // The count appears twice, since the +Inf bucket of a histogram must equal its total.
        text += QStringLiteral("korvalen_catalog_request_seconds_bucket{%1,le=\"+Inf\"} %2\n"
                               "korvalen_catalog_request_seconds_sum{%1} %3\n"
                               "korvalen_catalog_request_seconds_count{%1} %2\n")
                    .arg(labels)
                    .arg(route.count)
                    .arg(route.sum)
                    .toUtf8();
    }
    text += "# HELP korvalen_catalog_rejected_total Requests refused before their work, by "
            "reason.\n# TYPE korvalen_catalog_rejected_total counter\n";
    for (const auto &[reason, count] : rejected)
        text += QStringLiteral("korvalen_catalog_rejected_total{reason=\"%1\"} %2\n")
                    .arg(reason)
                    .arg(count)
                    .toUtf8();
    return text;
}
