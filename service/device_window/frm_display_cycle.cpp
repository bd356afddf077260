// frmDisplay: the polling cycle. PollCycle decides; this file is what it does to the windows.
#include "service/device_window/frm_display.h"

#include "service/base/globals.h"
#include "service/device_window/frm_device_search.h"
#include "service/device_window/poll_cycle.h"
#include "service/device_window/save_content.h"
#include "service/values/cls_quend_values.h"

// The windows as the cycle sees them, and the cycle itself.
class DisplayCycle : public PollCycleWindow {
public:
    // The cycle is handed this adapter as its window while it is being constructed. form_ is
    // declared before cycle, so it is already bound when PollCycle's constructor runs with *this.
    explicit DisplayCycle(frmDisplay& form) : form_(form), cycle(*this) {}

    clsQuendValues* values() override { return ValueModelOrNull(); }
    void setCaption(const QString& caption) override { form_.setWindowTitle(caption); }
    bool isVisible() const override { return form_.isVisible(); }
    // Raising as well as showing brings the window to the front when it is already visible but
    // behind other windows.
    void show() override {
        form_.show();
        form_.raise();
    }
    void hide() override { form_.hide(); }
    void selectFirstTab() override { form_.tabDisplay->setCurrentIndex(0); }
    QString serialNoCaption() const override { return form_.SerialNoCaption(); }
    // Tab 0's label is set first and is the source for the others, so every tab's serial strip
    // ends up with the same caption.
    void setSerialNoCaptions(const QString& serial) override {
        form_.lblSerialNo(0)->setText(serial);
        for (int i = 1; i < frmDisplay::kTabCount; ++i)
            form_.lblSerialNo(i)->setText(form_.lblSerialNo(0)->text());
    }
    void ReceiveLedOn() override { form_.ReceiveLedOn(); }
    void AddDevice(double serial) override { form_.startForm().DeviceSearchWindow().AddDevice(serial); }
    void MakeSendString(const Bytes& payload, bool withCRC) override {
        form_.startForm().MakeSendString(payload, withCRC);
    }
    // The start form is hidden only while it is visible; otherwise nothing happens.
    void HideStartForm() override {
        if (form_.startForm().form().isVisible())
            form_.startForm().form().hide();
    }
    void UnloadConnect() override { form_.startForm().UnloadConnect(); }
    // The data cycle always saves with the DataCycle origin, unlike the one-argument overload,
    // which picks the origin from the serial.
    void SaveData(double serial) override { form_.SaveData(serial, StartForm::SaveCall::DataCycle); }
    // The data logger is loaded hidden; once shown, each complete cycle is one of its passes.
    void LoadLoggerHidden() override { form_.LoggerCycleComplete(); }
    void UpdateDisplay() override { form_.UpdateDisplay(); }
    void StartCompareTimer(CompareTimer timer) override { form_.StartCompareTimer(timer); }
    bool commandRefused() override { return form_.startForm().commandRefused(); }

private:
    frmDisplay& form_;

public:
    // Public so that frmDisplay reaches the cycle through cycle_->cycle, including from its const
    // accessors.
    PollCycle cycle;
};

void frmDisplay::createCycle() {
    // Every accessor below dereferences cycle_ without a check, so this has to run before any of
    // them.
    cycle_ = std::make_shared<DisplayCycle>(*this);
}

PollCycle& frmDisplay::cycle() {
    return cycle_->cycle;
}

platform::FormTimer& frmDisplay::tmrAutoSend() {
    return cycle().tmrAutoSend;
}

platform::FormTimer& frmDisplay::tmrTimeout() {
    return cycle().tmrTimeout;
}

std::int16_t frmDisplay::RequestCode() const {
    // Reads through cycle_ directly because cycle() is not const.
    return cycle_->cycle.RequestCode;
}

void frmDisplay::SetRequestCode(std::int16_t code) {
    cycle().RequestCode = code;
}

bool frmDisplay::CommandPending() const {
    return cycle_->cycle.CommandPending;
}

void frmDisplay::DataDecoder(const Bytes& telegram) {
    cycle().DataDecoder(telegram);
}

void frmDisplay::StopRequests() {
    cycle().StopRequests();
}

void frmDisplay::SaveData(double serial) {
    // A serial of 0 means the save menu: mnuSave_Click calls SaveData(0), which saves with
    // SaveMenu. Any other serial, such as 1234, saves with DataCycle.
    SaveData(serial, serial == 0 ? StartForm::SaveCall::SaveMenu : StartForm::SaveCall::DataCycle);
}

void frmDisplay::SaveData(double serial, StartForm::SaveCall from) {
    // Before the first telegram of a device there is no value model and nothing to save.
    const auto* values = dynamic_cast<const clsQuendValues*>(gQuendValues.get());
    // dynamic_cast yields null both when the global holds nothing and when it holds another value
    // type. Either way nothing is saved.
    if (!values)
        return;
    startForm().MakeSaveString(SaveContent(*values), serial, from);
}

void frmDisplay::LoggerCycleComplete() {
    // Without dialogs the logger pass is skipped.
    if (dialogs_)
        dialogs_->LoggerCycleComplete();
}

bool frmDisplay::Form_QueryUnload() {
    // The result is the cancel flag: unloading is cancelled when CloseApplication returns false
    // and goes on when it returns true.
    return !startForm().CloseApplication();
}
