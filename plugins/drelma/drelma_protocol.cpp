// The Drelma service report: clsDrelma::BuildProtocol collects the device window's captions and
// the class's relay marks, asks for the comment lines and shows the page in the viewer.
#include "plugins/drelma/drelma_protocol.h"

#include "plugins/drelma/cls_drelma.h"
#include "plugins/drelma/frm_drelma.h"

namespace drelma {

ProtocolPage BuildProtocolPage(const PanelProtocolTexts& texts, const Bytes& telegram,
                               const QString& boxTitle) {
    return BuildPanelProtocolPage(texts, telegram, kProtocolLayout, boxTitle);
}

} // namespace drelma

void clsDrelma::BuildProtocol() {
    if (!mfrmDrelma)
        return;
    PanelProtocolTexts x;
    if (!AskProtocolComments(ProtocolPage::kPrintWidth, x.comment1, x.comment2) || !mfrmDrelma)
        return;
    ReadPanelProtocolHead(*mfrmDrelma,
                          {mdteData, mstrTitle, mstrRelaisHA, mstrRelaisVA, mstrRelaisIA, mstrRelaisST}, x);
    x.oneModule = mintModuleCount != 2;

    ShowProtocolPage(drelma::BuildProtocolPage(x, mvaData).text());
}
