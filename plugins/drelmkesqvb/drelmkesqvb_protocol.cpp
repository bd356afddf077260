// The DrelmKesQVB service report: clsDrelmKesQVB::BuildProtocol collects the device window's
// captions and the class's marks, asks for the comment lines and shows the page.
#include "plugins/drelmkesqvb/drelmkesqvb_protocol.h"

#include "plugins/common/form_controls.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/drelmkesqvb_decoder.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

namespace drelmkesqvb {

PanelProtocolLayout ProtocolLayout(int device) {
    PanelProtocolLayout layout;
    layout.moduleOffset = {kModuleOffset[0], kModuleOffset[1]};
    layout.preAlarmLine = device != 9;
    layout.infoAlarmLine = device != 9;
    layout.boardOffset = 2;
    layout.boardGroup = kProtocolBoardGroup;
    layout.relayHeadingWidth = 35;
    layout.shutOffLine = false;
    return layout;
}

ProtocolPage BuildProtocolPage(const PanelProtocolTexts& texts, const Bytes& telegram, int device) {
    return BuildPanelProtocolPage(texts, telegram, ProtocolLayout(device), QStringLiteral("DrelmKesQVB"));
}

} // namespace drelmkesqvb

void clsDrelmKesQVB::BuildProtocol() {
    if (!mfrmDrelmKesQVB)
        return;
    PanelProtocolTexts x;
    // Everything is read after the dialog has closed: the report shows that moment.
    if (!AskProtocolComments(ProtocolPage::kPrintWidth, x.comment1, x.comment2) || !mfrmDrelmKesQVB)
        return;
    const frmDrelmKesQVB& w = *mfrmDrelmKesQVB;
    ReadPanelProtocolHead(w, {mdatTelegram, mstrDevice, mstrProtHA, mstrProtVA, mstrProtIA, mstrProtST}, x);
    // This window's tabs: 0 and 1 the states of the modules, 2 the messages, 3 the settings of both.
    x.messagesTab = w.SSTab1->tabText(2);
    for (int i = 0; i < 2; ++i) {
        PanelProtocolModuleTexts& m = x.modules[std::size_t(i)];
        m.settingsTab =
            w.SSTab1->tabText(3) + QLatin1Char(' ') + w.lblModul->text() + QStringLiteral(" %1").arg(i + 1);
        m.statesTab = w.SSTab1->tabText(i);
        m.relais = w.lblRelais(i)->text() + QLatin1Char(' ') + w.lblModul->text();
    }
    for (int box : drelmkesqvb::kProtocolBoardGroup)
        x.err[600 + box] = w.lblErr(600 + box)->text();
    // The bus indicator is green while the bus is ready; the fault counts as stored only while
    // its lamp is steadily on.
    x.statusLines = {
        {w.lblQVBBus(0)->text() + QLatin1Char(' ') + w.lblQVBBusReady(0)->text() + QLatin1Char(':'),
         w.picQVBBus(0)->BackColor() != vbWindowBackground},
        {w.lblStoerung(0)->text() + QLatin1Char(' ') + w.lblStoerung(2)->text() + QLatin1Char(':'),
         mledStoerung == LED_AN},
    };
    // Before the first telegram (-1) the page keeps both halves.
    x.oneModule = mintModules == 1;

    ShowProtocolPage(drelmkesqvb::BuildProtocolPage(x, mvntTelegram, mintDevice).text());
}
