// The DrelmKesa service report: clsDrelmKesa::BuildProtocol collects the device window's
// captions and the class's relay marks, asks for the comment lines and shows the page.
#include "plugins/drelmkesa/drelmkesa_protocol.h"

#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

namespace drelmkesa {

ProtocolPage BuildProtocolPage(const PanelProtocolTexts& texts, const Bytes& telegram,
                               const PanelProtocolLayout& layout) {
    return BuildPanelProtocolPage(texts, telegram, layout, QStringLiteral("DrelmKesa"));
}

} // namespace drelmkesa

void clsDrelmKesa::BuildProtocol() {
    if (!mfrmDrelmKesa)
        return;
    PanelProtocolTexts x;
    // Everything is read after the dialog has closed: the report shows that moment.
    if (!AskProtocolComments(ProtocolPage::kPrintWidth, x.comment1, x.comment2) || !mfrmDrelmKesa)
        return;
    ReadPanelProtocolHead(*mfrmDrelmKesa,
                          {datTelegram, strTitle, strRelaisHA, strRelaisVA, strRelaisIA, strRelaisST}, x);
    // Before the first telegram (-1) the page keeps both halves.
    x.oneModule = intModulesShown == 1;

    ShowProtocolPage(drelmkesa::BuildProtocolPage(x, vaTelegram, mProtocolLayout).text());
}
