#pragma once
// Copy, save, print and PDF for a list that shows the plan: a context menu
// (right click, the Menu key, Shift+F10) and shortcuts on the list, the file
// and printer dialogs, a progress dialog for long prints and the message
// boxes. The formats themselves live in files of their own and take the
// figures from the list's model as numbers (PlanCellRole); a new file
// format is one such file and one menu line here.
#include "planexport/PlanPages.h"
#include "planexport/PlanSummary.h"
#include "planexport/WholeFileSave.h"

#include <QObject>
#include <QPageLayout>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QAction;
class QMenu;
class QPrinter;

namespace tilgomat {

class PlanExportMenu final : public QObject {
    Q_OBJECT

public:
    // Owned by the list; its actions and shortcuts live as long as the list.
    PlanExportMenu(QAbstractItemView& list, PlanSummary summary);

    // The work behind the menu entries once a file or printer is chosen;
    // each tells a failure in a message box and returns false then (also
    // when the user cancelled). A file's format is named by its suffix:
    // "csv", "pdf" or "xlsx".
    void CopySelectedRow() const;
    void CopyWholePlan() const;
    bool SaveAs(const QString& format, const QString& fileName) const;
    bool Print(QPrinter& printer) const;

    // A4 portrait with 15 mm margins, for the PDF and as the printer's
    // starting choice.
    static QPageLayout DefaultPageLayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FileFormat {
        QString suffix;
        QString dialogTitle;
        QString filter;
        std::function<SaveEnd(QIODevice&)> write;
    };

    QAction* AddAction(const QString& text, const QKeySequence& shortcut,
                       const std::function<void()>& work);
    void AddFileEntry(const QString& text, const QKeySequence& shortcut, FileFormat format);
    void ShowMenu(const QPoint& globalPosition);
    void ShowMenuAtCurrentRow();
    void AskAndSave(const FileFormat& format);
    void AskAndPrint();
    void CopyRows(int first, int count, bool withTitles) const;
    const QAbstractItemModel& Plan() const;
    SaveEnd WritePdf(QIODevice& file, const QPageLayout& pageLayout, const PageChoice& choice) const;
    PrintEnd PrintWithProgress(QPagedPaintDevice& device, const QString& what, const PageChoice& choice,
                               const std::function<void()>& beforeCancel) const;
    // True when saved; a failure is told in a message box.
    bool Save(const QString& fileName, const std::function<SaveEnd(QIODevice&)>& write) const;

    QAbstractItemView& list;
    const PlanSummary summary;
    std::vector<FileFormat> fileFormats;
    QAction* copyRowAction;
    std::vector<QAction*> menuActions;   // in menu order
    // One menu for every opening: its entries keep their accessible objects,
    // so a screen reader reads them the second time too.
    QMenu* menu;
};

// Gives the list its export menu; the list owns it.
PlanExportMenu* InstallPlanExport(QAbstractItemView& list, PlanSummary summary);

} // namespace tilgomat
