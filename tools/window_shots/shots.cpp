#include "tools/window_shots/shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace windowshots {

namespace {

// Layouts and repaints that wait as posted events, but no timer: a timer that fired in one
// run and not in the other would change a lamp or a text between two runs.
void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
}

bool Save(QWidget& window, const QString& path) {
    Settle();
    const QImage image = window.grab().toImage();
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "window_shots: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

void Freeze(QWidget& window) {
    for (QTimer* timer : window.findChildren<QTimer*>())
        timer->stop();
}

int SaveWindow(QWidget& window, const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    if (!window.isVisible())
        window.show();
    Freeze(window);
    const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
    if (tabs.isEmpty())
        return Save(window, QStringLiteral("%1/%2.png").arg(folder, name)) ? 1 : 0;
    int written = 0;
    for (qsizetype k = 0; k < tabs.size(); ++k) {
        QTabWidget* tab = tabs[k];
        const int before = tab->currentIndex();
        for (int t = 0; t < tab->count(); ++t) {
            tab->setCurrentIndex(t);
            Freeze(window);
            written +=
                Save(window, QStringLiteral("%1/%2_tabs%3_%4.png").arg(folder, name).arg(k).arg(t)) ? 1 : 0;
        }
        tab->setCurrentIndex(before);
    }
    Freeze(window);
    return written;
}

} // namespace windowshots
