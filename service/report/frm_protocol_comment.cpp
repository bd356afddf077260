/*
 * Builds the modal dialog that collects the two comment lines for the report: a group box holding
 * two line edits and an OK button, laid out in twips. Every control is registered with captions so
 * the language pass can retitle it. OK accepts, which ends the caller's modal wait; the caller
 * then reads both lines and discards the dialog.
 */
#include "service/report/frm_protocol_comment.h"

#include "plugins/common/form_support.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

frmProtocolComment::frmProtocolComment(QWidget* parent) : QDialog(parent), captions(this) {
    setObjectName(QStringLiteral("frmProtocolComment"));
    ApplyDesignFont(this);
    setWindowTitle(QStringLiteral("Protokoll erstellen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(9300), TwipsToPixels(2040));

    fraComment = new QGroupBox(QStringLiteral("Kommentarzeilen zum Protokoll"), this);
    fraComment->setObjectName(QStringLiteral("fraComment"));
    fraComment->setGeometry(TwipsToPixels(90), TwipsToPixels(105), TwipsToPixels(9120), TwipsToPixels(1320));
    auto line = [this](const char* name, int top) {
        auto* box = new QLineEdit(fraComment);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(TwipsToPixels(180), TwipsToPixels(top), TwipsToPixels(8760), TwipsToPixels(315));
        // 70 characters unless the caller raises it; the report sets 84.
        box->setMaxLength(70);
        return box;
    };
    txtComment1 = line("txtComment1", 360);
    txtComment2 = line("txtComment2", 780);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsToPixels(3937), TwipsToPixels(1575), TwipsToPixels(1425), TwipsToPixels(350));
    // As the default button it is pressed by Enter in either line, which accepts the dialog.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmProtocolComment::cmdOK_Click);

    captions.add(QStringLiteral("fraComment"), fraComment);
    captions.add(QStringLiteral("txtComment1"), txtComment1);
    captions.add(QStringLiteral("txtComment2"), txtComment2);
    captions.add(QStringLiteral("cmdOK"), cmdOK);
}

void frmProtocolComment::cmdOK_Click() {
    // Only hides: the report's modal wait ends and it reads the lines.
    accept();
}
