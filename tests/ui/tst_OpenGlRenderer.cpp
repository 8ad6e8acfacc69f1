#include "OpenGlRenderer.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

namespace {

// Whether this process has Mesa's OpenGL drivers or LLVM mapped.
bool openGlStackMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = maps.readAll();
    return text.contains("libLLVM") || text.contains("_dri.so") || text.contains("libGLX_mesa");
}

bool childAnswer = false;

} // namespace

class tst_OpenGlRenderer : public QObject
{
    Q_OBJECT

private slots:
    void childAnswersAsTheCheckHereWouldAndLoadsNothingHere();
};

void tst_OpenGlRenderer::childAnswersAsTheCheckHereWouldAndLoadsNothingHere()
{
#ifndef Q_OS_LINUX
    QSKIP("reads /proc/self/maps");
#endif
    QVERIFY(!openGlStackMapped());
    // Without a check started, the answer is worked out in this process.
    QCOMPARE(OpenGlRenderer::runsOnHardware(), childAnswer);
}

// The check starts before the application exists, as the player's main() starts it.
int main(int argc, char **argv)
{
    OpenGlRenderer::startCheck(argc, argv);
    QGuiApplication app(argc, argv);
    childAnswer = OpenGlRenderer::runsOnHardware();
    tst_OpenGlRenderer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_OpenGlRenderer.moc"
