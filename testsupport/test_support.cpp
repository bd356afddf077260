/*
 * Each fixture here swaps something in for its lifetime: the constructor installs dialog handlers,
 * a clock or an environment variable and keeps what it replaced, and the destructor puts it back,
 * so nested fixtures must unwind in reverse order. DialogRecorder answers from the queues a test
 * filled and falls back to a default when one runs dry. PaintCounter watches the whole application
 * through an event filter, and the free functions show, settle, grab and compare windows for the
 * paint tests.
 */
#include "testsupport/test_support.h"

#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMetaProperty>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace testsupport {

DialogRecorder::DialogRecorder() {
    platform::DialogHandlers h;
    // Only message boxes land in boxes; each goes through hold(), so onOpen, holdMs and deepest
    // see it before its answer is taken.
    h.msgBox = [this](const QString& prompt, int style, const QString& title) {
        boxes.push_back({prompt, style, title});
        hold();
        if (answers.empty())
            return int(vbOK);
        const int a = answers.front();
        answers.pop_front();
        return a;
    };
    // Input boxes are neither recorded, held nor counted in answered; an empty queue yields an
    // empty string.
    h.inputBox = [this](const QString&, const QString&, const QString&) {
        if (inputs.empty())
            return QString();
        QString t = inputs.front();
        inputs.pop_front();
        return t;
    };
    // One queue serves open, save and folder dialogs alike, so a test queues paths in the order
    // the code asks for them.
    auto takeFile = [this]() {
        ++fileDialogs;
        hold();
        if (fileChoices.empty())
            return QString();
        QString t = fileChoices.front();
        fileChoices.pop_front();
        return t;
    };
    h.openFile = [takeFile](const QString&, const QString&, const QString&) { return takeFile(); };
    h.saveFile = [takeFile](const QString&, const QString&, const QString&) { return takeFile(); };
    h.chooseFolder = [takeFile](const QString&, const QString&) { return takeFile(); };
    h.execModal = [this](QDialog& d) {
        if (onModal)
            return onModal(d);
        return int(QDialog::Rejected);
    };
    h.beep = [this]() { ++beeps; };
    previous_ = platform::SetDialogHandlers(std::move(h));
}

DialogRecorder::~DialogRecorder() {
    platform::SetDialogHandlers(std::move(previous_));
}

// While the nested loop runs, the line's events may open another box, which re-enters hold();
// open_ then reaches 2 and deepest records it.
void DialogRecorder::hold() {
    if (onOpen)
        onOpen();
    ++open_;
    deepest = std::max(deepest, open_);
    if (holdMs > 0) {
        QEventLoop loop;
        QTimer::singleShot(holdMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    --open_;
    ++answered;
}

QStringList DialogRecorder::prompts() const {
    QStringList l;
    for (const auto& b : boxes)
        l << b.prompt;
    return l;
}

ScopedRegistry::ScopedRegistry() {
    path_ = dir_.path() + QStringLiteral("/registry.ini");
    // Both the old value and whether it was set are kept, since the destructor must tell an unset
    // variable from an empty one.
    hadPrevious_ = qEnvironmentVariableIsSet("TOLVAD_REGISTRY");
    previous_ = qgetenv("TOLVAD_REGISTRY");
    qputenv("TOLVAD_REGISTRY", path_.toLocal8Bit());
}

ScopedRegistry::~ScopedRegistry() {
    if (hadPrevious_)
        qputenv("TOLVAD_REGISTRY", previous_);
    else
        qunsetenv("TOLVAD_REGISTRY");
}

FixedClock::FixedClock(const QDateTime& start) : now_(start) {
    // The lambda captures this, so set and advanceMs change platform::Now() at once; the clock
    // must outlive code that reads it.
    previous_ = platform::SetClock([this]() { return now_; });
}

FixedClock::~FixedClock() {
    platform::SetClock(std::move(previous_));
}

PaintCounter::PaintCounter(QWidget* root) : root_(root) {
    qApp->installEventFilter(this);
}

PaintCounter::~PaintCounter() {
    qApp->removeEventFilter(this);
}

int PaintCounter::count(const QWidget* widget) const {
    const auto it = perWidget_.find(widget);
    return it == perWidget_.end() ? 0 : it->second;
}

void PaintCounter::reset() {
    total_ = 0;
    perWidget_.clear();
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    // Every event passes on unchanged; once root is deleted QPointer turns it null and counting
    // stops.
    if (event->type() == QEvent::Paint && root_ && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w == root_ || root_->isAncestorOf(w)) {
            ++total_;
            ++perWidget_[watched];
        }
    }
    return false;
}

int WriteEveryPropertyBack(QObject& object) {
    const QMetaObject* meta = object.metaObject();
    int written = 0;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        EXPECT_TRUE(p.write(&object, p.read(&object))) << p.name();
        ++written;
    }
    return written;
}

void ShowAndSettle(QWidget& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
}

void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QImage ScreenOf(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool ScreenShowsAWholeNewPicture(QWidget& window) {
    return ScreenOf(window) == window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int HarmlessBoxAnswer(int style) {
    // Only the low three bits choose the answer; any button set not listed gets Cancel.
    switch (style & 7) {
    case vbOKOnly:
        return int(vbOK);
    case vbAbortRetryIgnore:
        return int(vbAbort);
    case vbYesNo:
        return int(vbNo);
    default:
        return int(vbCancel);
    }
}

} // namespace testsupport
