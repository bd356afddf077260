#pragma once
// The menu entries every device window has, and the events the tests read back from them.
#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

namespace plugintest {

// Keeps in `events` the names of the menu events every device window raises: Store, Load,
// Schnittstelle, Sprache, Protokoll, and Info with its device, version and comment.
template <class Window> void RecordMenuEvents(Window& w, std::vector<QString>& events) {
    QObject::connect(&w, &Window::NotifyStore, [&events] { events.push_back("Store"); });
    QObject::connect(&w, &Window::NotifyLoad, [&events] { events.push_back("Load"); });
    QObject::connect(&w, &Window::NotifySchnittstelle, [&events] { events.push_back("Schnittstelle"); });
    QObject::connect(&w, &Window::NotifySprache, [&events] { events.push_back("Sprache"); });
    QObject::connect(&w, &Window::NotifyProtokoll, [&events] { events.push_back("Protokoll"); });
    QObject::connect(&w, &Window::NotifyInfo,
                     [&events](const QString& d, const QString& v, const QString& c) {
                         events.push_back(QStringLiteral("Info %1|%2|%3").arg(d, v, c));
                     });
}

// The entries of the file menu that raise those events, in order.
template <class Window> void TriggerFileMenu(Window& w) {
    w.mnuSpeichern->trigger();
    w.mnuLaden->trigger();
    w.mnuSchnittstelle->trigger();
    w.mnuSprache->trigger();
    w.mnuProtokollErstellen->trigger();
}

// Keeps the unit numbers the window reports for the temperature and the smoke level.
template <class Window> void RecordUnitChoices(Window& w, std::vector<int>& temps, std::vector<int>& smokes) {
    QObject::connect(&w, &Window::NotifyTemperatur, [&temps](std::int16_t n) { temps.push_back(n); });
    QObject::connect(&w, &Window::Notifyrauchpegel, [&smokes](std::int16_t n) { smokes.push_back(n); });
}

} // namespace plugintest
