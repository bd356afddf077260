#pragma once
// The raw-data window: the raw 16-bit smoke, air-flow and chamber values of each detector
// module, module 1 in the left column (index 0), module 2 in the right (index 1). Fixed German
// texts; DevBForm fills it. The QVB module block (devices 8 and 9) adds a frame of settings
// and reserve bytes per module and has no bar-graph 100 % row.
#include "plugins/common/plugin_common_export.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;

class PLUGIN_COMMON_EXPORT frmDevB : public QWidget {
    Q_OBJECT
public:
    using LabelPair = std::array<QLabel*, 2>;

    explicit frmDevB(QWidget* parent = nullptr);

    // The shared window of the plug-in family, created on first use.
    static frmDevB* Default();
    static bool IsLoaded();
    static void Unload();

    std::array<QGroupBox*, 2> fraRauchpegel{};
    std::array<QGroupBox*, 2> fraLuftstrom{};
    std::array<QGroupBox*, 2> fraKammer{};
    std::array<QGroupBox*, 2> fraEinstellungen{};

    LabelPair lblSchwelleBG100{};
    LabelPair lblSchwelleHA{};
    LabelPair lblSchwelleVA{};
    LabelPair lblSchwelleIA{};
    LabelPair lblRPgefiltert{};
    LabelPair lblRPungefiltert{};
    LabelPair lblLuftDyn{};
    LabelPair lblLuftMax{};
    LabelPair lblLuftKal{};
    LabelPair lblLuftMin{};
    LabelPair lblLuftRohwert{};
    LabelPair lblLuftAkt{};
    LabelPair lblKammerMax{};
    LabelPair lblKammerKal{};
    LabelPair lblKammerMin{};
    LabelPair lblKammerAkt{};
    // The QVB settings frame.
    LabelPair lblModulkonfiguration{};
    LabelPair lblDetektorstatus{};
    LabelPair lblModulfunktionen{};
    LabelPair lblLuftstromschwelle{};
    LabelPair lblReservebyte01{};
    LabelPair lblReservebyte02{};
    LabelPair lblReservebyte03{};
    LabelPair lblReservebyte04{};
    LabelPair lblReservebyte05{};

    // The QVB block's window (true) or the model's (false).
    void setQvbLayout(bool qvb);
    bool QvbLayout() const { return qvb_; }

private:
    bool qvb_ = false;
    std::array<QLabel*, 2> bg100Legend_{};
};
