#include "plugins/common/frm_kommentar.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// Design sizes are in twips; 15 twips make one pixel.
constexpr int px(int twips) {
    return twips / 15;
}

QPointer<frmKommentar>& sharedInstance() {
    static QPointer<frmKommentar> instance;
    return instance;
}
} // namespace

frmKommentar::frmKommentar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKommentar"));
    setWindowTitle(QStringLiteral("Protokoll erstellen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(8580), px(2040));

    fraKommentar = new QGroupBox(QStringLiteral("Kommentarzeilen zum Protokoll"), this);
    fraKommentar->setObjectName(QStringLiteral("fraKommentar"));
    fraKommentar->setGeometry(px(90), px(105), px(8400), px(1320));

    txtKommentar1 = new QLineEdit(fraKommentar);
    txtKommentar1->setObjectName(QStringLiteral("txtKommentar1"));
    txtKommentar1->setGeometry(px(240), px(360), px(7920), px(315));
    txtKommentar1->setMaxLength(70);

    txtKommentar2 = new QLineEdit(fraKommentar);
    txtKommentar2->setObjectName(QStringLiteral("txtKommentar2"));
    txtKommentar2->setGeometry(px(240), px(780), px(7920), px(315));
    txtKommentar2->setMaxLength(70);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(3675), px(1575), px(1425), px(350));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmKommentar::cmdOK_Click);
}

frmKommentar* frmKommentar::Default() {
    auto& instance = sharedInstance();
    if (!instance)
        instance = new frmKommentar();
    return instance;
}

bool frmKommentar::IsLoaded() {
    return !sharedInstance().isNull();
}

void frmKommentar::Unload() {
    delete sharedInstance().data();
}

void frmKommentar::cmdOK_Click() {
    // Only hides: the caller's modal call returns and reads the lines.
    accept();
}
