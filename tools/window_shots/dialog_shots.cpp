#include "tools/window_shots/dialog_shots.h"

#include "platform/paths.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/frm_set_alarm.h"
#include "plugins/common/module_window_base.h"
#include "plugins/drelmkesqvb/frm_set_alarm.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "tools/devsim/drelma_telegram.h"
#include "tools/window_shots/shots.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <functional>

namespace windowshots {

namespace {

// Where the pictures of the running ShootDialogs go; empty outside it.
struct Target {
    QString folder;
    QString prefix;
    int language = 0;
    int written = 0;
};
Target gTarget;

QString ClassName(const QWidget& window) {
    // A family's own form in a namespace is named by its class alone.
    const QString name = QString::fromLatin1(window.metaObject()->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

void Save(QWidget& window, const QString& suffix = QString()) {
    gTarget.written += SaveWindow(window, gTarget.folder,
                                  QStringLiteral("%1_%2%3_lang%4")
                                      .arg(gTarget.prefix, ClassName(window), suffix)
                                      .arg(gTarget.language));
}

QList<QWidget*> ShownWindows() {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown << window;
    }
    return shown;
}

// Runs one opener and saves the windows it left open, by class name so two runs name them
// alike, then closes them as the technician would.
void ShootOpened(const std::function<void()>& open) {
    const QList<QWidget*> before = ShownWindows();
    open();
    QCoreApplication::sendPostedEvents();
    QList<QWidget*> opened;
    for (QWidget* window : ShownWindows()) {
        if (!before.contains(window))
            opened << window;
    }
    std::stable_sort(opened.begin(), opened.end(), [](const QWidget* a, const QWidget* b) {
        return std::strcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
    });
    for (qsizetype i = 0; i < opened.size(); ++i)
        Save(*opened[i], i == 0 ? QString() : QString::number(i));
    for (QWidget* window : opened)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A handler of the window, called by name: only where the window has it.
bool HasHandler(const QWidget& window, const char* handler) {
    return window.metaObject()->indexOfMethod(QByteArray(handler).append("()").constData()) >= 0;
}

void Call(QWidget& window, const char* handler) {
    if (HasHandler(window, handler))
        ShootOpened([&] { QMetaObject::invokeMethod(&window, handler, Qt::DirectConnection); });
}

// The logger's Start entry: the handler runs when the menu has set its check mark.
QAction* LogDataEntry(QWidget& window) {
    if (auto* w = qobject_cast<LoggingWindowBase*>(&window))
        return w->mnuLogData;
    if (window.inherits("frmOstrel"))
        return static_cast<frmOstrel&>(window).mnuLogData;
    return nullptr;
}

// The alarm-threshold editors wait hidden until an opener prepares and shows them; the levels
// are the device's own (per cent of the bar graph's full scale).
void ShootAlarmEditors(int device) {
    const devsim::DrelmaModule module{};
    const auto percent = [&](std::int16_t raw) { return std::int16_t(raw * 100 / module.barFullScale); };
    const std::int16_t ha = percent(module.mainAlarm);
    const std::int16_t va = percent(module.preAlarm);
    const std::int16_t ia = percent(module.infoAlarm);
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : windows) {
        if (auto* editor = qobject_cast<frmSetAlarm*>(window.data())) {
            ShootOpened([&] {
                editor->SetDetector(std::int16_t(device), 1, ha, va, ia);
                editor->show();
            });
        } else if (auto* qvb = qobject_cast<drelmkesqvb::frmSetAlarm*>(window.data())) {
            ShootOpened([&] {
                qvb->SetDetector(std::int16_t(device), 1, ha, va, ia);
                qvb->show();
            });
        }
    }
}

} // namespace

int ShootDialogs(QWidget& window, const QString& folder, const QString& prefix, int device, int language) {
    gTarget = Target{folder, prefix, language, 0};
    // The report: the comment dialog (answered in AnswerModal), then the viewer.
    Call(window, "mnuProtokollErstellen_Click");
    if (QAction* entry = LogDataEntry(window); entry && HasHandler(window, "mnuLogData_Click")) {
        entry->setChecked(true);
        Call(window, "mnuLogData_Click");
    }
    Call(window, "mnuDevA_Click");
    Call(window, "mnuDevB_Click");
    Call(window, "mnuHEX_Click");
    Call(window, "mnuDeviceSearch_Click");
    Call(window, "mnuDeviceAutoScan_Click");
    ShootAlarmEditors(device);
    const int written = gTarget.written;
    gTarget = Target{};
    return written;
}

int AnswerModal(QDialog& dialog) {
    if (gTarget.folder.isEmpty())
        return QDialog::Rejected;
    Save(dialog);
    if (auto* prompt = qobject_cast<frmPControl*>(&dialog))
        prompt->txtPC->setText(ConfiguredAccessCode());
    if (dialog.metaObject()->indexOfMethod("cmdOK_Click()") < 0)
        return QDialog::Rejected;
    QMetaObject::invokeMethod(&dialog, "cmdOK_Click", Qt::DirectConnection);
    dialog.hide();
    return dialog.result();
}

QString AnswerSaveFile() {
    if (gTarget.folder.isEmpty())
        return QString();
    return platform::DataFolder() + QStringLiteral("/scan.txt");
}

} // namespace windowshots
