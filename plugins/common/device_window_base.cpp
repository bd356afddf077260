/*
 * Implements the shared device window. The constructor creates the blink and data-LED timers,
 * buildStandardMenus fills the menu bar, and each menu handler emits a Notify signal for the host.
 * Help clicks go from the event filter through HelpMouseDown to RaiseHelp, which emits only when
 * the derived class's HelpRequest agrees. The close box hides the window unless Unload set
 * unloading_ first. The layout helpers turn twips into pixels and record where the tab pages
 * begin, so onPage places controls relative to that point; addTabbedClient calls them in creation
 * order.
 */
#include "plugins/common/device_window_base.h"

#include "plugins/common/form_controls.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

DeviceWindowBase::DeviceWindowBase(std::uint8_t deviceNumber, QWidget* parent)
    : QMainWindow(parent), deviceNumber_(deviceNumber) {
    // Both timers are children of the window and are deleted with it. Neither runs until
    // startDisplayTimers or EnableTimer starts it.
    tmrBlink = new QTimer(this);
    tmrBlink->setInterval(500);
    tmrDataLED = new QTimer(this);
    tmrDataLED->setInterval(200);
    connect(tmrBlink, &QTimer::timeout, this, &DeviceWindowBase::tmrBlink_Timer);
    connect(tmrDataLED, &QTimer::timeout, this, &DeviceWindowBase::tmrDataLED_Timer);
}

DeviceWindowBase::~DeviceWindowBase() = default;

// Starting an active QTimer restarts its interval, so this check keeps a running timer's next tick
// where it was.
void DeviceWindowBase::EnableTimer(QTimer* timer) {
    if (!timer->isActive())
        timer->start();
}

// Recurses into submenus to any depth: an entry with its own menu is hidden and disabled in turn,
// while a plain entry is only disabled and stays visible inside its hidden parent.
void DeviceWindowBase::HideMenu(QAction* menu) {
    menu->setVisible(false);
    menu->setEnabled(false);
    if (QMenu* sub = menu->menu()) {
        for (QAction* entry : sub->actions()) {
            entry->setEnabled(false);
            if (entry->menu())
                HideMenu(entry);
        }
    }
}

void DeviceWindowBase::Unload() {
    // Must be set before close(), because closeEvent reads it to accept the close instead of
    // hiding the window.
    unloading_ = true;
    close();
}

