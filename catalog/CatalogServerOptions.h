#pragma once

#include "CatalogLimits.h"

#include <QString>

// How one catalog process listens and how hard it may be used; the command line may change
// each, the defaults are CatalogLimits'.
struct CatalogServerOptions
{
    QString host = QStringLiteral("127.0.0.1");
    // 0: any free port.
    int port = 8470;
    int workerThreads = CatalogLimits::workerThreads;
    int readTimeoutSeconds = CatalogLimits::readTimeoutSeconds;
    double addressBurst = CatalogLimits::addressBurst;
    double addressPerSecond = CatalogLimits::addressPerSecond;
    int accountWritesPerHour = CatalogLimits::accountWritesPerHour;
    int passwordIterations = CatalogLimits::passwordIterations;
    // Behind a reverse proxy the client's address comes in its X-Real-IP header.
    bool behindProxy = false;
};
