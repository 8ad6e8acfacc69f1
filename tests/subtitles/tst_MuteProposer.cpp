/*
 * Runs MuteProposer::propose over small hand-written cue lists and checks what comes back. One
 * test feeds several offsets through the same three cues and compares just the time ranges. The
 * other takes a single cue with several matches and checks the fields of the one proposal made
 * from it.
 */
#include "MuteProposer.h"
#include "WordMatcher.h"

#include <QTest>

class tst_MuteProposer : public QObject
{
    Q_OBJECT

private slots:
    void proposesForMatchingCues_data();
    void proposesForMatchingCues();
    void proposalIsMaskedMuteSegment();
};

void tst_MuteProposer::proposesForMatchingCues_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QStringList>("ranges");

    QTest::newRow("no offset") << qint64(0) << QStringList { "1000-2000", "5000-6500" };
    QTest::newRow("later") << qint64(250) << QStringList { "1250-2250", "5250-6750" };
    // The first cue would run from -500 to 500, so its start is cut to 0 and the part inside the
    // video is kept.
    QTest::newRow("earlier") << qint64(-1500) << QStringList { "0-500", "3500-5000" };
    // The first cue would run from -1000 to 0, which leaves nothing to mute, so it gives no
    // proposal.
    QTest::newRow("before the video") << qint64(-2000) << QStringList { "3000-4500" };
}

void tst_MuteProposer::proposesForMatchingCues()
{
    QFETCH(qint64, offset);
    QFETCH(QStringList, ranges);

    // The middle cue matches no word, so the expected ranges never include 3000-4000 or a shifted
    // form of it.
    const QList<SubtitleCue> cues {
        { 1000, 2000, QStringLiteral("Oh damn."), 1 },
        { 3000, 4000, QStringLiteral("Nice day."), 5 },
        { 5000, 6500, QStringLiteral("Shut up,\nyou bastard"), 9 },
    };
    const WordMatcher matcher({ QStringLiteral("damn"), QStringLiteral("bastard*") });
    QStringList found;
    for (const MuteProposal &proposal : MuteProposer::propose(cues, matcher, offset))
        found << QStringLiteral("%1-%2")
                     .arg(proposal.segment.startTime)
                     .arg(proposal.segment.endTime);
    QCOMPARE(found, ranges);
}

void tst_MuteProposer::proposalIsMaskedMuteSegment()
{
    const QList<SubtitleCue> cues { { 1000, 2000, QStringLiteral("Damn, damn it,\nyou shit"), 3 } };
    const QList<MuteProposal> proposals = MuteProposer::propose(
        cues, WordMatcher({ QStringLiteral("damn"), QStringLiteral("shit") }), 0);
    QCOMPARE(proposals.size(), 1);
    const MuteProposal &proposal = proposals.first();
    QCOMPARE(proposal.maskedText, QStringLiteral("D***, d*** it,\nyou s***"));
    QCOMPARE(proposal.cue.line, 3);
    QVERIFY(proposal.segment.muteAudio);
    QVERIFY(proposal.segment.enabled);
    QVERIFY(proposal.segment.isValid());
    QCOMPARE(proposal.segment.category, SegmentCategory::Language);
    QCOMPARE(proposal.segment.severity, 2);
    // The label lists the masked matches in text order and keeps repeats, here two for the same
    // word.
    QCOMPARE(proposal.segment.label, QStringLiteral("D***, d***, s***"));
}

QTEST_APPLESS_MAIN(tst_MuteProposer)
#include "tst_MuteProposer.moc"
