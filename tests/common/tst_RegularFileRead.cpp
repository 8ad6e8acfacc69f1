// Only a regular file is read, whole, within its bound; whatever else stands in its place is
// answered at once.
#include "RegularFileRead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using Outcome = RegularFileRead::Outcome;
// Puts Outcome into Qt's metatype system, through which the data table stores its column and QTEST
// reads the expected value back.
Q_DECLARE_METATYPE(RegularFileRead::Outcome)

class tst_RegularFileRead : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
};

void tst_RegularFileRead::outcomes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("a file") << "file" << Outcome::Read;
    QTest::newRow("an empty file") << "empty" << Outcome::Read;
    // No branch in outcomes() handles "missing", so nothing is created at the path.
    QTest::newRow("nothing") << "missing" << Outcome::Missing;
    QTest::newRow("a folder") << "folder" << Outcome::NotRegular;
    QTest::newRow("a file over the bound") << "large" << Outcome::TooLarge;
#ifdef Q_OS_UNIX
    // An ordinary blocking open of a FIFO for reading waits for a writer, so a reader that opened
    // it that way would hang here.
    QTest::newRow("a FIFO nobody writes to") << "fifo" << Outcome::NotRegular;
    // Reading /dev/zero never reaches an end. Together with the next row this shows that a link is
    // judged by what it points to, not refused for being a link.
    QTest::newRow("a link to an endless device") << "device" << Outcome::NotRegular;
    QTest::newRow("a link to a file") << "link" << Outcome::Read;
#endif
}

void tst_RegularFileRead::outcomes()
{
    QFETCH(QString, kind);
    constexpr qint64 bound = 1000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.json"));
    const QByteArray text = "{\"segments\":[]}";
    // True only if the file opened and took every byte. The QFile closes as the lambda returns, so
    // the content is flushed before the read under test; empty bytes still create the file.
    const auto write = [](const QString &name, const QByteArray &bytes) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    if (kind == QLatin1String("file"))
        QVERIFY(write(path, text));
    else if (kind == QLatin1String("empty"))
        QVERIFY(write(path, {}));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("large"))
        QVERIFY(write(path, QByteArray(bound + 1, ' ')));
#ifdef Q_OS_UNIX
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("link")) {
        QVERIFY(write(dir.filePath(QStringLiteral("real.json")), text));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real.json")), path));
    }
#endif

    const RegularFileRead::Result result = RegularFileRead::read(path, bound);

    QTEST(result.outcome, "outcome");
    // Every other kind must leave the data empty. For "large", 1001 bytes against a bound of 1000,
    // that means not even the first part is handed over.
    const bool hasText = kind == QLatin1String("file") || kind == QLatin1String("link");
    QCOMPARE(result.data, hasText ? text : QByteArray());
}

QTEST_GUILESS_MAIN(tst_RegularFileRead)
#include "tst_RegularFileRead.moc"
