#include "plugins/common/frm_kommentar.h"

#include "plugins/common/form_support.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// Not SharedForm: the modal run must not delete the dialog before its lines are read.
QPointer<frmKommentar>& sharedInstance() {
    static QPointer<frmKommentar> instance;
    return instance;
}
} // namespace

frmKommentar::frmKommentar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKommentar"));
    ApplyDesignFont(this);
    setWindowTitle(QStringLiteral("Protokoll erstellen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Twips(8580), Twips(2040));

    fraKommentar = new QGroupBox(QStringLiteral("Kommentarzeilen zum Protokoll"), this);
    fraKommentar->setObjectName(QStringLiteral("fraKommentar"));
    fraKommentar->setGeometry(Twips(90), Twips(105), Twips(8400), Twips(1320));

    txtKommentar1 = new QLineEdit(fraKommentar);
    txtKommentar1->setObjectName(QStringLiteral("txtKommentar1"));
    txtKommentar1->setGeometry(Twips(240), Twips(360), Twips(7920), Twips(315));
    txtKommentar1->setMaxLength(70);

    txtKommentar2 = new QLineEdit(fraKommentar);
    txtKommentar2->setObjectName(QStringLiteral("txtKommentar2"));
    txtKommentar2->setGeometry(Twips(240), Twips(780), Twips(7920), Twips(315));
    txtKommentar2->setMaxLength(70);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips(3675), Twips(1575), Twips(1425), Twips(350));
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
