#include "plantable/PlanCellDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <utility>

namespace tilgomat {

namespace {

// A figure the way the plan's model gives every cell: one line, right
// aligned, nothing beside it. The one cell with the focus is left to Qt:
// its style lays the focus frame over the text, and only one cell has it.
bool IsPlainFigure(const QStyleOptionViewItem& cell)
{
    constexpr auto extras = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDecoration
        | QStyleOptionViewItem::HasCheckIndicator;
    return cell.displayAlignment == (Qt::AlignRight | Qt::AlignVCenter)
        && cell.direction == Qt::LeftToRight && !(cell.features & extras)
        && !(cell.state & (QStyle::State_Editing | QStyle::State_HasFocus));
}

// The pen Qt's style writes a cell's text with.
QColor TextColour(const QStyleOptionViewItem& cell)
{
    QPalette::ColorGroup group
        = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                          : QPalette::Text);
}

} // namespace

RightAlignedCells* PlanCellDelegate::FiguresFor(const QStyleOptionViewItem& cell) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(cell.widget);
    if (!view)
        return nullptr;
    if (!figures || figuresFont != cell.font) {
        // The height Qt's style centres a line of text by: its layout's.
        QTextLayout layout(QStringLiteral("0"), cell.font, view->viewport());
        layout.beginLayout();
        layout.createLine().setLineWidth(1e6);
        layout.endLayout();
        lineHeight = layout.boundingRect().size().toSize().height();
        // The viewport lives as long as the list: the glyphs are measured on
        // it, whatever device a paint goes to.
        figures = std::make_unique<RightAlignedCells>(cell.font, *view->viewport(), lineHeight,
                                                      RightAlignedCells::LineAtCellTop);
        figures->LearnSteps(QStringLiteral("0123456789.-"));
        figuresFont = cell.font;
    }
    return figures.get();
}

void PlanCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* view = cell.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    // Where Qt's style writes the text: its rectangle less a margin each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view)
                               .adjusted(margin, 0, -margin, 0);
    RightAlignedCells* glyphs = IsPlainFigure(cell) ? FiguresFor(cell) : nullptr;
    const std::optional<double> width = glyphs ? glyphs->TextWidth(cell.text) : std::nullopt;
    if (!width || *width > textRect.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Background and selection as Qt paints them, then the text. A cell
    // without either, most of them, has nothing to paint but its text.
    const QString text = std::exchange(cell.text, QString());
    constexpr auto marked = QStyle::State_Selected | QStyle::State_MouseOver;
    if ((cell.state & marked) || cell.backgroundBrush.style() != Qt::NoBrush)
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    painter->save();
    painter->setPen(TextColour(cell));
    // Centred in whole pixels, as Qt's style places the line.
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignVCenter,
                                           QSize(textRect.width(), lineHeight), textRect);
    glyphs->Paint(*painter, {QRectF(line)}, 0, {text});
    painter->restore();
}

} // namespace tilgomat
