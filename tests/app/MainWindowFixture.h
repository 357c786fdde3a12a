#pragma once
// The real main window around each test, with a watch that fails the test,
// rather than hang it, when a dialog opens unexpectedly.
#include "support/ModalWatch.h"
#include "app/MainWindow.h"
#include "accessibility/AccessibleControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest/QTest>

#include <memory>
#include <string>

struct MainWindowFixture {
    std::unique_ptr<ModalBoxWatch> boxes;
    std::unique_ptr<tilgomat::MainWindow> window;

    void Start(std::string aboutText = "Hilfe")
    {
        boxes = std::make_unique<ModalBoxWatch>();
        // As the program does at its start.
        tilgomat::InstallAccessibleControls();
        window = std::make_unique<tilgomat::MainWindow>(std::move(aboutText));
        window->show();
        // As when the user starts the program: it is the active window.
        QApplication::setActiveWindow(window.get());
    }

    // Closes what is open and fails the running test if a box opened unexpectedly.
    void Stop()
    {
        const QStringList unexpected = boxes ? boxes->unexpected : QStringList();
        if (QWidget* plan = PlanWindow())
            plan->close();
        window.reset();
        boxes.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected box: " + unexpected.join(", ")));
    }

    // A control by its object name (see app/MainWindowControls.h).
    template <typename Widget = QWidget>
    Widget* Control(const char* name) const
    {
        return window->findChild<Widget*>(QString::fromLatin1(name));
    }

    // What a label, field, frame or button shows.
    QString Text(const char* name) const
    {
        const QWidget* control = Control(name);
        if (const auto* field = qobject_cast<const QLineEdit*>(control))
            return field->text();
        if (const auto* label = qobject_cast<const QLabel*>(control))
            return label->text();
        if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            return frame->title();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            return button->text();
        return {};
    }

    // Sets the four inputs as a user would, one after the other; each change
    // is read at once.
    void SetInputs(const QString& credit, const QString& yearlyPayment, int interestPosition,
                   int years) const
    {
        Control<QLineEdit>("credit")->setText(credit);
        Control<QLineEdit>("yearlyPayment")->setText(yearlyPayment);
        Control<QSlider>("interest")->setValue(interestPosition);
        Control<QSlider>("years")->setValue(years);
    }

    // Clicks "Tilgungsplan"; the plan window it opened, if any.
    QWidget* OpenPlan() const
    {
        QTest::mouseClick(Control<QAbstractButton>("planButton"), Qt::LeftButton);
        return PlanWindow();
    }

    // The open plan window, if any.
    static QWidget* PlanWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == QLatin1String("Tilgungsplan"))
                return widget;
        }
        return nullptr;
    }
};
