#pragma once
// One shared window per form type, created on first use. Closing the window by hand unloads
// it (the next use creates it again with its design texts); Unload does the same from code.
// Internal to PluginCommon: each form exports its own Default/IsLoaded/Unload.
#include <QPointer>
#include <QWidget>

template <class Form>
class SharedForm {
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
