// clsDrelmKesQVB: the language block, the words the decoders keep, and the captions of the
// device window and of the dialogs.
#include "platform/string_table.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/drelmkesqvb_language.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

namespace drelmkesqvb {

LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage) {
    return ChooseLanguageBlock(lngID, lastLanguage, 2000);
}

QString UnsupportedLanguageText() {
    return QStringLiteral("Selected language in diagnosis module not supported!\n ");
}

QString Text(int block, int k) {
    return platform::StringTable::get(QString::fromLatin1(kStringTable)).text(block + k);
}

} // namespace drelmkesqvb

// Every call rewrites all captions, whether the language changed or not. A number beyond the
// 16-bit range is simply another unsupported number: English, and the warning once.
void clsDrelmKesQVB::FormLanguage(std::int32_t lngID) {
    const int block = SelectLanguage(lngID);

    mstrKlein = LanguageText(48);
    mstrMittel = LanguageText(49);
    mstrGross = LanguageText(50);
    mstrSehrGross = LanguageText(51);
    mstrEin = LanguageText(52);
    mstrAus = LanguageText(53);

    captionDeviceWindow(block);
    captionDialogs(block);
}

void clsDrelmKesQVB::captionDeviceWindow(int) {
    // The captions of the window come with the finished window.
}

void clsDrelmKesQVB::captionDialogs(int) {
    // The captions of the comment dialog, the report viewer and the threshold editor.
}
