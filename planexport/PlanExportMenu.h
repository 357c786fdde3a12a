#pragma once
// The plan's context menu on the list that shows it (right click, the Menu
// key, Shift+F10) and the same entries as shortcuts: it asks for the file
// or printer, shows the progress of long prints, tells failures in message
// boxes and says in words what it has done. The exporter does the work; a
// new file format is a line there and a line here.
#include "planexport/PlanExporter.h"

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <vector>

class QAbstractItemView;
class QAction;
class QMenu;

namespace tilgomat {

class PlanExportMenu final : public QObject {
    Q_OBJECT

public:
    // Owned by the list; its actions and shortcuts live as long as the list.
    PlanExportMenu(QAbstractItemView& list, PlanExporter& exporter);

    PlanExporter& Exporter() const { return exporter; }

signals:
    // A copy, file, printout or first rate is done, told in German words
    // for a screen reader ("Ganzer Plan kopiert", "Erste Rate 03.2027");
    // nothing is told when the user cancelled or when a message box tells
    // a failure.
    void finished(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FileFormat {
        PlanFormat format;
        QString suffix;
        QString dialogTitle;
        QString filter;
        QString progressText;   // shown when the save takes long
        QString savedAs;        // "als CSV", in the words that tell it is done
    };

    QAction* AddAction(const QString& text, const QKeySequence& shortcut,
                       const std::function<void()>& work);
    void AddFileEntry(const QString& text, const QKeySequence& shortcut, FileFormat format);
    void ShowMenu(const QPoint& globalPosition);
    void ShowMenuAtCurrentRow();
    void CopySelectedRow();
    void CopyWholePlan();
    void AskAndSave(const FileFormat& format);
    void AskAndPrint();
    void AskFirstRate();
    // Runs a save or print that may take long behind a progress dialog,
    // then tells a failure, or says `done` once it has succeeded.
    void RunWithProgress(const QString& what, const QString& done,
                         const std::function<ExportResult(const PrintProgress&)>& work);

    QAbstractItemView& list;
    PlanExporter& exporter;
    std::vector<FileFormat> fileFormats;
    QAction* copyRowAction;
    std::vector<QAction*> menuActions;   // in menu order
    // One menu for every opening: its entries keep their accessible objects,
    // so a screen reader reads them the second time too.
    QMenu* menu;
};

// Gives the list its exporter and export menu; the list owns both.
PlanExportMenu& InstallPlanExport(QAbstractItemView& list, PlanSummary summary);

} // namespace tilgomat
