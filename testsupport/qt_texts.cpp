/*
 * Builds the real message box through the platform seam to read Qt's button texts, and checks that
 * the translation files for languages 1, 3 and 4 are readable, turning any missing ones into a
 * gtest failure that names them and the package.
 */
#include "testsupport/qt_texts.h"

#include "platform/dialogs.h"
#include "platform/qt_language.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>

namespace testsupport {

QStringList RealMessageBoxButtons(int style) {
    const std::unique_ptr<QMessageBox> box =
        platform::BuildMessageBox(QStringLiteral("?"), style, QStringLiteral("Qt's own texts"));
    QStringList texts;
    // button() gives null for a button the style did not create, so those are skipped and the list
    // keeps this fixed order with only the box's own buttons.
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Abort, QMessageBox::Retry,
                   QMessageBox::Ignore, QMessageBox::Cancel}) {
        if (QAbstractButton* button = box->button(b))
            texts << button->text().remove(QLatin1Char('&'));
    }
    return texts;
}

::testing::AssertionResult QtTranslationsInstalled() {
    QStringList missing;
    for (int language : {1, 3, 4}) {
        const QString file = platform::QtTranslationFile(language);
        if (!QFileInfo(file).isReadable())
            missing << file;
    }
    if (missing.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "Qt's translations are missing (" << missing.join(QStringLiteral(", ")).toStdString()
           << "): install the package " << platform::kQtTranslationsPackage << " (scripts/deps.sh)";
}

} // namespace testsupport
