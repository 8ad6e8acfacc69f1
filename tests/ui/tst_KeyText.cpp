/*
 * Checks the text that KeyText::of gives for a key sequence, one table row per case. Arrow keys
 * come out as arrow signs, also behind modifiers, while other keys keep their short names.
 */
#include "KeyText.h"

#include <QTest>

class tst_KeyText : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
};

void tst_KeyText::names_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << QKeySequence(Qt::Key_M) << "M";
    QTest::newRow("space") << QKeySequence(Qt::Key_Space) << "Space";
    QTest::newRow("escape") << QKeySequence(Qt::Key_Escape) << "Esc";
    // Plain literals are read as UTF-8 on their way into the QString column, so this source has to
    // stay in that encoding.
    QTest::newRow("left") << QKeySequence(Qt::Key_Left) << "←";
    QTest::newRow("right") << QKeySequence(Qt::Key_Right) << "→";
    QTest::newRow("up") << QKeySequence(Qt::Key_Up) << "↑";
    QTest::newRow("down") << QKeySequence(Qt::Key_Down) << "↓";
    QTest::newRow("ctrl+arrow") << QKeySequence(Qt::CTRL | Qt::Key_Left) << "Ctrl+←";
    QTest::newRow("ctrl+shift+arrow")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right) << "Ctrl+Shift+→";
    QTest::newRow("bracket") << QKeySequence(QStringLiteral("Ctrl+[")) << "Ctrl+[";
    // A comma also separates the chords of a QKeySequence, so here it must survive as a key.
    QTest::newRow("comma") << QKeySequence(QStringLiteral("Ctrl+,")) << "Ctrl+,";
    QTest::newRow("question mark") << QKeySequence(QStringLiteral("?")) << "?";
    // No keys give an empty text, not a placeholder.
    QTest::newRow("none") << QKeySequence() << "";
}

void tst_KeyText::names()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, text);
    QCOMPARE(KeyText::of(keys), text);
}

QTEST_MAIN(tst_KeyText)
#include "tst_KeyText.moc"
