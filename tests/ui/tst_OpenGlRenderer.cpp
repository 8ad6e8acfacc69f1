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
    void answerRememberedWhileDriversAndSettingsStay();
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

void tst_OpenGlRenderer::answerRememberedWhileDriversAndSettingsStay()
{
    QCOMPARE(OpenGlRenderer::rememberedAnswer(), std::optional<bool>(childAnswer));
    const QByteArray was = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    qputenv("LIBGL_ALWAYS_SOFTWARE", was + "x");
    QCOMPARE(OpenGlRenderer::rememberedAnswer(), std::nullopt);
    qputenv("LIBGL_ALWAYS_SOFTWARE", was);
    if (was.isEmpty())
        qunsetenv("LIBGL_ALWAYS_SOFTWARE");
    QCOMPARE(OpenGlRenderer::rememberedAnswer(), std::optional<bool>(childAnswer));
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