QString DeviceWindowBase::VersionText(int major, int minor, int revision) {
    // Minor and revision are padded to at least two digits, so 1, 2, 3 gives "1.02.03".
    // Three-digit values are not cut.
    return QStringLiteral("%1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 2, 10, QLatin1Char('0'));
}

void DeviceWindowBase::setInfoTexts(const QString& device, const QString& version) {
    infoDevice_ = device;
    infoVersion_ = version;
}

// ownSettings runs after the unit submenus exist, so its entries follow them in Settings. ownMenus
// runs before Help is added, so menus it puts on the bar sit between Settings and Help. Either
// callback may be empty.
void DeviceWindowBase::buildStandardMenus(const std::function<void(QMenu*)>& ownSettings,
                                          const std::function<void()>& ownMenus) {
    QMenuBar* bar = menuBar();
    using W = DeviceWindowBase;

    QMenu* datei = bar->addMenu(QStringLiteral("Datei"));
    mnuDatei = datei->menuAction();
    mnuSpeichern = addEntry(datei, QStringLiteral("Speichern"), &W::mnuSpeichern_Click);
    mnuSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuLaden = addEntry(datei, QStringLiteral("Laden..."), &W::mnuLaden_Click);
    mnuLaden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSep1 = datei->addSeparator();
    mnuBeenden = addEntry(datei, QStringLiteral("Beenden"), &W::mnuBeenden_Click);

    QMenu* protokoll = bar->addMenu(QStringLiteral("Protokoll"));
    mnuProtokoll = protokoll->menuAction();
    mnuProtokollErstellen = addEntry(protokoll, QStringLiteral("Erstellen"), &W::mnuProtokollErstellen_Click);

    QMenu* einstellungen = bar->addMenu(QStringLiteral("Einstellungen"));
    mnuEinstellungen = einstellungen->menuAction();
    mnuSchnittstelle =
        addEntry(einstellungen, QStringLiteral("Schnittstelle..."), &W::mnuSchnittstelle_Click);
    mnuSprache = addEntry(einstellungen, QStringLiteral("Sprache..."), &W::mnuSprache_Click);
    QMenu* temperatur = einstellungen->addMenu(QStringLiteral("Temperatur"));
    mnuTemperatur = temperatur->menuAction();
    mnuCelsius = addEntry(temperatur, QStringLiteral("°C"), &W::mnuCelsius_Click);
    mnuFahrenheit = addEntry(temperatur, QStringLiteral("°F"), &W::mnuFahrenheit_Click);
    QMenu* rauchpegel = einstellungen->addMenu(QStringLiteral("Rauchpegel"));
    mnuRauchpegel = rauchpegel->menuAction();
    mnuProzentMeter = addEntry(rauchpegel, QStringLiteral("%/m"), &W::mnuProzentMeter_Click);
    mnuProzentFuss = addEntry(rauchpegel, QStringLiteral("%/ft"), &W::mnuProzentFuss_Click);
    // The handlers set the marks themselves; the actions only show them.
    for (QAction* a : {mnuCelsius, mnuFahrenheit, mnuProzentMeter, mnuProzentFuss})
        a->setCheckable(true);
    // These are the starting marks; CheckUnitMenus or a unit handler changes them later.
    mnuCelsius->setChecked(true);
    mnuProzentMeter->setChecked(true);
    if (ownSettings)
        ownSettings(einstellungen);
    if (ownMenus)
        ownMenus();

    QMenu* hilfe = bar->addMenu(QStringLiteral("&?"));
    mnuHilfe = hilfe->menuAction();
    mnuPDFHilfe = addEntry(hilfe, QStringLiteral("Hilfe"), &W::mnuPDFHilfe_Click);
    mnuInfo = addEntry(hilfe, QStringLiteral("Info"), &W::mnuInfo_Click);
}

void DeviceWindowBase::startDisplayTimers() {
    tmrBlink->start();
    tmrDataLED->start();
}

// --- Display timers ---------------------------------------------------------------------------

void DeviceWindowBase::tmrBlink_Timer() {
    // The phase flips on each 500 ms tick, so listeners get true and false in turn, starting with
    // true.
    mblnBlinkPhase = !mblnBlinkPhase;
    emit NotifyBlink(mblnBlinkPhase);
}

void DeviceWindowBase::tmrDataLED_Timer() {
    // Every data lamp goes back to the window background, and the timer then stops itself, so each
    // start gives a single tick that clears the lamps.
    for (const auto& [t, led] : picDataLED)
        led->setBackColor(vbWindowBackground);
    tmrDataLED->stop();
}

// --- Menus ------------------------------------------------------------------------------------

void DeviceWindowBase::mnuSpeichern_Click() {
    emit NotifyStore();
}
void DeviceWindowBase::mnuLaden_Click() {
    emit NotifyLoad();
}
void DeviceWindowBase::mnuProtokollErstellen_Click() {
    emit NotifyProtokoll();
}
void DeviceWindowBase::mnuSchnittstelle_Click() {
    emit NotifySchnittstelle();
}
void DeviceWindowBase::mnuSprache_Click() {
    emit NotifySprache();
}

void DeviceWindowBase::mnuBeenden_Click() {
    // Does the same as the close box: the window is only hidden, and the host decides what follows
    // NotifyFormClosed.
    hide();
    emit NotifyFormClosed();
}

void DeviceWindowBase::mnuCelsius_Click() {
    // The handler sets both marks itself, so the pair acts as one choice. Celsius sends 1 and
    // Fahrenheit sends 2, the same numbers CheckUnitMenus reads.
    mnuFahrenheit->setChecked(false);
    mnuCelsius->setChecked(true);
    emit NotifyTemperatur(1);
}

void DeviceWindowBase::mnuFahrenheit_Click() {
    mnuCelsius->setChecked(false);
    mnuFahrenheit->setChecked(true);
    emit NotifyTemperatur(2);
}

void DeviceWindowBase::mnuProzentMeter_Click() {
    // Same pattern for the smoke level: per metre sends 1, per foot sends 2.
    mnuProzentFuss->setChecked(false);
    mnuProzentMeter->setChecked(true);
    emit Notifyrauchpegel(1);
}

void DeviceWindowBase::mnuProzentFuss_Click() {
    mnuProzentMeter->setChecked(false);
    mnuProzentFuss->setChecked(true);
    emit Notifyrauchpegel(2);
}

void DeviceWindowBase::mnuPDFHilfe_Click() {
    // Asks for the help file (X 1) with topic 0, and must pass the whitelist like any click.
    RaiseHelp(1, 0);
}

void DeviceWindowBase::mnuInfo_Click() {
    // The third field, strCompiled, is sent empty.
    emit NotifyInfo(infoDevice_, infoVersion_, QString());
}

// --- Help -------------------------------------------------------------------------------------

void DeviceWindowBase::RaiseHelp(int X, int Y) {
    // The derived class's whitelist can refuse the request, and then nothing is emitted.
    if (!HelpRequest(X, Y))
        return;
    // The request starts with the device number set last, by the constructor or setDeviceNumber. X
    // and Y are narrowed to 16 bits.
    emit NotifyHelp(deviceNumber_, std::int16_t(X), std::int16_t(Y));
}

void DeviceWindowBase::HelpMouseDown(int topic, int Shift) {
    // Only the exact mask 1 asks for the info box. Shift+Ctrl gives 3 and a plain click gives 0,
    // and both of these go to the help file.
    RaiseHelp(Shift == 1 ? 2 : 1, topic);
}

void DeviceWindowBase::makeHelpable(QWidget* widget, int topic) {
    // Registering a widget again replaces its topic.
    helpTopics_[widget] = topic;
    widget->installEventFilter(this);
}

// Only mouse presses on registered widgets are swallowed. Every other event, and any event on
// another widget, goes on to QMainWindow's filter.
bool DeviceWindowBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto it = helpTopics_.find(watched);
        if (it != helpTopics_.end()) {
            const auto mods = static_cast<QMouseEvent*>(event)->modifiers();
            // Builds the mask: for example, Shift+Alt gives 1|4 = 5, which HelpMouseDown sends to
            // the help file.
            int shift = 0;
            if (mods & Qt::ShiftModifier)
                shift |= 1;
            if (mods & Qt::ControlModifier)
                shift |= 2;
            if (mods & Qt::AltModifier)
                shift |= 4;
            HelpMouseDown(it->second, shift);
            // The control that was clicked answers; its frame does not answer as well.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Closing ----------------------------------------------------------------------------------

void DeviceWindowBase::closeEvent(QCloseEvent* event) {
    // This case is reached through Unload: a close from code is accepted and emits nothing.
    if (unloading_) {
        event->accept();
        return;
    }
    // The close box only hides the window; the host ends on NotifyFormClosed.
    event->ignore();
    hide();
    emit NotifyFormClosed();
}

void DeviceWindowBase::applyDesignFrame() {
    // The flags leave out the maximise button, and the fixed-size hint keeps the border from
    // resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(DeviceWindowIcon());
    ApplyDesignFace(this);
}

QWidget* DeviceWindowBase::addClientArea(int widthTwips, int heightTwips) {
    auto* client = new QWidget(this);
    // The size is fixed in pixels from the twip values, so fixDesignSize later derives the
    // window's size from it plus the menu bar.
    client->setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    setCentralWidget(client);
    return client;
}

QWidget* DeviceWindowBase::addParking(QWidget* client, int x, int y, int width, int height) {
    auto* parking = new QWidget(client);
    parking->setObjectName(QStringLiteral("parking"));
    parking->setGeometry(TwipsRect(x, y, width, height));
    // Mouse events pass through the parking widget to whatever lies under it.
    parking->setAttribute(Qt::WA_TransparentForMouseEvents);
    return parking;
}

std::vector<QWidget*> DeviceWindowBase::addDesignTabs(FormTabs* tabs, const QRect& twips,
                                                      const std::vector<const char*>& titles) {
    tabs->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    std::vector<QWidget*> pages = AddDesignPages(tabs, titles);
    // onPage subtracts this corner, in pixels. If the corner is at (6, 25), a control whose twips
    // convert to (10, 30) lands at (4, 5) on the page.
    pageOrigin_ = tabs->pageCorner();
    return pages;
}

QRect DeviceWindowBase::onPage(int x, int y, int width, int height) const {
    return TwipsRect(x, y, width, height).translated(-pageOrigin_);
}

DeviceWindowBase::TabbedClient DeviceWindowBase::addTabbedClient(const TabbedClientLayout& layout) {
    TabbedClient built{};
    built.client = addClientArea(layout.clientWidth, layout.clientHeight);
    // Created first, the parking place lies behind everything the client area gets later.
    const QRect& p = layout.parking;
    built.parking = addParking(built.client, p.x(), p.y(), p.width(), p.height());
    built.separator = new FormFrame(built.client);
    // Placed 105 twips left of and 30 twips above the client's corner, 60 twips tall, and as wide
    // as the layout says.
    built.separator->setGeometry(TwipsRect(-105, -30, layout.separatorWidth, 60));
    built.tabs = new FormTabs(built.client);
    built.pages = addDesignTabs(built.tabs, layout.tabs, layout.titles);
    return built;
}

void DeviceWindowBase::fixDesignSize() {
    // adjustSize lays out the menu bar and client area first, so the sizeHint that gets fixed is
    // current.
    adjustSize();
    setFixedSize(sizeHint());
}
