#pragma once
// Small helpers of the common dialogs (internal to PluginCommon).
#include "plugins/common/twips.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

// The design font of the windows: the default UI font at 8.25 points.
inline void ApplyDesignFont(QWidget* form) {
    QFont font = form->font();
    font.setPointSizeF(8.25);
    form->setFont(font);
}

// One shared window per form type, created on first use. Closing the window by hand unloads
// it (the next use creates it again with its design texts); Unload does the same from code.
// Each form exports its own Default/IsLoaded/Unload on top of it.

template <class Form> class SharedForm {
public:
    static Form* Default() {
        QPointer<Form>& p = slot();
        if (!p) {
            p = new Form();
            p->setAttribute(Qt::WA_DeleteOnClose);
        }
        return p.data();
    }
    static bool IsLoaded() { return !slot().isNull(); }
    static void Unload() { delete slot().data(); }

private:
    static QPointer<Form>& slot() {
        static QPointer<Form> p;
        return p;
    }
};
