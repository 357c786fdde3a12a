#pragma once
// The plan's context menu on the list that shows it (right click, the Menu
// key, Shift+F10) and the same entries as shortcuts: it asks for the file
// or printer, shows the progress of long prints, tells failures in message
// boxes and says in words what it has done. The exporter does the work; the
// menu is a table of rows, and a new file format is a row of data.
#include "loan/CalendarMonth.h"
#include "loan/PlanAdjustment.h"
#include "planexport/PlanChoices.h"
#include "planexport/PlanExporter.h"

#include <QObject>

#include <functional>

class QAbstractItemView;
class QAction;
class QMenu;

namespace tilgomat {

struct FileFormat;

class PlanExportMenu final : public QObject {
    Q_OBJECT

public:
    // Owned by the list; its actions and shortcuts live as long as the
    // list. What the user chooses goes into `choices` as well, for the
    // plans opened later in the run; the exporter is told too.
    PlanExportMenu(QAbstractItemView& list, PlanExporter& exporter, PlanChoices& choices);

signals:
    // A copy, file, printout or first rate is done, told in German words
    // for a screen reader ("Ganzer Plan kopiert", "Erste Rate 03.2027");
    // nothing is told when the user cancelled or when a message box tells
    // a failure.
    void finished(const QString& text);
    // The user confirmed a month for the first rate.
    void firstRateChosen(tilgomat::CalendarMonth month);
    // The user applied an adjustment of the plan ("Übernehmen"); nothing
    // comes when the dialog was cancelled.
    void adjustmentChosen(const tilgomat::PlanAdjustment& adjustment);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMenu(const QPoint& globalPosition);
    void ShowMenuAtCurrentRow();
    void CopySelectedRow();
    void CopyWholePlan();
    void AskAndSave(const FileFormat& format);
    void AskAndPrint();
    void AskFirstRate();
    void AskAdjustment();
    QString AskSaveFileName(const FileFormat& format);
    // Runs a save or print that may take long behind a progress dialog,
    // then tells a failure, or says `done` once it has succeeded.
    void RunWithProgress(const QString& what, const QString& done,
                         const std::function<ExportResult(const PrintProgress&)>& work);

    QAbstractItemView& list;
    PlanExporter& exporter;
    PlanChoices& choices;
    QAction* copyRowAction = nullptr;
    QAction* firstRateAction = nullptr;
    // One menu for every opening: its entries keep their accessible objects,
    // so a screen reader reads them the second time too.
    QMenu* menu;
};

} // namespace tilgomat
