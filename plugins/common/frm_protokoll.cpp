/*
 * Builds the non-blocking report viewer: a plain-text, unwrapped box in the report font, with four
 * buttons along the bottom. Text comes in through setText, which turns CR LF into LF for the box,
 * and goes out through text(), which puts CR LF back. Saving writes text() through
 * SaveProtocolText. Printing passes the whole page to PrintReportPage, together with the selection
 * when there is one. The static members use SharedForm with its default arguments, not the false
 * that the comment dialog passes.
 */
#include "plugins/common/frm_protokoll.h"

#include "platform/dialogs.h"
#include "platform/file_writes.h"
#include "plugins/common/form_support.h"
#include "plugins/common/report_printer.h"

#include <QApplication>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <optional>

namespace {
// The title of the viewer's error boxes.
const QString kBoxTitle = QStringLiteral("TOLVAD 3");

// Each LF becomes CR LF, so "a\nb" yields "a\r\nb". The box holds bare LF only because setText
// removed the CR of each pair.
QString withCrLf(QString text) {
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace

QFont ProtocolFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // The style hint and fixed pitch ask Qt for another monospace family when DejaVu Sans Mono is
    // missing, so the page's columns still line up.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9.0);
    return font;
}

frmProtokoll::frmProtokoll(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProtokoll"));
    ApplyDesignFont(this);
    setWindowTitle(QStringLiteral("Protokoll"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Not modal, so showing the viewer does not block the other windows.
    setModal(false);
    setFixedSize(TwipsToPixels(10200), TwipsToPixels(7155));

    rtxtProtokoll = new QTextEdit(this);
    rtxtProtokoll->setObjectName(QStringLiteral("rtxtProtokoll"));
    rtxtProtokoll->setGeometry(TwipsToPixels(135), TwipsToPixels(90), TwipsToPixels(9960),
                               TwipsToPixels(6450));
    // Pasted text stays plain, so what is saved and printed is what the box shows.
    rtxtProtokoll->setAcceptRichText(false);
    // Long lines stay whole rather than breaking, which keeps the fixed-width columns intact.
    rtxtProtokoll->setLineWrapMode(QTextEdit::NoWrap);
    rtxtProtokoll->setFont(ProtocolFont());

    auto button = [this](const char* name, const QString& text, int x, int width) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TwipsToPixels(x), TwipsToPixels(6690), TwipsToPixels(width), TwipsToPixels(350));
        // None of the buttons becomes the default on focus, so Enter never saves or prints on its
        // own.
        b->setAutoDefault(false);
        return b;
    };
    cmdSpeichern = button("cmdSpeichern", QStringLiteral("Speichern"), 135, 1425);
    cmdDrucken = button("cmdDrucken", QStringLiteral("Drucken"), 1800, 1425);
    cmdSpeichernDrucken = button("cmdSpeichernDrucken", QStringLiteral("Speichern und Drucken"), 3907, 2430);
    cmdAbbrechen = button("cmdAbbrechen", QStringLiteral("Schließen"), 8670, 1425);

    connect(cmdSpeichern, &QPushButton::clicked, this, &frmProtokoll::cmdSpeichern_Click);
    connect(cmdDrucken, &QPushButton::clicked, this, &frmProtokoll::cmdDrucken_Click);
    connect(cmdSpeichernDrucken, &QPushButton::clicked, this, &frmProtokoll::cmdSpeichernDrucken_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmProtokoll::cmdAbbrechen_Click);
}

frmProtokoll* frmProtokoll::Default(const QString& library) {
    return SharedForm<frmProtokoll>::Default(library);
}

bool frmProtokoll::IsLoaded(const QString& library) {
    return SharedForm<frmProtokoll>::IsLoaded(library);
}

void frmProtokoll::Unload(const QString& library) {
    SharedForm<frmProtokoll>::Unload(library);
}

void frmProtokoll::ApplyWhenLoaded(const QString& library, std::function<void(frmProtokoll*)> apply) {
    SharedForm<frmProtokoll>::ApplyWhenLoaded(library, std::move(apply));
}

void frmProtokoll::setText(const QString& page) {
    QString text = page;
    // CR LF pairs become LF, so each report line is one paragraph of the box; lines that already
    // end in LF stay as they are.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    rtxtProtokoll->setPlainText(text);
}

QString frmProtokoll::text() const {
    return withCrLf(rtxtProtokoll->toPlainText());
}

void frmProtokoll::cmdSpeichern_Click() {
    // A cancel ends the save without a message; a failed write says so, and nothing
    // half-written stays.
    const QString file =
        platform::GetSaveFileName(this, QString(), mLastFile, QStringLiteral("*.txt (*.txt)"));
    if (file.isEmpty())
        return;
    // The name is kept even if the write then fails, so the next dialog offers it again.
    mLastFile = file;
    SaveProtocolText(file, text(), kBoxTitle);
}

bool SaveProtocolText(const QString& file, const QString& text, const QString& title) {
    // The text is written as UTF-8 bytes. A result of 0 means the write succeeded; any other code
    // goes with the file name to WriteErrorText for the message.
    const int error = platform::WriteWholeFile(file, text.toUtf8());
    if (error == 0)
        return true;
    platform::MsgBox(platform::WriteErrorText(file, error), vbCritical | vbOKOnly, title);
    return false;
}

void frmProtokoll::cmdDrucken_Click() {
    const QTextCursor cursor = rtxtProtokoll->textCursor();
    std::optional<QString> selection;
    if (cursor.hasSelection()) {
        selection = cursor.selectedText();
        // selectedText separates paragraphs with U+2029. Turning each one into LF gives the
        // printer the same line breaks as the full page.
        selection->replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    // With no selection the optional stays empty, and only the page is passed.
    PrintReportPage(this, kBoxTitle, rtxtProtokoll->toPlainText(), selection);
}

void frmProtokoll::cmdSpeichernDrucken_Click() {
    // Printing follows even after a cancelled or failed save, because cmdSpeichern_Click reports
    // neither.
    cmdSpeichern_Click();
    cmdDrucken_Click();
}

void frmProtokoll::cmdAbbrechen_Click() {
    close();
}
