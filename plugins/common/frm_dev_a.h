#pragma once
// The detailed-messages window: every message bit of the connection board and of both
// detector modules as check boxes, with the device number, the module count and the two
// board voltages. Fixed German texts; DevAForm fills it. The QVB board (devices 8 and 9) adds
// its OEM identifier and board configuration in a second row and names some messages anew.
#include "plugins/common/plugin_common_export.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;

class PLUGIN_COMMON_EXPORT frmDevA : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMeldungCount = 304;

    explicit frmDevA(QWidget* parent = nullptr);

    // The shared window of the plug-in family, created on first use.
    static frmDevA* Default();
    static bool IsLoaded();
    static void Unload();

    // Background of a message box as a classic colour value (&HBBGGRR or &H800000nn).
    void setMeldungBackColor(int index, std::uint32_t oleColor);
    std::uint32_t MeldungBackColor(int index) const;

    QLabel* lblGerKennung;
    QLabel* lblAnzDetModule;
    QLabel* lblLuefterspannung;
    QLabel* lblDruckspannung;
    QLabel* lblOEMKennung;
    QLabel* lblConfigAP;
    std::array<QCheckBox*, kMeldungCount> chkMeldung{};

    // The QVB board's window (true) or the model's (false): the second row of values, the
    // message frames below it and the texts of the messages the two boards name differently.
    void setQvbLayout(bool qvb);
    bool QvbLayout() const { return qvb_; }

private:
    QGroupBox* addValueFrame(const QString& title, int x, QLabel*& label, int y = 4);
    void addLegend(int x);
    QGroupBox* addMessageFrame(const QString& title, const QRect& r);
    template <std::size_t N>
    void addBoardLines(QWidget* frame, int firstBox, const char* const (&texts)[N], int columns,
                       int lineHeight);
    template <std::size_t N>
    void addModuleLines(QWidget* frame, int firstBox, const char* const (&texts)[N], int lineHeight);
    QCheckBox* addBox(QWidget* frame, int index, int x, int y, const QString& text = QString(),
                      int width = 0);

    std::array<QGroupBox*, 2> qvbFrames_{};
    std::array<QGroupBox*, 4> messageFrames_{};
    bool qvb_ = false;
};
