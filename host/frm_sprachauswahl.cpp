#include "host/frm_sprachauswahl.h"

#include "host/globals.h"
#include "host/mod_language.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Small flag pictures, drawn rather than shipped.
QPixmap flagPicture(int language) {
    QPixmap pm(32, 20);
    pm.fill(Qt::lightGray);
    QPainter p(&pm);
    auto stripes = [&p](bool vertical, std::initializer_list<QColor> colors) {
        const int n = int(colors.size());
        int i = 0;
        for (const QColor& c : colors) {
            if (vertical)
                p.fillRect(QRectF(32.0 * i / n, 0, 32.0 / n, 20), c);
            else
                p.fillRect(QRectF(0, 20.0 * i / n, 32, 20.0 / n), c);
            ++i;
        }
    };
    switch (language) {
    case 1:
        stripes(false, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)});
        break;
    case 2:
        p.fillRect(pm.rect(), QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, 5));
        p.drawLine(0, 0, 32, 20);
        p.drawLine(0, 20, 32, 0);
        p.setPen(QPen(QColor(200, 16, 46), 2));
        p.drawLine(0, 0, 32, 20);
        p.drawLine(0, 20, 32, 0);
        p.fillRect(QRect(13, 0, 6, 20), Qt::white);
        p.fillRect(QRect(0, 7, 32, 6), Qt::white);
        p.fillRect(QRect(14, 0, 4, 20), QColor(200, 16, 46));
        p.fillRect(QRect(0, 8, 32, 4), QColor(200, 16, 46));
        break;
    case 3:
        stripes(true, {QColor(0, 85, 164), QColor(255, 255, 255), QColor(239, 65, 53)});
        break;
    case 4:
        stripes(false, {QColor(174, 28, 40), QColor(255, 255, 255), QColor(33, 70, 139)});
        break;
    default:
        break;
    }
    p.setPen(Qt::darkGray);
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}
} // namespace

frmSprachauswahl::frmSprachauswahl(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(230, 205);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);

    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(10, 8, 210, 150);
    static const char* const names[] = {"Default", "Deutsch", "English", "Fran\u00e7ais", "Nederlands"};
    for (int i = 0; i < 5; ++i) {
        QWidget* owner = i == 0 ? static_cast<QWidget*>(this) : Frame1;
        imgFlag[i] = new QLabel(owner);
        imgFlag[i]->setPixmap(flagPicture(i));
        optSprache[i] = new QRadioButton(QString::fromUtf8(names[i]), owner);
        group_->addButton(optSprache[i], i);
        if (i == 0) {
            imgFlag[i]->setGeometry(-100, -100, 32, 20);
            optSprache[i]->setGeometry(-100, -100, 90, 20);
            imgFlag[i]->setVisible(false);
            optSprache[i]->setVisible(false);
        } else {
            imgFlag[i]->setGeometry(14, 14 + (i - 1) * 33, 32, 20);
            optSprache[i]->setGeometry(58, 14 + (i - 1) * 33, 140, 20);
        }
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(75, 168, 80, 26);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmSprachauswahl::cmdOK_Click);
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
