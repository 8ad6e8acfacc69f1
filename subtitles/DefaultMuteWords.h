#pragma once

#include <QStringList>

// The word list a scan starts from: common English profanities, in the matcher's notation.
namespace DefaultMuteWords {
const QStringList &words();
}
