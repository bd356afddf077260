// clsDrelmKesa: the language block, the texts the decoders keep, and the captions of the
// device window and of the common dialogs.
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/drelmkesa_language.h"

namespace drelmkesa {

QString UnsupportedLanguageText() {
    return QStringLiteral("Selected language in diagnosis module not supported!\n ");
}

} // namespace drelmkesa

void clsDrelmKesa::FormLanguage(std::int32_t lngID) {
    SelectLanguage(lngID);
    strTitle = LanguageText(0);
    for (int code = 1; code <= 4; ++code)
        strLuftBereich[std::size_t(code)] = LanguageText(47 + code);
    strEin = LanguageText(52);
    strAus = LanguageText(53);
}

void clsDrelmKesa::captionDeviceWindow(int) {}

void clsDrelmKesa::captionCommonDialogs(int) {}
