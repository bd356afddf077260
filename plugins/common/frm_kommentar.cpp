/*
 * Builds the fixed-size comment dialog: a frame holding two 70-character line edits, and a default
 * OK button, all placed by twips geometry. The static members only forward to SharedKommentar, so
 * every one of them works on the same per-library instance with deletion on close switched off.
 * The lifetime is left to the caller: it runs the dialog modally, reads txtKommentar1 and
 * txtKommentar2 after OK has accepted, and then calls Unload.
 */
#include "plugins/common/frm_kommentar.h"

#include "plugins/common/form_support.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Not deleted on close: the modal run must not delete the dialog before its lines are read.
using SharedKommentar = SharedForm<frmKommentar, false>;
} // namespace

frmKommentar::frmKommentar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKommentar"));
    ApplyDesignFont(this);
    setWindowTitle(QStringLiteral("Protokoll erstellen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(8580), TwipsToPixels(2040));

    fraKommentar = new QGroupBox(QStringLiteral("Kommentarzeilen zum Protokoll"), this);
    fraKommentar->setObjectName(QStringLiteral("fraKommentar"));
    fraKommentar->setGeometry(TwipsToPixels(90), TwipsToPixels(105), TwipsToPixels(8400),
                              TwipsToPixels(1320));

    txtKommentar1 = new QLineEdit(fraKommentar);
    txtKommentar1->setObjectName(QStringLiteral("txtKommentar1"));
    txtKommentar1->setGeometry(TwipsToPixels(240), TwipsToPixels(360), TwipsToPixels(7920),
                               TwipsToPixels(315));
    // The edit itself refuses a 71st character, so the caller reads at most 70 characters per
    // line; the second line has the same limit.
    txtKommentar1->setMaxLength(70);

    txtKommentar2 = new QLineEdit(fraKommentar);
    txtKommentar2->setObjectName(QStringLiteral("txtKommentar2"));
    txtKommentar2->setGeometry(TwipsToPixels(240), TwipsToPixels(780), TwipsToPixels(7920),
                               TwipsToPixels(315));
    txtKommentar2->setMaxLength(70);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsToPixels(3675), TwipsToPixels(1575), TwipsToPixels(1425), TwipsToPixels(350));
    // As the default button, OK is pressed by Enter in either line edit, which ends the modal run
    // through cmdOK_Click.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmKommentar::cmdOK_Click);
}

// The four static members pass straight through, so the no-delete setting of SharedKommentar holds
// for each of them.
frmKommentar* frmKommentar::Default(const QString& library) {
    return SharedKommentar::Default(library);
}

bool frmKommentar::IsLoaded(const QString& library) {
    return SharedKommentar::IsLoaded(library);
}

void frmKommentar::Unload(const QString& library) {
    SharedKommentar::Unload(library);
}

void frmKommentar::ApplyWhenLoaded(const QString& library, std::function<void(frmKommentar*)> apply) {
    SharedKommentar::ApplyWhenLoaded(library, std::move(apply));
}

void frmKommentar::cmdOK_Click() {
    // Only hides: the caller's modal call returns and reads the lines.
    accept();
}
