#include "plugins/common/frm_dev_b.h"

#include "plugins/common/form_support.h"

#include <QGroupBox>
#include <QLabel>
#include <utility>
#include <vector>

namespace {
constexpr int kRow = 20;
constexpr int kColumnWidth = 244;
constexpr int kFrameWidth = 236;

// One frame: a heading, then legend and value label per row.
QGroupBox* addFrame(QWidget* parent, const QString& title, int x, int y,
                    const std::vector<std::pair<const char*, QLabel**>>& rows) {
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(x, y, kFrameWidth, 24 + int(rows.size()) * kRow);
    int rowY = 20;
    for (const auto& [legend, label] : rows) {
        auto* text = new QLabel(QString::fromUtf8(legend), frame);
        text->setGeometry(8, rowY, 124, 18);
        *label = new QLabel(frame);
        (*label)->setGeometry(136, rowY, 90, 18);
        (*label)->setFrameShape(QFrame::Panel);
        (*label)->setFrameShadow(QFrame::Sunken);
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rowY += kRow;
    }
    return frame;
}
} // namespace

frmDevB::frmDevB(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDevB"));
    setWindowTitle(QStringLiteral("frmDevB"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(TwipsToPixels(7665), TwipsToPixels(8925));
    ApplyDesignFont(this);

    for (int i = 0; i < 2; ++i) {
        const int x = 8 + i * kColumnWidth;
        const QString module = QString::number(i + 1);
        fraRauchpegel[i] = addFrame(this, QStringLiteral("Rauchpegel Modul ") + module, x, 8,
                                    {{"Bargraf 100% Pegel", &lblSchwelleBG100[i]},
                                     {"HA-Schwelle", &lblSchwelleHA[i]},
                                     {"VA-Schwelle", &lblSchwelleVA[i]},
                                     {"IA-Schwelle", &lblSchwelleIA[i]},
                                     {"Aktuell gefiltert", &lblRPgefiltert[i]},
                                     {"Aktuell ungefiltert", &lblRPungefiltert[i]}});
        fraLuftstrom[i] = addFrame(this, QStringLiteral("Luftstrom Modul ") + module, x, 164,
                                   {{"Dynamisch", &lblLuftDyn[i]},
                                    {"Maximum", &lblLuftMax[i]},
                                    {"Sollwert", &lblLuftKal[i]},
                                    {"Minimum", &lblLuftMin[i]},
                                    {"Rohwert", &lblLuftRohwert[i]},
                                    {"Aktuell", &lblLuftAkt[i]}});
        fraKammer[i] = addFrame(this, QStringLiteral("Detektorzustand  Modul ") + module, x, 320,
                                {{"Maximum", &lblKammerMax[i]},
                                 {"Kalibrierwert", &lblKammerKal[i]},
                                 {"Minimum", &lblKammerMin[i]},
                                 {"Aktuell", &lblKammerAkt[i]}});
    }
}

frmDevB* frmDevB::Default() {
    return SharedForm<frmDevB>::Default();
}

bool frmDevB::IsLoaded() {
    return SharedForm<frmDevB>::IsLoaded();
}

void frmDevB::Unload() {
    SharedForm<frmDevB>::Unload();
}
