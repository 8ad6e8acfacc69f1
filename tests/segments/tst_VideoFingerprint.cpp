/*
 * Checks a fingerprint made of a file's size and a checksum: its text key reads back as an equal
 * fingerprint, malformed keys give an invalid one, and files with the same bytes match whatever
 * their names.
 */
#include "VideoFingerprint.h"

#include <QTemporaryDir>
#include <QTest>

class tst_VideoFingerprint : public QObject
{
    Q_OBJECT

private slots:
    void keyReadsBackWhatItWrites();
    void badKeysAreInvalid_data();
    void badKeysAreInvalid();
    void sameBytesSameFingerprintWhereverTheFileIs();
    void unreadablePathHasNone();
};

void tst_VideoFingerprint::keyReadsBackWhatItWrites()
{
    // The checksum goes in with capital letters and the key holds small ones, yet the fingerprint
    // read back from the key must still equal this one.
    const VideoFingerprint print(1234, QString(64, QLatin1Char('A')));
    QCOMPARE(print.key(), QStringLiteral("1234:") + QString(64, QLatin1Char('a')));
    QCOMPARE(VideoFingerprint::fromKey(print.key()), print);
}

void tst_VideoFingerprint::badKeysAreInvalid_data()
{
    QTest::addColumn<QString>("key");
    // A well-formed checksum, so that in the rows using it only the size part is wrong.
    const QString hex(64, QLatin1Char('0'));
    QTest::newRow("empty") << QString();
    QTest::newRow("no size") << QStringLiteral(":") + hex;
    QTest::newRow("negative size") << QStringLiteral("-1:") + hex;
    QTest::newRow("short checksum") << QStringLiteral("10:abc");
    QTest::newRow("not hex") << QStringLiteral("10:") + QString(64, QLatin1Char('g'));
    QTest::newRow("size not a number") << QStringLiteral("1e3:") + hex;
}

void tst_VideoFingerprint::badKeysAreInvalid()
{
    QFETCH(QString, key);
    QVERIFY(!VideoFingerprint::fromKey(key).isValid());
}

void tst_VideoFingerprint::sameBytesSameFingerprintWhereverTheFileIs()
{
    QTemporaryDir dir;
    QByteArray bytes(3 * 1024 * 1024, '\0');
    // 251 is prime, so the pattern does not line up with blocks whose size is a power of two.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    auto write = [&](const QString &name, const QByteArray &data) {
        // The file closes when the lambda ends, so its bytes are written out before ofFile reads
        // them.
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    };
    write(QStringLiteral("a.mp4"), bytes);
    write(QStringLiteral("copy.mp4"), bytes);
    QByteArray other = bytes;
    // One byte changes and the size stays the same, so only the checksum can tell the two files
    // apart.
    other[bytes.size() / 2] = char(other[bytes.size() / 2] + 1); // in the middle sample
    write(QStringLiteral("other.mp4"), other);

    const VideoFingerprint a = VideoFingerprint::ofFile(dir.filePath(QStringLiteral("a.mp4")));
    QVERIFY(a.isValid());
    QCOMPARE(a.fileSize(), bytes.size());
    QCOMPARE(VideoFingerprint::ofFile(dir.filePath(QStringLiteral("copy.mp4"))), a);
    QVERIFY(VideoFingerprint::ofFile(dir.filePath(QStringLiteral("other.mp4"))) != a);
}

void tst_VideoFingerprint::unreadablePathHasNone()
{
    QTemporaryDir dir;
    QVERIFY(!VideoFingerprint::ofFile(dir.filePath(QStringLiteral("missing.mp4"))).isValid());
    // A folder exists but has no fingerprint either.
    QVERIFY(!VideoFingerprint::ofFile(dir.path()).isValid());
}

QTEST_APPLESS_MAIN(tst_VideoFingerprint)
#include "tst_VideoFingerprint.moc"
