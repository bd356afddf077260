#include "platform/dialogs.h"
#include "testsupport/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// What a test gets when it opens a box or dialog that it does not answer (with a
// testsupport::DialogRecorder): the test fails at once, naming the box, and the box gets a
// harmless answer so that nothing waits for a click that never comes.
platform::DialogHandlers failOnUnansweredDialogs() {
    platform::DialogHandlers h;
    h.msgBox = [](const QString& prompt, int style, const QString& title) {
        ADD_FAILURE() << "Unanswered message box \"" << prompt.toStdString() << "\" (title \""
                      << title.toStdString() << "\")";
        return testsupport::HarmlessBoxAnswer(style);
    };
    h.inputBox = [](const QString& prompt, const QString& title, const QString&) {
        ADD_FAILURE() << "Unanswered input box \"" << prompt.toStdString() << "\" (title \""
                      << title.toStdString() << "\")";
        return QString();
    };
    h.openFile = [](const QString& caption, const QString&, const QString&) {
        ADD_FAILURE() << "Unanswered open-file dialog \"" << caption.toStdString() << "\"";
        return QString();
    };
    h.saveFile = [](const QString& caption, const QString&, const QString&) {
        ADD_FAILURE() << "Unanswered save-file dialog \"" << caption.toStdString() << "\"";
        return QString();
    };
    h.chooseFolder = [](const QString& caption, const QString&) {
        ADD_FAILURE() << "Unanswered folder dialog \"" << caption.toStdString() << "\"";
        return QString();
    };
    h.execModal = [](QDialog& dialog) {
        ADD_FAILURE() << "Unanswered modal dialog \"" << dialog.windowTitle().toStdString() << "\"";
        return int(QDialog::Rejected);
    };
    return h;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Tests pin the locale; a test that needs another one sets it itself.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the cases before every run; listing needs no application.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    platform::SetDialogHandlers(failOnUnansweredDialogs());
    return RUN_ALL_TESTS();
}
