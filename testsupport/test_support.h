#pragma once
// Fixtures shared by the tests: scripted dialogs, a private settings file, a fixed clock.
#include "platform/dialogs.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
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
    // A technician slow to answer: with holdMs above 0 every message box and file dialog stays
    // open that long while the event loop runs (the line goes on talking), then is answered.
    int holdMs = 0;
    int fileDialogs = 0;          // open, save and folder dialogs shown
    int answered = 0;             // boxes and file dialogs answered so far
    std::function<void()> onOpen; // runs as each box or file dialog opens (the device goes on)
    int deepest = 0;              // the most boxes and file dialogs open at once

    QStringList prompts() const;

private:
    void hold();
    int open_ = 0;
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

// Counts the paint events that reach a widget and the widgets inside it, from now on.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* root);
    ~PaintCounter() override;
    int count() const { return total_; }
    int count(const QWidget* widget) const;
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> root_;
    int total_ = 0;
    std::map<const QObject*, int> perWidget_;
};

// Writes every property the object's own class declares back with the value it holds;
// returns how many it wrote.
int WriteEveryPropertyBack(QObject& object);

// Shows a window, waits until it is on screen and lets every pending paint happen.
void ShowAndSettle(QWidget& window);
// Runs the pending events, paints included.
void Settle();

// What the screen shows of a shown window, and whether that is exactly a whole new picture of
// it (what small repaints left behind must always be).
QImage ScreenOf(QWidget& window);
bool ScreenShowsAWholeNewPicture(QWidget& window);

// The answer to a box that nobody answers and that must change nothing: OK where it is the
// only button, else Abort, No or Cancel.
int HarmlessBoxAnswer(int style);

} // namespace testsupport
