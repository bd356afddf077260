#pragma once
// The caption pass applied to the windows. Each window registers the controls the caption
// table names (its own title included) in a CaptionTargets when it is built; SetLanguage
// then visits the windows in the table's order and writes every row whose control is there.
// A control that is not there, or does not take the value, is skipped alone.
#include "service/base/caption_table.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <utility>

class DeviceWindow;

class CaptionTargets {
public:
    explicit CaptionTargets(QWidget* form = nullptr) : form_(form) {}

    // A single control, or element `index` of a control array, under the name the table uses.
    // Menus may be registered as QMenu or as their QAction.
    void add(const QString& control, QObject* target) { add(control, -1, target); }
    void add(const QString& control, int index, QObject* target);

    // The window itself for an empty name; null when nothing (or a deleted control) is there.
    QObject* find(const QString& control, int index = -1) const;
    QWidget* form() const { return form_; }

private:
    QPointer<QWidget> form_;
    std::map<std::pair<QString, int>, QPointer<QObject>> targets_;
};

// Writes the rows of one window (null targets: only its program-wide texts). Returns how
// many rows were skipped, for tests and diagnostics.
int ApplyCaptionRows(const QString& form, const CaptionTargets* targets, const CaptionContext& context);

// The caption a control shows (label, button, menu entry, frame, window title).
std::optional<QString> CaptionOf(const QObject* control);

// The windows of the pass as the start form holds them: the controls of a window, loading it
// (hidden) when it is not loaded; null for a window that is not there. The start form
// registers it while it exists; without it every window is missing.
using CaptionFormLookup = std::function<CaptionTargets*(const QString& form)>;
// Returns the previous lookup; {} removes it.
CaptionFormLookup SetCaptionFormLookup(CaptionFormLookup lookup);
CaptionTargets* CaptionFormTargets(const QString& form);

// The windows of the service dialogs live above the device window. Each registers how it is
// loaded (hidden) for the pass: the loader, given the way to the device window (made on first
// use), returns the window's controls, or null when it cannot.
using DeviceWindowAccess = std::function<DeviceWindow&()>;
using CaptionFormLoader = std::function<CaptionTargets*(const DeviceWindowAccess& deviceWindow)>;
// Returns the previous loader of that window; {} removes it.
CaptionFormLoader SetCaptionFormLoader(const QString& form, CaptionFormLoader loader);
CaptionTargets* LoadCaptionForm(const QString& form, const DeviceWindowAccess& deviceWindow);
