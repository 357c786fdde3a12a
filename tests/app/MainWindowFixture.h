#pragma once
// Starts the real program state around each test: main window, sliders,
// first refresh, with Readme.txt taken from a temporary program directory.
#include "EventLoop.h"
#include "ModalBoxWatch.h"
#include "StartUp.h"
#include "Toolkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

struct MainWindowFixture {
    QTemporaryDir programDirectory;
    std::unique_ptr<ModalBoxWatch> boxes;

    // Writes Readme.txt (or nothing, with writeReadme false) and starts up.
    bool Start(const QByteArray& readme = "Hilfe", bool writeReadme = true)
    {
        if (writeReadme) {
            QFile file(programDirectory.filePath(QStringLiteral("Readme.txt")));
            if (!file.open(QIODevice::WriteOnly) || file.write(readme) != readme.size())
                return false;
        }
        boxes = std::make_unique<ModalBoxWatch>();
        ResetQuitRequest();
        return StartUp(programDirectory.path().toStdString());
    }

    // Shuts down and fails the running test if a box opened unexpectedly.
    void Stop()
    {
        const QStringList unexpected = boxes ? boxes->unexpected : QStringList();
        ShutDown();
        boxes.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected box: " + unexpected.join(", ")));
    }

    // Runs the loop's per-event step for everything the toolkit has queued.
    static void HandlePendingEvents()
    {
        Event event;
        while (PollEvent(event))
            HandleEvent(event);
    }

    static void HandleControlEvent(int control) { HandleEvent(Event{ControlEvent, control}); }

    static void SetInputs(const char* credit, const char* annualRate, int interestPosition,
                          int years)
    {
        SetControlText(1, credit);
        SetControlText(6, annualRate);
        SetSliderPosition(4, interestPosition);
        SetSliderPosition(8, years);
        HandleEvent(Event{});
    }
};
