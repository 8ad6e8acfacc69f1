/*
 * Draws the table's controls and handles input on them without creating widgets. controlRect gives
 * the geometry for both painting and hit testing, so a control reacts exactly where it is drawn,
 * and an empty rectangle hands the cell to the base class. Input that hits a control ends in
 * activate, which writes a check state to the model or emits a signal with the row. The delegate
 * keeps no state of its own: whether a box or switch is on is read from the model each time.
 */
#include "SegmentTableDelegate.h"

#include "SegmentTableModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

using namespace SegmentTable;

namespace {

const QSize switchSize(60, 24);
const int switchIndent = 5;
const QSize buttonSize(80, 28);
const QColor switchOff(0x50, 0x50, 0x50);
const QColor switchOn(0x0e, 0x63, 0x9c);
const QColor switchRim(0x99, 0x99, 0x99);
const QColor editColour(0x21, 0x96, 0xF3);
const QColor deleteColour(0xf4, 0x43, 0x36);

QRect centred(const QRect &cell, const QSize &size)
{
    QRect box(QPoint(), size);
    box.moveCenter(cell.center());
    return box;
}

bool isOn(const QModelIndex &index)
{
    // A cell without a check state yields an empty variant, which converts to Unchecked and so
    // counts as off.
    return index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
}

} // namespace

QRect SegmentTableDelegate::controlRect(const QRect &cell, int column)
{
    switch (column) {
    case SelectColumn:
        return centred(cell, QSize(20, 20));
    case SwitchColumn: {
        QRect box(QPoint(cell.left() + switchIndent, 0), switchSize);
        // Only the height is centred; the left edge stays at the indent. In a cell with top 0 and
        // height 40 the centre is 19, so the switch starts at 7.
        box.moveTop(cell.center().y() - switchSize.height() / 2);
        return box;
    }
    case EditColumn:
    case DeleteColumn:
        return centred(cell, buttonSize);
    default:
        return {};
    }
}

void SegmentTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const int column = index.column();
    if (controlRect(option.rect, column).isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's selection and alternating shade, without the default text and check parts.
    QStyleOptionViewItem background = option;
    // This fills in text and check state from the model, so the clearing has to come after it;
    // otherwise a button's caption would also be drawn as ordinary cell text beneath it.
    initStyleOption(&background, index);
    background.text.clear();
    background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

    const QRect box = controlRect(option.rect, column);
    // The helpers change pen, brush, font and render hint on a painter that the view goes on using
    // for other cells.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (column) {
    case SelectColumn:
        paintTickBox(painter, option, index);
        break;
    case SwitchColumn:
        paintSwitch(painter, box, isOn(index));
        break;
    // Only the Edit and Delete columns get this far, since columns without a control returned
    // above.
    default:
        paintButton(painter, box, index.data().toString(),
                    column == EditColumn ? editColour : deleteColour);
        break;
    }
    painter->restore();
}

QSize SegmentTableDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // Leaves at least 2 pixels around a button: a base hint of 40 by 20 becomes 84 by 32. Every
    // column gets this minimum, so the row height does not depend on which one is measured.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo(buttonSize + QSize(4, 4));
}

void SegmentTableDelegate::paintTickBox(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QStyleOptionButton box;
    box.rect = controlRect(option.rect, SelectColumn);
    box.state = QStyle::State_Enabled | (isOn(index) ? QStyle::State_On : QStyle::State_Off);
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, view);
}

void SegmentTableDelegate::paintSwitch(QPainter *painter, const QRect &box, bool on)
{
    // Half the height as radius makes the ends full half circles, 12 for a height of 24.
    const qreal radius = box.height() / 2.0;
    painter->setPen(QPen(switchRim, 1));
    painter->setBrush(on ? switchOn : switchOff);
    // The half pixel inset puts the 1 pixel antialiased outline on pixel centres, which keeps it
    // sharp and inside the box.
    painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    const int knob = box.height() - 4;
    // QRect::right() is left + width - 1. For a box 60 wide and 24 high the knob is 20: off it
    // starts at left + 2, on at left + 59 - 1 - 20 = left + 38, which leaves 2 pixels free on
    // either side.
    const QRect handle(on ? box.right() - 1 - knob : box.left() + 2, box.top() + 2, knob, knob);
    painter->setPen(QPen(QColor(0x5c, 0x5c, 0x5c), 1));
    painter->setBrush(Qt::white);
    painter->drawEllipse(handle);
}

void SegmentTableDelegate::paintButton(QPainter *painter, const QRect &box, const QString &text,
                                       const QColor &colour)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRoundedRect(box, 4, 4);
    painter->setPen(Qt::white);
    QFont font = painter->font();
    font.setBold(true);
    painter->setFont(font);
    painter->drawText(box, Qt::AlignCenter, text);
}

bool SegmentTableDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                       const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QRect box = controlRect(option.rect, index.column());
    if (box.isEmpty())
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Held here, so that a double click on a control is no jump to the segment.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        return mouse->button() == Qt::LeftButton && box.contains(mouse->position().toPoint());
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The change happens on release, so dragging off the control before letting go leaves
        // everything as it was.
        if (mouse->button() != Qt::LeftButton || !box.contains(mouse->position().toPoint()))
            return false;
        activate(model, index);
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Other keys are reported as unhandled, which leaves navigation to the view.
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        activate(model, index);
        return true;
    }
    default:
        return false;
    }
}

void SegmentTableDelegate::activate(QAbstractItemModel *model, const QModelIndex &index)
{
    switch (index.column()) {
    case SelectColumn:
    case SwitchColumn:
        // The new state is the opposite of what the model reports now. For a tick the model stores
        // it; for the switch it only passes the request on.
        model->setData(index, isOn(index) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        break;
    case EditColumn:
        emit editClicked(index.row());
        break;
    case DeleteColumn:
        emit deleteClicked(index.row());
        break;
    default:
        break;
    }
}
