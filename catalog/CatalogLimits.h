#pragma once

#include <QtGlobal>

// What the catalog accepts and how hard it may be used: every limit, once.
namespace CatalogLimits {

// A request body. A list of 10 000 segments with labels is about 3 MiB.
constexpr qint64 maxBodyBytes = 4 * 1024 * 1024;
constexpr qsizetype maxSegments = 10000;
constexpr qsizetype maxTitleChars = 200;
constexpr qsizetype maxEditionChars = 100;
constexpr qsizetype maxNoteChars = 2000;
constexpr qsizetype maxReasonChars = 500;
constexpr qsizetype maxSearchChars = 200;
constexpr int minYear = 1870;
constexpr int maxYear = 2200;

// Search pages.
constexpr int defaultPageSize = 20;
constexpr int maxPageSize = 100;

// Accounts named by people, in URLs and logs.
constexpr qsizetype maxAccountNameChars = 64;
constexpr qsizetype minPasswordChars = 10;
constexpr int passwordIterations = 600000;

// An API token lives this long unless created with another lifetime.
constexpr int defaultTokenDays = 365;

// Reports by this many accounts hide a list until an admin has looked at it.
constexpr int reportsToHide = 3;

// Per client address, every request (a token bucket: the burst and the rate a second).
constexpr double addressBurst = 200;
constexpr double addressPerSecond = 100;
// Per address, sign-ins (each costs a PBKDF2 run of 600 000 rounds).
constexpr double signInBurst = 5;
constexpr double signInPerSecond = 5.0 / 60;
// Per account, what it writes (lists, versions, votes, reports) in an hour, counted in the
// database so that every process behind one database sees the same count.
constexpr int accountWritesPerHour = 60;
// Addresses remembered by the in-process limiter before the idle ones are forgotten.
constexpr int maxTrackedAddresses = 100000;

// A client that sends nothing for this long is dropped; so is a write that stalls.
constexpr int readTimeoutSeconds = 10;
constexpr int writeTimeoutSeconds = 10;
// An idle kept-alive connection holds a worker thread: not for long.
constexpr int keepAliveSeconds = 2;
constexpr int keepAliveMaxRequests = 1000;
// Worker threads a process serves requests on, each with its own database connection (opened
// when first used). A connection is served by one thread from start to end: behind a proxy the
// proxy's pool of upstream connections should not exceed this.
constexpr int workerThreads = 32;

} // namespace CatalogLimits
