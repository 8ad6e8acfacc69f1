// Speed of the segment manager dialog on a long list: opening it, one switch toggle (which
// changes a segment, writes the skip list and rebuilds the table), and bringing back every row.

#include "AppStyle.h"
#include "SegmentManager.h"
#include "SegmentManagerDialog.h"
#include "SegmentStorage.h"
#include "SegmentTableDelegate.h"
#include "SegmentTableModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int segmentCount = 1000;
constexpr qint64 videoLength = 4 * 3600 * 1000;

// Wall time is what the user waits; processor time shows the work when the machine is busy.
struct Timing
{
    double wallMs;
    double cpuMs;
};

// Medians over a few runs of work, each after its own untimed preparation.
Timing measure(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        const std::clock_t cpuStart = std::clock();
        timer.start();
        work();
        wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return { wall[wall.size() / 2], cpu[cpu.size() / 2] };
}

void print(const char *what, const Timing &timing, const char *target)
{
    std::printf("  %-32s %8.1f ms wall %8.1f ms cpu   %s\n", what, timing.wallMs, timing.cpuMs,
                target);
}

QString copyClip(const QTemporaryDir &dir)
{
    const QString source
        = QDir(qEnvironmentVariable("KORVALEN_TEST_MEDIA")).filePath(QStringLiteral("clip.mp4"));
    const QString target = QDir(dir.path()).filePath(QStringLiteral("clip.mp4"));
    if (!QFile::copy(source, target))
        qFatal("Cannot copy %s (is KORVALEN_TEST_MEDIA set?)", qPrintable(source));
    return target;
}

void fill(SegmentManager &manager)
{
    for (int i = 0; i < segmentCount; ++i) {
        Segment segment(i * 10000, i * 10000 + 4000, QStringLiteral("Segment %1").arg(i));
        segment.muteAudio = i % 3 == 0;
        segment.enabled = i % 7 != 0;
        manager.addSegment(segment);
    }
    manager.clearUndoHistory();
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppStyle::apply(app); // the look, and so the style-sheet work, of the real program
    QTemporaryDir dir;
    const QString video = copyClip(dir);
    SegmentManager manager;
    SegmentStorage storage(dir.filePath(QStringLiteral("lists")), nullptr);
    fill(manager);

    std::unique_ptr<SegmentManagerDialog> dialog;
    const auto closeDialog = [&] {
        dialog.reset();
        QCoreApplication::processEvents();
    };
    const auto openDialog = [&] {
        dialog = std::make_unique<SegmentManagerDialog>(&manager, &storage, video, videoLength);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qFatal("The dialog was not shown");
        QCoreApplication::processEvents(); // the first paint
    };
    const Timing open = measure(5, closeDialog, openDialog);

    auto *table = dialog->findChild<QTableView *>(QStringLiteral("segmentTable"));
    int row = segmentCount / 2;
    const Timing toggle = measure(
        9, [] {},
        [&] {
            // A click on the row's switch, as the user toggles it.
            const QModelIndex cell = table->model()->index(row++, SegmentTable::SwitchColumn);
            table->scrollTo(cell);
            const QRect control = SegmentTableDelegate::controlRect(table->visualRect(cell),
                                                                    SegmentTable::SwitchColumn);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, control.center());
            QCoreApplication::processEvents(); // paint
        });

    // Every row ticked and deleted in one step, then brought back by Undo: 1000 rows built anew
    // while the dialog is shown.
    const auto deleteAll = [&] {
        QMetaObject::invokeMethod(dialog.get(), "onSelectAll", Q_ARG(bool, true));
        QTimer::singleShot(0, dialog.get(), [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->buttons().constFirst()->click(); // "Yes"
        });
        button(dialog.get(), "deleteButton")->click();
        QCoreApplication::processEvents();
    };
    const Timing undoAll = measure(3, deleteAll, [&] {
        button(dialog.get(), "undoButton")->click();
        QCoreApplication::processEvents();
    });
    if (table->model()->rowCount() != segmentCount)
        qFatal("The rows did not come back");

    std::printf("segment manager dialog, %d segments\n", segmentCount);
    print("open (build, show, first paint)", open, "target < 500 ms");
    print("switch toggle (save, rebuild)", toggle, "target < 300 ms");
    print("undo of deleting every row", undoAll, "");
    return 0;
}
