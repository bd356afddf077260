#pragma once
// The life of the localisation dialog beside the device window. The device window owns one
// host; the host loads frmLocalizeLearn on first use (captioned in the current language, taking
// over what the window kept for it meanwhile), plugs it in as the window's localisation view,
// runs it modally and releases it when it is unloaded.
//
// Unloading while the form runs modally ends its loop with done(); the form is released only
// after the loop has returned, never under its own feet. A device window that goes away while
// the dialog is open takes the dialog with it, and the modal call returns without touching
// either.
#include "service/localize_learn/frm_localize_learn.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class frmDisplay;

class LocalizeLearnHost {
public:
    explicit LocalizeLearnHost(frmDisplay& display);
    ~LocalizeLearnHost();
    LocalizeLearnHost(const LocalizeLearnHost&) = delete;
    LocalizeLearnHost& operator=(const LocalizeLearnHost&) = delete;

    // The dialog, loaded hidden when it is not loaded yet.
    frmLocalizeLearn& Load();
    // The dialog when it is loaded, else null.
    frmLocalizeLearn* Loaded() const { return dialog_.data(); }
    // The localisation buttons of the device window: the dialog with this caption, laid out for
    // the mode and run modally.
    void Open(std::int16_t mode, const QString& caption);
    // Lays the dialog out for the mode (ShowLocLearnMode) and runs it modally; returns when it
    // has been unloaded.
    void ShowModal(std::int16_t mode);
    // Unloads the dialog: its Form_Unload, then the end of its modal run or its release.
    void Unload();
    // True while the dialog runs modally.
    bool Modal() const { return modal_; }

private:
    void release();

    frmDisplay& display_;
    QPointer<frmLocalizeLearn> dialog_;
    bool modal_ = false;
    bool unloadedInRun_ = false;
    // Expires with the host, so a modal call can tell that the window went meanwhile.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The host of a device window (the shell makes one with each window); null when it has none.
LocalizeLearnHost* LocalizeLearnHostOf(const frmDisplay& display);
