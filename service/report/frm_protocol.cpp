/*
 * Builds, shows, saves and prints the protocol report in a single shared, modeless window. Default
 * makes that window on first use, gives it the current language's captions and registers a loader
 * so later language passes reach it while it exists; WA_DeleteOnClose and a QPointer let closing
 * or Unload discard it. Protocol_Create runs the device-part builder, which first asks for the
 * comment lines in a modal dialog, then the extinguisher-part builder; each reads the device
 * window through a DisplayProtocolSource and keeps its text in mSection1 or mSection2. Saving and
 * printing use those kept texts, not what the shown box holds.
 */
#include "service/report/frm_protocol.h"

#include "platform/dialogs.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/report_printer.h"
#include "plugins/common/twips.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/device_window/frm_display.h"
#include "service/report/display_protocol_source.h"
#include "service/report/frm_protocol_comment.h"
#include "service/report/protocol_device_part.h"
#include "service/report/protocol_extinguisher_part.h"
#include "service/values/cls_quend_values.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>

namespace {

// A QPointer turns null when the window is deleted, so after a close or Unload both IsLoaded and
// Default see that no window exists.
QPointer<frmProtocol>& sharedReport() {
    static QPointer<frmProtocol> instance;
    return instance;
}

// The captions of the current language onto a window made after the language pass.
void applyCaptions(const QString& form, CaptionTargets& targets) {
    ApplyCaptionRows(form, &targets, CaptionContextFor(EffectiveLanguage(gCurLanguage)));
}

// An open report follows a later language change; a closed one is not loaded for it.
void registerCaptionLoader() {
    // The loader is registered once per process; because it checks IsLoaded, a language pass
    // updates an open report but never creates one.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    SetCaptionFormLoader(QStringLiteral("frmProtocol"), [](const DeviceWindowAccess&) -> CaptionTargets* {
        return frmProtocol::IsLoaded() ? &frmProtocol::Default()->captions : nullptr;
    });
}

// The value model of the shown device; a blank one before the first telegram.
clsQuendValues& valueModel() {
    // ValueModelOrNull can give null before the first telegram.
    if (clsQuendValues* values = ValueModelOrNull())
        return *values;
    static clsQuendValues blank;
    // The static model is reset on every call, so a change made through an earlier returned
    // reference does not reach the next report.
    blank = clsQuendValues();
    return blank;
}

} // namespace

