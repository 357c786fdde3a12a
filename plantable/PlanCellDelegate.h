#pragma once
// Paints the plan list's cells as Qt's own delegate paints them, with the
// figures going out as glyph runs. Laying every figure out as text anew
// took half the time from the click on "Tilgungsplan" to the painted list,
// and each step of a scroll repaints every visible cell. A cell the glyph
// run cannot paint exactly as Qt would (a figure too wide for its column,
// which Qt elides) is left to Qt.
#include "plantable/RightAlignedCells.h"

#include <QStyledItemDelegate>

#include <memory>

namespace tilgomat {

class PlanCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    RightAlignedCells* FiguresFor(const QStyleOptionViewItem& cell) const;

    // Learnt on the first paint, again if the list's font changes. Painting
    // is const to Qt; what is learnt only saves time.
    mutable std::unique_ptr<RightAlignedCells> figures;
    mutable QFont figuresFont;
    mutable int lineHeight = 0;
};

} // namespace tilgomat
