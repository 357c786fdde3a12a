#include "planexport/PrintRangeFollower.h"

#include <QChildEvent>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <optional>

namespace tilgomat {

namespace {

// The object names are those of Qt's page setup form. Qt hands the layout
// to the printer only when the print dialog is accepted, so it is read
// back from the form here; a form of another make yields nothing.
std::optional<QPageLayout> ChosenPageLayout(const QDialog& properties)
{
    const auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    const auto* units = properties.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    const auto* width = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    const auto* height = properties.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    const auto* landscape = properties.findChild<QRadioButton*>(QStringLiteral("landscape"));
    const auto* reverseLandscape =
        properties.findChild<QRadioButton*>(QStringLiteral("reverseLandscape"));
    const auto* top = properties.findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"));
    const auto* left = properties.findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
    const auto* right = properties.findChild<QDoubleSpinBox*>(QStringLiteral("rightMargin"));
    const auto* bottom = properties.findChild<QDoubleSpinBox*>(QStringLiteral("bottomMargin"));
    if (!sizes || !units || !width || !height || !landscape || !top || !left || !right || !bottom)
        return std::nullopt;
    const QVariant unit = units->currentData();
    if (unit.metaType() != QMetaType::fromType<QPageLayout::Unit>())
        return std::nullopt;
    const auto layoutUnit = unit.value<QPageLayout::Unit>();
    // Printed upside down, the paper holds as many lines.
    const bool isLandscape = landscape->isChecked() || (reverseLandscape && reverseLandscape->isChecked());
    const QVariant size = sizes->currentData();
    QPageSize pageSize;
    if (size.metaType() == QMetaType::fromType<QPageSize>()) {
        pageSize = size.value<QPageSize>();
    } else if (!size.isValid()) {
        // A custom size is shown as it stands on the paper turned.
        QSizeF shown(width->value(), height->value());
        if (isLandscape)
            shown.transpose();
        // QPageSize's units are QPageLayout's, in the same order.
        pageSize = QPageSize(shown, static_cast<QPageSize::Unit>(layoutUnit));
    }
    if (!pageSize.isValid())
        return std::nullopt;
    return QPageLayout(pageSize, isLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(left->value(), top->value(), right->value(), bottom->value()),
                       layoutUnit);
}

} // namespace

PrintRangeFollower::PrintRangeFollower(QPrintDialog& dialog, PagesOnPaper pagesOn)
    : dialog(dialog), pagesOn(std::move(pagesOn)),
      from(dialog.findChild<QSpinBox*>(QStringLiteral("from"))),
      to(dialog.findChild<QSpinBox*>(QStringLiteral("to")))
{
    // Until the user confirms a paper, or where the choice cannot be read,
    // the range reaches the plan's end in either orientation: a range
    // beyond the end prints the pages there are.
    QPageLayout paper = dialog.printer()->pageLayout();
    startingPageCount = this->pagesOn(paper);
    paper.setOrientation(paper.orientation() == QPageLayout::Portrait ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
    startingLastPage = std::max(startingPageCount, this->pagesOn(paper));
    shownPageCount = startingPageCount;
    dialog.setMinMax(1, startingLastPage);
    dialog.printer()->setFromTo(1, startingPageCount);
    if (from && to)
        dialog.installEventFilter(this);
}

// Qt makes the properties dialog when its button is first pressed, as a
// child of the print dialog, and makes it anew after another printer is
// chosen.
bool PrintRangeFollower::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::ChildPolished) {
        auto* child = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
        if (child && child != watched
            && child->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
            Watch(*child);
    }
    return QObject::eventFilter(object, event);
}

// Cancelled, the properties dialog puts its form back as it was, and the
// range stands as it did.
void PrintRangeFollower::Watch(QDialog& properties)
{
    watched = &properties;
    connect(&properties, &QDialog::accepted, this, [this, &properties] { Follow(properties); });
    // With another printer the paper chosen for the last one is dropped,
    // and the printer's own counts again.
    connect(&properties, &QObject::destroyed, this,
            [this] { ShowRange(startingLastPage, startingPageCount); });
}

void PrintRangeFollower::Follow(const QDialog& properties)
{
    if (const std::optional<QPageLayout> paper = ChosenPageLayout(properties)) {
        const int pageCount = pagesOn(*paper);
        ShowRange(pageCount, pageCount);
    }
}

// A "to" the user has narrowed stays, within the new end; one left at the
// plan's end moves with it.
void PrintRangeFollower::ShowRange(int lastPage, int pageCount)
{
    const bool atPlanEnd = to->value() == shownPageCount;
    dialog.setMinMax(1, lastPage);
    from->setMaximum(lastPage);
    to->setMaximum(lastPage);
    if (atPlanEnd)
        to->setValue(pageCount);
    shownPageCount = pageCount;
}

} // namespace tilgomat
