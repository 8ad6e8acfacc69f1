/*
 * Checks the arguments VLCOptions builds for LibVLC, its decision on who draws the pictures, and
 * that an instance starts with either OpenGL choice. The inputs are two process-wide switches and
 * an environment variable. Each test sets the ones it needs before asking for a result, and
 * cleanup() puts them back.
 */
#include "VLCOptions.h"

#include <vlc/vlc.h>

#include <QTest>

// The one option list: which video outputs LibVLC may take, and that it starts with each.
class tst_VLCOptions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void videoOutput_data();
    void videoOutput();
    void whoDrawsThePictures_data();
    void whoDrawsThePictures();
    void startsWithEitherChoice_data();
    void startsWithEitherChoice();
};

void tst_VLCOptions::cleanup()
{
    // Qt Test runs this after every data row, not just after every function. The switches and the
    // variable outlive a row, so one left set would change the next row's result.
    VLCOptions::setHardwareOpenGl(false);
    VLCOptions::setVideoAdaptor(false);
    qunsetenv("KORVALEN_VIDEO_OUTPUT");
}

void tst_VLCOptions::videoOutput_data()
{
    QTest::addColumn<bool>("hardwareOpenGl");
    QTest::addColumn<QByteArrayList>("present");
    QTest::addColumn<QByteArrayList>("absent");
    QTest::newRow("software OpenGL: xcb outputs only")
        << false << QByteArrayList { "--no-xlib", "--vout=xcb_xv,xcb_x11", "--swscale-mode=0" }
        << QByteArrayList { "--gl=glx" };
    // GLX works through Xlib, so --no-xlib must be absent here, while the software row requires
    // it.
    QTest::newRow("OpenGL on a graphics card: GLX, never EGL")
        << true << QByteArrayList { "--vout=xcb_xv,gl,xcb_x11", "--gl=glx", "--swscale-mode=0" }
        << QByteArrayList { "--no-xlib" };
}

void tst_VLCOptions::videoOutput()
{
    QFETCH(bool, hardwareOpenGl);
    QFETCH(QByteArrayList, present);
    QFETCH(QByteArrayList, absent);
    VLCOptions::setHardwareOpenGl(hardwareOpenGl);
    const QByteArrayList arguments = VLCOptions::arguments();
    for (const QByteArray &argument : present)
        QVERIFY2(arguments.contains(argument), argument.constData());
    for (const QByteArray &argument : absent)
        QVERIFY2(!arguments.contains(argument), argument.constData());
    // Searches the whole list, not just the expected entries, so an EGL choice inside any argument
    // fails the row.
    for (const QByteArray &argument : arguments)
        QVERIFY2(!argument.contains("egl"), argument.constData());
    QCOMPARE(arguments.count("--no-video-title-show"), 1);
}

// The program draws the pictures itself only where nothing else scales them.
void tst_VLCOptions::whoDrawsThePictures_data()
{
    QTest::addColumn<bool>("videoAdaptor");
    QTest::addColumn<bool>("hardwareOpenGl");
    QTest::addColumn<QByteArray>("override");
    QTest::addColumn<bool>("drawsFrames");
    QTest::newRow("neither: own painter") << false << false << QByteArray() << true;
    QTest::newRow("Xv adaptor: LibVLC") << true << false << QByteArray() << false;
    QTest::newRow("OpenGL on a card: LibVLC") << false << true << QByteArray() << false;
    QTest::newRow("window asked for") << false << false << QByteArray("window") << false;
    // The variable outranks both switches: either of them alone would give the drawing to LibVLC.
    QTest::newRow("frames asked for") << true << true << QByteArray("frames") << true;
    // An unrecognised word counts as no word at all, so the result matches the first row.
    QTest::newRow("unknown word: the choice") << false << false << QByteArray("fast") << true;
}

void tst_VLCOptions::whoDrawsThePictures()
{
    QFETCH(bool, videoAdaptor);
    QFETCH(bool, hardwareOpenGl);
    QFETCH(QByteArray, override);
    QFETCH(bool, drawsFrames);
    VLCOptions::setVideoAdaptor(videoAdaptor);
    VLCOptions::setHardwareOpenGl(hardwareOpenGl);
    // An empty value means that the row leaves the variable unset and the switches decide.
    if (!override.isEmpty())
        qputenv("KORVALEN_VIDEO_OUTPUT", override);
    QCOMPARE(VLCOptions::drawsFrames(), drawsFrames);
}

void tst_VLCOptions::startsWithEitherChoice_data()
{
    QTest::addColumn<bool>("hardwareOpenGl");
    QTest::newRow("software") << false;
    QTest::newRow("hardware") << true;
}

void tst_VLCOptions::startsWithEitherChoice()
{
    QFETCH(bool, hardwareOpenGl);
    VLCOptions::setHardwareOpenGl(hardwareOpenGl);
    libvlc_instance_t *instance = VLCOptions::createInstance();
    // A null instance means that LibVLC refused the arguments or could not start.
    QVERIFY(instance);
    libvlc_release(instance);
}

// No application object is created, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(tst_VLCOptions)
#include "tst_VLCOptions.moc"
