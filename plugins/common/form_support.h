#pragma once
// Small helpers of the common dialogs (internal to PluginCommon).
#include "plugins/common/twips.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

// The design font of the windows: the default UI font at 8.25 points.
inline void ApplyDesignFont(QWidget* form) {
    QFont font = form->font();
    font.setPointSizeF(8.25);
    form->setFont(font);
}

// One shared window per form type and owner, created on first use. Closing the window by hand
// unloads it (the next use creates it again with its design texts) unless `deleteOnClose` is
// false; Unload does the same from code. The owner is the plug-in library whose window it is
// (each library has its own; the empty name is the one all share). Each form exports its own
// Default/IsLoaded/Unload on top of it.

template <class Form, bool deleteOnClose = true> class SharedForm {
public:
    static Form* Default(const QString& owner = QString()) {
        QPointer<Form>& p = slot(owner);
        if (!p) {
            p = new Form();
            if (deleteOnClose)
                p->setAttribute(Qt::WA_DeleteOnClose);
            if (auto it = waiting().find(owner); it != waiting().end()) {
                const std::function<void(Form*)> apply = std::move(it->second);
                waiting().erase(it);
                apply(p.data());
            }
        }
        return p.data();
    }
    static bool IsLoaded(const QString& owner = QString()) { return !slot(owner).isNull(); }
    static void Unload(const QString& owner = QString()) {
        waiting().erase(owner);
        delete slot(owner).data();
    }
    // Applies to the owner's window now when it is loaded, else when Default() first creates
    // it (the last call wins), so captioning a window does not build it; Unload drops it.
    static void ApplyWhenLoaded(const QString& owner, std::function<void(Form*)> apply) {
        if (Form* f = slot(owner).data())
            apply(f);
        else
            waiting()[owner] = std::move(apply);
    }

private:
    static std::map<QString, std::function<void(Form*)>>& waiting() {
        static std::map<QString, std::function<void(Form*)>> w;
        return w;
    }
    static QPointer<Form>& slot(const QString& owner) {
        static std::map<QString, QPointer<Form>> windows;
        return windows[owner];
    }
};
