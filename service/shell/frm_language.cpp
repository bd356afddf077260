/*
 * A language picker: the constructor builds five options in one exclusive button group with a
 * strip of four flags beside the visible ones, Form_Load checks the option that matches
 * gCurLanguage, and OK applies the checked option through SetLanguage. OK and the close box both
 * ask the start form to unload the dialog, and only hide it when there is no start form.
 */
#include "service/shell/frm_language.h"

#include "platform/program_pictures.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/shell/frm_quenda.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

frmLanguage::frmLanguage(QWidget* parent) : CloseBoxDialog(parent) {
    // Closing this dialog never counts towards quitting the application when the last window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(230, 205);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    fraLanguage = new QGroupBox(this);
    fraLanguage->setGeometry(10, 8, 210, 150);

    // One picture with the four flags, one beside each option.
    QPixmap flags(32, 119);
    // The strip is transparent where no flag is drawn; flag i starts at row (i-1)*33, so the
    // fourth starts at 99 and has 20 rows before the height of 119.
    flags.fill(Qt::transparent);
    {
        QPainter p(&flags);
        for (int i = 1; i <= 4; ++i)
            p.drawPixmap(0, (i - 1) * 33, LanguageFlagPixmap(i));
    }
    imgFlag = new QLabel(fraLanguage);
    imgFlag->setPixmap(flags);
    imgFlag->setGeometry(14, 14, 32, 119);

    // Option 0 is parented to the dialog, moved off screen and hidden. Checking it in the
    // exclusive group clears all four visible options. Option i sits at 14+(i-1)*33 in the frame,
    // level with flag i: option 3 is at 80, and the flag label at 14 puts flag 3 at 14+66=80.
    static const char* const names[] = {"Default", "Deutsch", "English", "Fran\u00e7ais", "Nederlands"};
    for (int i = 0; i < 5; ++i) {
        optLanguage[i] =
            new QRadioButton(QString::fromUtf8(names[i]), i == 0 ? static_cast<QWidget*>(this) : fraLanguage);
        group_->addButton(optLanguage[i], i);
        if (i == 0) {
            optLanguage[i]->setGeometry(-100, -100, 90, 20);
            optLanguage[i]->setVisible(false);
        } else {
            optLanguage[i]->setGeometry(58, 14 + (i - 1) * 33, 140, 20);
        }
    }
    // This is the check before Form_Load runs; a gCurLanguage outside 0..4 matches no option there
    // and leaves option 1 checked.
    optLanguage[1]->setChecked(true);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(75, 168, 80, 26);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmLanguage::cmdOK_Click);
    // Only the title is captioned; the options keep their own languages.
    captions = CaptionTargets(this);
}

void frmLanguage::Form_Load() {
    for (int i = 0; i <= 4; ++i) {
        if (i == gCurLanguage)
            optLanguage[i]->setChecked(true);
    }
}

void frmLanguage::cmdOK_Click() {
    for (int i = 0; i <= 4; ++i) {
        if (optLanguage[i]->isChecked())
            SetLanguage(i);
    }
    // LanguageChosen runs before the unload so the lost-port note is rewritten in the new language
    // while the dialog still exists.
    if (frmQuenda* form = QuendaForm()) {
        form->LanguageChosen();
        form->UnloadLanguage();
    } else
        hide();
}

void frmLanguage::closeBox() {
    if (frmQuenda* form = QuendaForm())
        form->UnloadLanguage();
    else
        hide();
}
