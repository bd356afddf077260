// The print library is judged before it is loaded: another library under its name never runs
// and never stays mapped, so the right file put back prints with the next print; an empty or
// cut-short one is named as damaged. A library the print library needs that is missing or broken
// (a copy cut short is found before the loader would map it) is named in the box, and once it is
// there again the next print goes ahead.
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/report_printer.h"

#include "platform/qt_language.h"
#include "testsupport/file_faults.h"
#include "testsupport/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kReportLibrary = QStringLiteral("PrintLibraryTest");

QString built(const char* name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

// Whether a file of `folder` is mapped into this process.
bool mappedFrom(const QString& folder) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) &&
           QString::fromUtf8(maps.readAll()).contains(folder + QLatin1Char('/'));
}

// The first bytes of a file, as an interrupted copy leaves it.
QByteArray startOf(const QString& path, qint64 bytes) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

class PrintLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder = SetReportPrintingFolder(dir.path());
        viewer = frmProtokoll::Default(kReportLibrary);
        viewer->setText(QStringLiteral("     a page"));
        viewer->show();
        dialogs.onModal = [this](QDialog& d) {
            if (qobject_cast<QPrintDialog*>(&d))
                ++printDialogs;
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        SetReportPrintingFolder(previousFolder);
        platform::SetQtLanguage(2);
        frmProtokoll::Unload(kReportLibrary);
    }
    // The boxes shown so far, one after the other.
    std::string said() const { return dialogs.prompts().join(QLatin1Char('|')).toStdString(); }
    void replaceLibrary(const QString& from) {
        QFile::remove(library);
        ASSERT_TRUE(QFile::copy(from, library));
    }
    QTemporaryDir dir;
    const QString library = dir.filePath(QStringLiteral("libReportPrinting.so"));
    QString previousFolder;
    testsupport::DialogRecorder dialogs;
    frmProtokoll* viewer = nullptr;
    int printDialogs = 0;
};

} // namespace

TEST_F(PrintLibrary, AnotherLibraryUnderItsNameIsNeverLoadedAndTheRightOnePrintsNext) {
    for (const char* other : {"libOffScreen.so", "libPlatform.so"}) {
        SCOPED_TRACE(other);
        ASSERT_NO_FATAL_FAILURE(replaceLibrary(built(other)));
        viewer->cmdDrucken->click();
        ASSERT_EQ(said(), PrintingLibraryFaultText(library, PrintingLibraryFault::NotOurs).toStdString());
        EXPECT_EQ(printDialogs, 0);
        EXPECT_FALSE(mappedFrom(dir.path()));
        dialogs.boxes.clear();
    }

    // The right file put back: the next print asks for a printer, and says nothing else. It is
    // put back as a link to the library this test program holds already, so the loader takes
    // that one instead of mapping a second copy of it.
    QFile::remove(library);
    ASSERT_TRUE(QFile::link(built("libReportPrinting.so"), library));
    viewer->cmdDrucken->click();
    EXPECT_EQ(said(), "");
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(mappedFrom(dir.path()));
}

// The print library itself left empty, overwritten or cut short by an interrupted copy: named as
// damaged, not as another library, and never loaded; the right file put back prints next.
TEST_F(PrintLibrary, ThePrintLibraryItselfEmptyOrCutShortIsNamedDamaged) {
    const QString right = built("libReportPrinting.so");
    struct Case {
        const char* what;
        int language;
        QByteArray content;
        const char* reason;
    } cases[] = {
        {"half of its loaded part", 2, testsupport::InterruptedCopyOf(right),
         "Cannot print: the print library is empty, damaged or incomplete."},
        {"empty", 1, QByteArray(),
         "Drucken nicht möglich: die Druckbibliothek ist leer, beschädigt oder unvollständig."},
        {"garbage", 3, QByteArray(4096, '\x5a'),
         "Impression impossible : la bibliothèque d'impression est vide, endommagée ou incomplète."},
        {"its header cut", 4, startOf(right, 60),
         "Printen niet mogelijk: de printbibliotheek is leeg, beschadigd of onvolledig."},
    };
    ASSERT_GT(cases[0].content.size(), 64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(library);
        QFile f(library);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        ASSERT_TRUE(platform::SetQtLanguage(c.language));
        viewer->cmdDrucken->click();
        EXPECT_EQ(said(), (library + QStringLiteral("\r\n\r\n") + QString::fromUtf8(c.reason)).toStdString());
        EXPECT_EQ(printDialogs, 0);
        EXPECT_FALSE(mappedFrom(dir.path()));
        dialogs.boxes.clear();
    }

    // The right file put back (as a link, see above): the next print asks for a printer.
    QFile::remove(library);
    ASSERT_TRUE(QFile::link(right, library));
    viewer->cmdDrucken->click();
    EXPECT_EQ(said(), "");
    EXPECT_EQ(printDialogs, 1);
}

TEST_F(PrintLibrary, ALibraryThePrintLibraryNeedsIsNamedWhenItIsMissingOrBroken) {
    struct Case {
        const char* what;
        int language;
        std::optional<QByteArray> content; // none: no file at all
        const char* reason;                // %D is the folder
    } cases[] = {
        {"missing", 2, std::nullopt,
         "Cannot print: the library libPrintStandInNeed.so, which the print library needs, is missing."},
        {"empty", 4, QByteArray(),
         "Printen niet mogelijk: de bibliotheek %D/libPrintStandInNeed.so, die de printbibliotheek nodig "
         "heeft, is "
         "leeg of beschadigd."},
        {"cut short", 3, startOf(QStringLiteral(PRINT_STAND_IN_NEED), 4096),
         "Impression impossible : la bibliothèque %D/libPrintStandInNeed.so, dont la bibliothèque "
         "d'impression a "
         "besoin, est vide ou endommagée."},
        {"garbage", 1, QByteArray(4096, '\x5a'),
         "Drucken nicht möglich: die Bibliothek %D/libPrintStandInNeed.so, die die Druckbibliothek braucht, "
         "ist "
         "leer oder beschädigt."},
    };
    ASSERT_NO_FATAL_FAILURE(replaceLibrary(QStringLiteral(PRINT_STAND_IN)));
    const QString needed = dir.filePath(QStringLiteral("libPrintStandInNeed.so"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(needed);
        if (c.content) {
            QFile f(needed);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.content);
        }
        ASSERT_TRUE(platform::SetQtLanguage(c.language));
        viewer->cmdDrucken->click();
        const QString reason = QString::fromUtf8(c.reason).replace(QStringLiteral("%D"), dir.path());
        EXPECT_EQ(said(), (library + QStringLiteral("\r\n\r\n") + reason).toStdString());
        EXPECT_FALSE(viewer->property("printedByStandIn").isValid());
        dialogs.boxes.clear();
    }

    // The library it needs put back: the next print goes ahead.
    QFile::remove(needed);
    ASSERT_TRUE(QFile::copy(QStringLiteral(PRINT_STAND_IN_NEED), needed));
    viewer->cmdDrucken->click();
    EXPECT_EQ(said(), "");
    EXPECT_EQ(viewer->property("printedByStandIn"), QVariant(1));
}
