// The DrelmKesa service report: clsDrelmKesa::BuildProtocol collects the device window's
// captions and the class's relay marks, asks for the comment lines and shows the page.
#include "plugins/drelmkesa/drelmkesa_protocol.h"

#include "platform/date_text.h"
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
    const frmDrelmKesa& w = *mfrmDrelmKesa;

    x.timeStamp = platform::GeneralDateText(datTelegram);
    x.title = strTitle;
    ReadPanelProtocolTexts(w, x);
    for (std::size_t n = 0; n < 2; ++n) {
        PanelProtocolModuleTexts& m = x.modules[n];
        m.relayHA = strRelaisHA[n];
        m.relayVA = strRelaisVA[n];
        m.relayIA = strRelaisIA[n];
        m.relayST = strRelaisST[n];
    }
    // Before the first telegram (-1) the page keeps both halves.
    x.oneModule = intModulesShown == 1;

    ShowProtocolPage(drelmkesa::BuildProtocolPage(x, vaTelegram, mProtocolLayout).text());
}
