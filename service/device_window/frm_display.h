#pragma once
// frmDisplay: the device window of the service program. It polls one device of number 10
// block by block, shows what the value model decoded on eight tabs, and offers the menus,
// the editors and the context help. The start form makes it through the shell's factory
// (SetDeviceWindowFactory) and reaches it through DeviceWindow.
//   frm_display.cpp           window, Form_Load, EditorLimits, what the shell calls
//   frm_display_layout*.cpp   the tabs and their controls, the menus
//   frm_display_handlers.cpp  menus, device search and selection, context help
//   frm_display_cycle.cpp     DataDecoder, the request and time-out timers, saving
//   frm_display_update.cpp    the display update
#include "link/bytes.h"
#include "platform/form_timer.h"
#include "plugins/common/form_controls.h"
#include "service/shell/caption_pass.h"
#include "service/shell/device_window.h"
#include "service/shell/frm_quenda.h"
#include "service/values/editor_limits.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <cstdint>
#include <memory>

class DisplayCycle;
class PollCycle;

class frmDisplay : public QMainWindow, public DeviceWindow {
    Q_OBJECT
public:
    // Design size of the client area in twips (15 twips per pixel).
    static constexpr int kClientWidthTwips = 12000;
    static constexpr int kClientHeightTwips = 9600;
    static constexpr int kTabCount = 8;

    explicit frmDisplay(frmQuenda& startForm, QWidget* parent = nullptr);
    ~frmDisplay() override;

    // ---- DeviceWindow ----
    QWidget* window() override { return this; }
    void DataDecoder(const Bytes& telegram) override;
    QString SerialNoCaption() const override;
    void StopRequests() override;
    void DeviceSelection(const QString& serial) override;
    CaptionTargets* Captions() override { return &captions_; }

    // ---- load and the display ----
    void Form_Load();
    // The display update; the decoder calls it after each accepted block while the window
    // is shown.
    void UpdateDisplay();
    const EditorLimits& editorLimits() const { return limits_; }
    EditorLimits& editorLimits() { return limits_; }

    // ---- polling cycle (frm_display_cycle.cpp, over PollCycle) ----
    platform::FormTimer& tmrAutoSend();
    platform::FormTimer& tmrTimeout();
    std::int16_t RequestCode() const;
    void SetRequestCode(std::int16_t code);
    bool CommandPending() const;
    PollCycle& cycle();
    // serial 0: the save dialog (the Save menu); another: the day's AutoSave file.
    void SaveData(double serial);
    // A data cycle never opens the save dialog, whatever serial number its device reports.
    void SaveData(double serial, frmQuenda::SaveCall from);
    // Cancel of the close box: true keeps the window (the user declined to end the program).
    bool Form_QueryUnload();
    QTimer tmrReceiveLED;
    void ReceiveLedOn();
    void tmrReceiveLED_Timer();

    // ---- controls every tab repeats (element i on tab i) ----
    FormTabs* tabDisplay = nullptr;
    ControlArray<FormFrame> fraReceiveLED;
    ControlArray<FormPicture> picReceiveLED;
    ControlArray<FormLabel> lblReceiveLEDLegend;
    ControlArray<FormLabel> lblSerialNoLegend;
    ControlArray<FormLabel> lblSerialNo;

    frmQuenda& startForm() const { return startForm_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildSerialStrip(int tab, QWidget* page);
    void createCycle();

    frmQuenda& startForm_;
    CaptionTargets captions_;
    EditorLimits limits_;
    // Shared only so that the window need not see the cycle's class to be destroyed.
    std::shared_ptr<DisplayCycle> cycle_;
};
