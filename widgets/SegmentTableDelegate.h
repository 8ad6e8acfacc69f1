#pragma once

#include <QStyledItemDelegate>

// Paints the segment table's controls (tick box, on/off switch, Edit and Delete buttons) into
// their cells and turns clicks and the space key on them into changes: a row costs no widget.
class SegmentTableDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where a cell's control is drawn; empty for cells without one.
    static QRect controlRect(const QRect &cell, int column);

signals:
    void editClicked(int row);
    void deleteClicked(int row);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void activate(QAbstractItemModel *model, const QModelIndex &index);
    void paintTickBox(QPainter *painter, const QStyleOptionViewItem &option,
                      const QModelIndex &index) const;
    static void paintSwitch(QPainter *painter, const QRect &box, bool on);
    static void paintButton(QPainter *painter, const QRect &box, const QString &text,
                            const QColor &colour);
};
