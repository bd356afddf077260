/*
 * Tests the about box shown for a control library. It checks the box's texts and layout, how the
 * System Info button finds a tool or reports that none exists, and that ShowModal goes through the
 * platform's dialog hook. The tests put in a test registry, a recorder of message boxes and an
 * empty search path, so the host's own tools and settings cannot change the result.
 */
#include "controls/offscreen/control_about_box.h"

#include "platform/registry.h"
#include "platform/settings_store.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// These are the texts of one library's about box. Other tests change only the library, caption and
// title from here.
ControlAboutInfo pelgorLike() {
    ControlAboutInfo info;
    info.library = QStringLiteral("Pelgor");
    info.caption = QStringLiteral("Über das Pelgor Control");
    info.title = QStringLiteral("Pelgor Control");
    info.unavailableMessage = QStringLiteral("System Information Is Unavailable At This Time");
    return info;
}

// Keeps the search path free of any system-information tool while a test runs.
class EmptySearchPath {
public:
    // The temporary folder, empty until a test puts a tool into it, becomes the whole PATH. The
    // destructor restores the former value, and the folder is removed with the object.
    EmptySearchPath() : previous_(qgetenv("PATH")) { qputenv("PATH", dir_.path().toLocal8Bit()); }
    ~EmptySearchPath() { qputenv("PATH", previous_); }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

const QString kKey = QString::fromLatin1(platform::kTolvadKey);
} // namespace

TEST(ControlAboutBox, LoadSetsCaptionVersionAndCopyright) {
    ControlAboutBox box(pelgorLike());
    // The object name is built from the library name: "frmAbout" + "Pelgor".
    EXPECT_EQ(box.objectName(), QStringLiteral("frmAboutPelgor"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Über das Pelgor Control"));
    EXPECT_EQ(box.lblTitle->text(), QStringLiteral("Pelgor Control"));
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Version 1.0.0"));
    EXPECT_TRUE(box.lblCopyright->text().contains(QLatin1Char('\n')));
    EXPECT_EQ(box.cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    EXPECT_EQ(box.picIcon->pixmap().size(), QSize(16, 15));
    EXPECT_NE(box.Line1[0], nullptr);
    EXPECT_NE(box.Line1[1], nullptr);
}

TEST(ControlAboutBox, EveryLibrarysTextsFit) {
    const char* const libraries[] = {"Pelgor", "Stavik", "Relais"};
    for (const char* library : libraries) {
        ControlAboutInfo info = pelgorLike();
        info.library = QString::fromLatin1(library);
        info.caption = QStringLiteral("Über das %1 Control").arg(info.library);
        info.title = QStringLiteral("%1 Control").arg(info.library);
        ControlAboutBox box(info);
        box.show();
        // The layout check runs on the shown window, so the box must be exposed first. An empty
        // problem text means every text fits.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_EQ(testsupport::LayoutProblems(&box), "") << library;
    }
}

TEST(ControlAboutBox, NoToolShowsTheLibrarysMessage) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    EmptySearchPath path;
    struct Case {
        // There are three ways to have no tool: no setting, a setting naming a missing absolute
        // path, and a bare name that is not on the emptied PATH. Each must give exactly one
        // OK-only message box with the library's message, titled with the library name.
        const char* sysInfo; // nullptr: no setting at all
    } cases[] = {{nullptr}, {"/nonexistent/folder/sysinfo-tool"}, {"no-such-tool-here"}};
    for (const auto& c : cases) {
        if (c.sysInfo) {
            ASSERT_TRUE(
                RegWrite(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("SysInfo"), QString::fromUtf8(c.sysInfo)));
        }
        ControlAboutBox box(pelgorLike());
        // The recorder is cleared after the box is built, so only the click's message counts.
        dialogs.boxes.clear();
        box.cmdSysInfo->click();
        ASSERT_EQ(dialogs.boxes.size(), 1u) << (c.sysInfo ? c.sysInfo : "none");
        EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("System Information Is Unavailable At This Time"));
        EXPECT_EQ(dialogs.boxes[0].style, int(vbOKOnly));
        EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Pelgor"));
    }
}

TEST(ControlAboutBox, ConfiguredToolIsStartedWithoutMessage) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    EmptySearchPath path;
    // The script writes this marker file when it runs. Its own name contains a space, so the
    // started path must reach the shell whole.
    const QString marker = registry.folder() + QStringLiteral("/started");
    const QString tool = registry.folder() + QStringLiteral("/sysinfo tool.sh");
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8());
    script.close();
    // Owner execute permission makes the script runnable. The SysInfo setting under
    // HKEY_LOCAL_MACHINE names it, and FindSysInfoTool must return that path unchanged.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("SysInfo"), tool));

    EXPECT_EQ(ControlAboutBox::FindSysInfoTool(), tool);
    ControlAboutBox box(pelgorLike());
    box.StartSysInfo();
    EXPECT_TRUE(dialogs.boxes.empty());
    QElapsedTimer waited;
    waited.start();
    // The tool runs in its own process, so the test polls for the marker for up to 5 seconds
    // instead of expecting it at once.
    while (!QFile::exists(marker) && waited.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(marker));
}

TEST(ControlAboutBox, CommonToolOnTheSearchPathIsFound) {
    testsupport::ScopedRegistry registry;
    EmptySearchPath path;
    // With no registry setting, a tool named hardinfo in the search path is found and returned by
    // its full path.
    const QString tool = path.folder() + QStringLiteral("/hardinfo");
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ControlAboutBox::FindSysInfoTool(), tool);
}

TEST(ControlAboutBox, ShowModalRunsTheBoxThroughTheDialogSeam) {
    testsupport::DialogRecorder dialogs;
    QString seen;
    // The recorder runs the modal dialog instead of an event loop. It records the title, clicks OK
    // if that button exists, and returns the dialog's result.
    dialogs.onModal = [&seen](QDialog& d) {
        seen = d.windowTitle();
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        if (ok)
            ok->click();
        return d.result();
    };
    ControlAboutBox::ShowModal(pelgorLike());
    EXPECT_EQ(seen, QStringLiteral("Über das Pelgor Control"));
}
