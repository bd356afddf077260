#include "service/localize_learn/localize_learn_host.h"

#include "platform/dialogs.h"
#include "service/base/caption_pass.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/device_window/frm_display.h"
#include "service/localize_learn/frm_localize_learn.h"

#include <QRadioButton>
#include <map>

namespace {

const QString kFormName = QStringLiteral("frmLocalizeLearn");

// What the window kept for a dialog that was not loaded, into the dialog now loaded.
void takeOver(const display::LocalizeLearnState& kept, display::LocalizeLearnView& view,
              frmLocalizeLearn& form) {
    view.setRunLock(kept.abortShown);
    form.txtLocNumberOfHoles->setText(kept.numberOfHoles);
    for (int i = 0; i < 5; ++i) {
        const auto k = std::size_t(i);
        if (kept.holeSelected[k])
            form.optLocHole(i)->setChecked(true);
        view.setTxtLocTime(i, kept.locTime[k]);
        view.setTxtLocTimeBackColor(i, kept.locTimeBack[k]);
        view.setPicLocFirePlaceTestBackColor(i, kept.firePlaceTest[k]);
    }
    for (int d = 0; d < 2; ++d) {
        view.setSmokeLevel(d, kept.smokeLevel[std::size_t(d)]);
        view.setSmokeLevelShown(d, kept.smokeLevelShown[std::size_t(d)]);
    }
    view.setLearnModeLedColor(kept.learnModeLed);
    view.setLearnActivLedColor(kept.learnActivLed);
}

// The host of each device window, for the caption pass and the tests.
std::map<const frmDisplay*, LocalizeLearnHost*>& hosts() {
    static std::map<const frmDisplay*, LocalizeLearnHost*> all;
    return all;
}

} // namespace

LocalizeLearnHost::LocalizeLearnHost(frmDisplay& display) : display_(display) {
    hosts()[&display] = this;
    // The caption pass reaches the dialog only while it is loaded; loading captions it itself.
    SetCaptionFormLoader(kFormName, [](const DeviceWindowAccess& deviceWindow) -> CaptionTargets* {
        auto* window = dynamic_cast<frmDisplay*>(&deviceWindow());
        LocalizeLearnHost* host = window ? LocalizeLearnHostOf(*window) : nullptr;
        frmLocalizeLearn* form = host ? host->Loaded() : nullptr;
        return form ? &form->captions : nullptr;
    });
}

LocalizeLearnHost::~LocalizeLearnHost() {
    if (const auto it = hosts().find(&display_); it != hosts().end() && it->second == this)
        hosts().erase(it);
    alive_.reset();
    // The window is going: the dialog goes with it, and a modal run then returns at once.
    if (frmLocalizeLearn* form = dialog_.data()) {
        dialog_ = nullptr;
        display_.setLocalizeLearnView(nullptr);
        display_.localizeLearnInputs = nullptr;
        delete form;
    }
}

frmLocalizeLearn& LocalizeLearnHost::Load() {
    if (dialog_)
        return *dialog_;
    auto* form = new frmLocalizeLearn(display_, *this);
    dialog_ = form;
    if (const auto* kept = dynamic_cast<const display::LocalizeLearnState*>(&display_.frmLocalizeLearn()))
        takeOver(*kept, form->view(), *form);
    display_.setLocalizeLearnView(&form->view());
    display_.localizeLearnInputs = &form->inputs();
    ApplyCaptionRows(kFormName, &form->captions, CaptionContextFor(EffectiveLanguage(gCurLanguage)));
    return *form;
}

void LocalizeLearnHost::Open(std::int16_t mode, const QString& caption) {
    if (modal_)
        return;
    Load().setWindowTitle(caption);
    ShowModal(mode);
}

void LocalizeLearnHost::ShowModal(std::int16_t mode) {
    if (modal_)
        return;
    frmLocalizeLearn& form = Load();
    form.ShowLocLearnMode(mode);
    const std::weak_ptr<bool> alive = alive_;
    const QPointer<frmLocalizeLearn> guard(&form);
    modal_ = true;
    unloadedInRun_ = false;
    platform::ExecModal(form);
    if (alive.expired())
        return; // the device window went, and the dialog with it
    modal_ = false;
    if (!guard || guard != dialog_)
        return;
    // A run that ended without unloading (the window manager hid it) unloads now.
    if (!unloadedInRun_)
        form.Form_Unload();
    release();
}

void LocalizeLearnHost::Unload() {
    // Unloaded already, its run just not returned yet.
    if (!dialog_ || unloadedInRun_)
        return;
    dialog_->Form_Unload();
    if (modal_) {
        // The modal call releases the form once its loop has returned.
        unloadedInRun_ = true;
        dialog_->done(QDialog::Rejected);
        return;
    }
    release();
}

void LocalizeLearnHost::release() {
    frmLocalizeLearn* form = dialog_.data();
    if (!form)
        return;
    dialog_ = nullptr;
    unloadedInRun_ = false;
    display_.setLocalizeLearnView(nullptr);
    display_.localizeLearnInputs = nullptr;
    // A form loaded again starts afresh, as the window's stand-in does now.
    if (auto* kept = dynamic_cast<display::LocalizeLearnState*>(&display_.frmLocalizeLearn()))
        *kept = display::LocalizeLearnState{};
    form->hide();
    // A timer of the form may be what unloads it: it goes once that handler has returned.
    form->deleteLater();
}

LocalizeLearnHost* LocalizeLearnHostOf(const frmDisplay& display) {
    const auto it = hosts().find(&display);
    return it == hosts().end() ? nullptr : it->second;
}
