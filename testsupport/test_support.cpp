#include "testsupport/test_support.h"

#include "platform/clock.h"

#include <QDialog>

namespace testsupport {

DialogRecorder::DialogRecorder() {
    platform::DialogHandlers h;
    h.msgBox = [this](const QString& prompt, int style, const QString& title) {
        boxes.push_back({prompt, style, title});
        if (answers.empty())
            return int(vbOK);
        const int a = answers.front();
        answers.pop_front();
        return a;
    };
    h.inputBox = [this](const QString&, const QString&, const QString&) {
        if (inputs.empty())
            return QString();
        QString t = inputs.front();
        inputs.pop_front();
        return t;
    };
    auto takeFile = [this]() {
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

QStringList DialogRecorder::prompts() const {
    QStringList l;
    for (const auto& b : boxes)
        l << b.prompt;
    return l;
}

ScopedRegistry::ScopedRegistry() {
    path_ = dir_.path() + QStringLiteral("/registry.ini");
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
    previous_ = platform::SetClock([this]() { return now_; });
}

FixedClock::~FixedClock() {
    platform::SetClock(std::move(previous_));
}

} // namespace testsupport