frmProtocol::frmProtocol(QWidget* parent) : QDialog(parent), captions(this) {
    setObjectName(QStringLiteral("frmProtocol"));
    QFont design = font();
    design.setPointSizeF(8.25);
    setFont(design);
    setWindowTitle(QStringLiteral("Protokoll"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setModal(false);
    // The box is wide enough for a whole 91-character line beside its scroll bar.
    const int margin = TwipsToPixels(135);
    int boxWidth = TwipsToPixels(9960);
    for (int i = 0; i <= 2; ++i) {
        auto* box = new QTextEdit(this);
        box->setObjectName(QStringLiteral("rtxtProtocol"));
        box->setAcceptRichText(false);
        box->setLineWrapMode(QTextEdit::NoWrap);
        box->setFont(ProtocolFont());
        // The box must fit 91 dashes in the protocol font plus both document margins, both frame
        // sides, a scroll bar and 4 pixels of slack, whichever is wider than the design width.
        const int line = QFontMetrics(box->font()).horizontalAdvance(QString(91, QLatin1Char('-')));
        boxWidth =
            std::max(boxWidth, line + int(2 * box->document()->documentMargin()) + 2 * box->frameWidth() +
                                   box->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
        // Box 0 is the only visible one; boxes 1 and 2 hold the sections.
        box->setVisible(i == 0);
        rtxtProtocol.set(i, box);
        captions.add(QStringLiteral("rtxtProtocol"), i, box);
    }
    // Geometry is set after the loop because boxWidth is final only once every box has been
    // measured; all three get the same rectangle.
    for (int i = 0; i <= 2; ++i)
        rtxtProtocol(i)->setGeometry(margin, TwipsToPixels(90), boxWidth, TwipsToPixels(6450));
    // The window width follows the box width, so a wider font widens the window.
    const int width = 2 * margin + boxWidth;
    setFixedSize(width, TwipsToPixels(7155));

    // Each button is also registered with captions, so the language pass can replace its German
    // default text.
    auto button = [this](const char* name, const QString& text, int x, int buttonWidth) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, TwipsToPixels(6690), buttonWidth, TwipsToPixels(350));
        b->setAutoDefault(false);
        captions.add(QString::fromLatin1(name), b);
        return b;
    };
    cmdSave = button("cmdSave", QStringLiteral("Speichern"), margin, TwipsToPixels(1425));
    cmdPrint = button("cmdPrint", QStringLiteral("Drucken"), TwipsToPixels(1800), TwipsToPixels(1425));
    cmdSavePrint = button("cmdSavePrint", QStringLiteral("Speichern und Drucken"), TwipsToPixels(3465),
                          TwipsToPixels(2790));
    // Right-aligned: its right edge lies one margin inside the window, mirroring cmdSave on the
    // left.
    cmdCancel = button("cmdCancel", QStringLiteral("Schließen"), width - margin - TwipsToPixels(1425),
                       TwipsToPixels(1425));
    connect(cmdSave, &QPushButton::clicked, this, &frmProtocol::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmProtocol::cmdPrint_Click);
    connect(cmdSavePrint, &QPushButton::clicked, this, &frmProtocol::cmdSavePrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmProtocol::cmdCancel_Click);
}

frmProtocol* frmProtocol::Default() {
    QPointer<frmProtocol>& instance = sharedReport();
    if (!instance) {
        instance = new frmProtocol();
        // Closing deletes the window, which nulls the shared QPointer.
        instance->setAttribute(Qt::WA_DeleteOnClose);
        // The window is made after the language pass has run, so its captions are applied here.
        applyCaptions(QStringLiteral("frmProtocol"), instance->captions);
        registerCaptionLoader();
    }
    return instance.data();
}

bool frmProtocol::IsLoaded() {
    return !sharedReport().isNull();
}

void frmProtocol::Unload() {
    // Deleting a null pointer does nothing, so Unload without a loaded report is harmless.
    delete sharedReport().data();
}

// Any number other than 1 or 2 gives both sections joined.
QString frmProtocol::SectionText(int section) const {
    return section == 1 ? mSection1 : section == 2 ? mSection2 : mSection1 + mSection2;
}

// The kept text keeps its CR LF line ends for saving and printing; the box gets LF only.
void frmProtocol::setSection(int section, const QString& text) {
    (section == 1 ? mSection1 : mSection2) = text;
    QTextEdit* box = rtxtProtocol(section);
    box->clear();
    box->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmProtocol::Protocol_Create(frmDisplay& display) {
    // The comment dialog runs a modal loop that can delete the device window; the QPointer turns
    // null then, and the extinguisher part, the box update and show are all skipped.
    const QPointer<frmDisplay> window(&display);
    BuildProtocolDevicePart(display);
    // The device window may have gone while the comment dialog was open.
    if (!window)
        return;
    BuildProtocolExtinguisherPart(display);
    rtxtProtocol(0)->setVisible(true);
    rtxtProtocol(1)->setVisible(false);
    rtxtProtocol(2)->setVisible(false);
    // When a builder gives no section, that section keeps the previous report's text, which then
    // shows here.
    rtxtProtocol(0)->setPlainText(
        QString(mSection1 + mSection2).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    show();
    raise();
}

void frmProtocol::BuildProtocolDevicePart(frmDisplay& display) {
    // A fresh comment dialog for every report, so both lines start empty.
    QString comment1, comment2;
    {
        // The dialog lives on the stack and is destroyed when the block ends, so every report
        // starts with empty lines.
        frmProtocolComment comments;
        applyCaptions(QStringLiteral("frmProtocolComment"), comments.captions);
        // 84 replaces the limit of 70 set in the dialog's constructor.
        comments.txtComment1->setMaxLength(84);
        comments.txtComment2->setMaxLength(84);
        // Closed without OK: the lines of a fresh dialog, both empty.
        if (platform::ExecModal(comments) == QDialog::Accepted) {
            comment1 = comments.txtComment1->text();
            comment2 = comments.txtComment2->text();
        }
    }
    const QPointer<frmDisplay> window(&display);
    if (!window)
        return;
    const report::DisplayProtocolSource source(display);
    const auto section = report::BuildProtocolDevicePart(
        comment1, comment2, source, report::ReadDeviceLeds(valueModel()), display.DeviceFeatures);
    if (section)
        setSection(1, *section);
}

void frmProtocol::BuildProtocolExtinguisherPart(frmDisplay& display) {
    const report::DisplayProtocolSource source(display);
    const auto section = report::BuildProtocolExtinguisherPart(
        source, report::ReadSettingsValues(valueModel()), display.DeviceFeatures);
    if (section)
        setSection(2, *section);
}

void frmProtocol::cmdSave_Click() {
    // Cancel writes nothing; a failed write says so and leaves any earlier file as it was.
    const QString file =
        platform::GetSaveFileName(this, QString(), QString(), QStringLiteral("*.txt (*.txt)"), true);
    if (file.isEmpty())
        return;
    // The kept sections are saved, and box 0 is reset to them, so anything typed into the box is
    // discarded.
    const QString report = mSection1 + mSection2;
    rtxtProtocol(0)->setPlainText(QString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    SaveProtocolText(file, report, gTitle);
}

// The two sections go out as two jobs.
void frmProtocol::cmdPrint_Click() {
    PrintReportJobs(this, gTitle, {mSection1, mSection2});
}

void frmProtocol::cmdSavePrint_Click() {
    // cmdSave_Click returns nothing, so printing follows even when the file dialog is cancelled.
    cmdSave_Click();
    cmdPrint_Click();
}

void frmProtocol::cmdCancel_Click() {
    // With WA_DeleteOnClose, closing also deletes the window.
    close();
}
