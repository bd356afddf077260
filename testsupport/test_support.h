#pragma once
// Fixtures shared by the tests: scripted dialogs, a private settings file, a fixed clock.
#include "platform/dialogs.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

// Records every message box and answers them from a queue (vbOK when the queue is empty).
class DialogRecorder {
public:
    struct Box {
        QString prompt;
        int style;
        QString title;
    };
    DialogRecorder();
    ~DialogRecorder();
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    std::vector<Box> boxes;
    std::deque<int> answers;              // results for the next message boxes
    std::deque<QString> inputs;           // texts for the next input boxes
    std::deque<QString> fileChoices;      // paths for the next open/save/folder dialogs
    std::function<int(QDialog&)> onModal; // what to do with a modal form (default: reject it)
    int beeps = 0;

    QStringList prompts() const;

private:
    platform::DialogHandlers previous_;
};

// Points TOLVAD_REGISTRY at a settings file in a fresh temporary folder.
class ScopedRegistry {
public:
    ScopedRegistry();
    ~ScopedRegistry();
    QString path() const { return path_; }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString path_;
    QByteArray previous_;
    bool hadPrevious_;
};

// Pins platform::Now() to a settable time.
class FixedClock {
public:
    explicit FixedClock(const QDateTime& start);
    ~FixedClock();
    void set(const QDateTime& t) { now_ = t; }
    void advanceMs(qint64 ms) { now_ = now_.addMSecs(ms); }

private:
    QDateTime now_;
    std::function<QDateTime()> previous_;
};

} // namespace testsupport
