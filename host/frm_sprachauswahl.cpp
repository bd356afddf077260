/*
 * Builds the language dialog: five radio buttons in one exclusive group, with ids 0..4 equal to
 * the language numbers, each paired with a flag label. Entry 0 is created hidden and placed off
 * the dialog, so a stored 0 can still be checked. Form_Load sets the caption and checks the
 * current language, and OK copies the checked id into gLanguage. Both OK and any other way of
 * closing clear gMenuBusy.
 */
#include "host/frm_sprachauswahl.h"

#include "host/globals.h"
#include "host/mod_language.h"
#include "platform/program_pictures.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

frmSprachauswahl::frmSprachauswahl(QWidget* parent) : QDialog(parent) {
    // Closing this dialog must not end the application when it is the only window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(230, 205);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);

    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(10, 8, 210, 150);
    static const char* const names[] = {"Default", "Deutsch", "English", "Fran\u00e7ais", "Nederlands"};
    for (int i = 0; i < 5; ++i) {
        // The hidden entry 0 belongs to the dialog; the four visible rows belong to the frame.
        QWidget* owner = i == 0 ? static_cast<QWidget*>(this) : Frame1;
        imgFlag[i] = new QLabel(owner);
        imgFlag[i]->setPixmap(LanguageFlagPixmap(i));
        optSprache[i] = new QRadioButton(QString::fromUtf8(names[i]), owner);
        group_->addButton(optSprache[i], i);
        if (i == 0) {
            imgFlag[i]->setGeometry(-100, -100, 32, 20);
            optSprache[i]->setGeometry(-100, -100, 90, 20);
            imgFlag[i]->setVisible(false);
            optSprache[i]->setVisible(false);
        } else {
            // Rows are 33 pixels apart, so language 1 sits at y 14 and language 4 at y 113.
            imgFlag[i]->setGeometry(14, 14 + (i - 1) * 33, 32, 20);
            optSprache[i]->setGeometry(58, 14 + (i - 1) * 33, 140, 20);
        }
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(75, 168, 80, 26);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmSprachauswahl::cmdOK_Click);
    // finished is emitted on OK, on Escape and on closing the window, so gMenuBusy is cleared on
    // every path.
    connect(this, &QDialog::finished, this, &frmSprachauswahl::Form_Unload);
}

void frmSprachauswahl::ApplyTexts(int block) {
    if (auto t = FindHostText(block + 0))
        setWindowTitle(*t);
}

void frmSprachauswahl::Form_Load() {
    LocaliseForm(gLanguage, kFormLanguage, this);
    // A number the dialog does not offer shows English, the language the host then uses.
    const int selected = (gLanguage >= 0 && gLanguage <= 4) ? int(gLanguage) : 2;
    optSprache[selected]->setChecked(true);
}

void frmSprachauswahl::cmdOK_Click() {
    // The exclusive group allows at most one checked button. If none is checked, gLanguage stays
    // as it was.
    for (int i = 0; i <= 4; ++i) {
        if (optSprache[i]->isChecked())
            gLanguage = i;
    }
    gMenuBusy = false;
    accept();
}

void frmSprachauswahl::Form_Unload() {
    gMenuBusy = false;
}
