#pragma once
// Copy, save, print and PDF for a list that shows the plan: a context menu
// (right click, the Menu key, Shift+F10) and shortcuts on the list, the file
// and printer dialogs, a progress dialog for long prints and the message
// boxes. It works on whatever model the list shows: the column titles and
// each cell's display text.
#include "planexport/PlanPrinter.h"
#include "planexport/WholeFileSave.h"

#include <QObject>
#include <QPageLayout>

#include <vector>

class QAbstractItemView;
class QAction;
class QMenu;
class QPrinter;

namespace tilgomat {

class PlanExportMenu final : public QObject {
    Q_OBJECT

public:
    // Owned by the list; its actions and shortcuts live as long as the list.
    PlanExportMenu(QAbstractItemView& list, const PlanInputsSummary& inputs);

    // The work behind the menu entries once a file or printer is chosen;
    // each tells a failure in a message box and returns false then (also
    // when the user cancelled).
    void CopySelectedRow() const;
    void CopyWholePlan() const;
    bool SaveCsv(const QString& fileName) const;
    bool SavePdf(const QString& fileName, const QPageLayout& pageLayout) const;
    bool Print(QPrinter& printer) const;

    // A4 portrait with 15 mm margins, for the PDF and as the printer's
    // starting choice.
    static QPageLayout DefaultPageLayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddAction(const QString& text, const QKeySequence& shortcut,
                       const std::function<void()>& work);
    void ShowMenu(const QPoint& globalPosition);
    void ShowMenuAtCurrentRow();
    void AskAndSaveCsv();
    void AskAndSavePdf();
    void AskAndPrint();
    void CopyRows(int first, int count) const;
    PrintEnd PrintWithProgress(QPagedPaintDevice& device, const QString& what,
                               const std::function<void()>& beforeCancel) const;
    // True when saved; a failure is told in a message box.
    bool WasSaved(const QString& fileName, const SaveResult& result) const;

    QAbstractItemView& list;
    PlanInputsSummary inputs;
    QAction* copyRowAction;
    std::vector<QAction*> menuActions;   // in menu order
    // One menu for every opening: its entries keep their accessible objects,
    // so a screen reader reads them the second time too.
    QMenu* menu;
};

// Gives the list its export menu; the list owns it.
PlanExportMenu* InstallPlanExport(QAbstractItemView& list, const PlanInputsSummary& inputs);

} // namespace tilgomat
