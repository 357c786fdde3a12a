#pragma once
// The print dialog's "Pages from … to" range, kept to the pages the plan
// fills on the paper and orientation chosen in the dialog's properties.
// Qt's dialog fixes its range before it shows, and neither tells nor applies
// a change of paper until the whole dialog is accepted; this reads the
// choice from the properties dialog's own controls when it is confirmed.
// Where the controls are not found, the starting range stays: it reaches as
// far as the plan does on the starting paper in either orientation.
#include <QObject>
#include <QPageLayout>
#include <QPointer>

#include <functional>

class QDialog;
class QPrintDialog;
class QSpinBox;

namespace tilgomat {

// How many pages the plan fills on paper of this layout.
using PagesOnPaper = std::function<int(const QPageLayout&)>;

class PrintRangeFollower final : public QObject {
    Q_OBJECT

public:
    // Sets the dialog's starting range for its printer's paper. Must not
    // outlive the dialog.
    PrintRangeFollower(QPrintDialog& dialog, PagesOnPaper pagesOn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QDialog& properties);
    void Follow(const QDialog& properties);
    void ShowRange(int lastPage, int pageCount);

    QPrintDialog& dialog;
    const PagesOnPaper pagesOn;
    QSpinBox* const from;
    QSpinBox* const to;
    QPointer<QDialog> watched;
    int startingLastPage = 1;
    int startingPageCount = 1;
    int shownPageCount = 1;   // what "to" stands at while the user leaves it
};

} // namespace tilgomat
