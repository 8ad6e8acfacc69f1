#pragma once

#include <QByteArray>
#include <QString>

// The fixed video that the fuzzed skip lists belong to, in a private folder of its own, and the
// file the input is written to before each run.
namespace FuzzFixture {

// Creates the folder and the video once; quiet: the storage's warnings would flood the log.
void setUp();

QString videoPath();
QString skipListPath();
QString importPath();
// A list library that cannot be made: every run starts from the same state, and nothing is
// written to the user's own library.
QString noLibrary();

void writeFile(const QString &path, const QByteArray &bytes);

} // namespace FuzzFixture
