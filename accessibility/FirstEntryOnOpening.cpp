#include "accessibility/AccessibleControls_p.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace tilgomat {

namespace {

// A menu opens with no entry current, and a screen reader says nothing
// until the first Down. With an entry made current, Qt reports it to
// assistive technology as focused, and Orca says it at once, at every
// opening. Made current only after Qt has reported the menu itself as open,
// so the entry is what is said last.
class FirstEntryOnOpening final : public QObject {
public:
    explicit FirstEntryOnOpening(QMenu& menu) : QObject(&menu), menu(&menu) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { MakeFirstEntryCurrent(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void MakeFirstEntryCurrent() const
    {
        if (!menu || !menu->isVisible() || menu->activeAction())
            return;
        for (QAction* entry : menu->actions()) {
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
                menu->setActiveAction(entry);
                return;
            }
        }
    }

    QPointer<QMenu> menu;
};

} // namespace

void MakeFirstEntryCurrentOnOpening(QMenu& menu)
{
    menu.installEventFilter(new FirstEntryOnOpening(menu));
}

} // namespace tilgomat
