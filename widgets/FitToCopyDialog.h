#pragma once

#include "ListFit.h"
#include "Segment.h"
#include "Soundprint.h"

#include <QDialog>
#include <QList>

class ListFitJob;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;

// "Fit to This Copy…": listens to this copy (and to the list's own copy when the list carries no
// sound fingerprint), shows how far it has got, then each segment's old and new time and how sure
// each is, the ones this copy lacks marked. Accepted only through Apply; a low-confidence fit
// says so and leaves Cancel the default.
class FitToCopyDialog final : public QDialog
{
    Q_OBJECT

public:
    FitToCopyDialog(const QList<Segment> &segments, const Soundprint &listPrint,
                    const QString &originalVideo, const QString &copyVideo,
                    QWidget *parent = nullptr);
    ~FitToCopyDialog() override;

    // Once accepted: the fit, whose matched segments are to be applied.
    const ListFit &fit() const;

private:
    ListFitJob *job;
    QStackedWidget *pages;
    QLabel *stepLabel;
    QProgressBar *progressBar;
    QLabel *verdictLabel;
    QTableWidget *table;
    QPushButton *applyButton;
    QPushButton *cancelButton;

    void showResult();
    void fillTable(const ListFit &fit);
};
