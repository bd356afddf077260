#pragma once
// What every device window of the plug-ins shares, whatever its family: the standard menus
// and their events, help clicks with the Shift rule and the plug-in's whitelist, the blink
// and data-LED timers, timers enabled the classic way, and the close box that only hides the
// window and raises NotifyFormClosed. A family's window derives from it, adds its own menus,
// controls and commands, and answers HelpRequest for its whitelist.
#include "plugins/common/form_controls.h"
#include "plugins/common/plugin_common_export.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class PLUGIN_COMMON_EXPORT DeviceWindowBase : public QMainWindow {
    Q_OBJECT
public:
    // deviceNumber opens every help request of the window.
    explicit DeviceWindowBase(std::uint8_t deviceNumber, QWidget* parent = nullptr);
    ~DeviceWindowBase() override;

    // --- Standard menus (top-level menus as their menu actions) ----------------------------
    QAction* mnuDatei = nullptr;
    QAction* mnuSpeichern = nullptr;
    QAction* mnuLaden = nullptr;
    QAction* mnuSep1 = nullptr;
    QAction* mnuBeenden = nullptr;
    QAction* mnuProtokoll = nullptr;
    QAction* mnuProtokollErstellen = nullptr;
    QAction* mnuEinstellungen = nullptr;
    QAction* mnuSchnittstelle = nullptr;
    QAction* mnuSprache = nullptr;
    QAction* mnuTemperatur = nullptr;
    QAction* mnuCelsius = nullptr;
    QAction* mnuFahrenheit = nullptr;
    QAction* mnuRauchpegel = nullptr;
    QAction* mnuProzentMeter = nullptr;
    QAction* mnuProzentFuss = nullptr;
    QAction* mnuHilfe = nullptr;
    QAction* mnuPDFHilfe = nullptr;
    QAction* mnuInfo = nullptr;

    // --- Timers and the reception lamps they serve ----------------------------------------
    QTimer* tmrBlink = nullptr;   // 500 ms, runs for the life of the window
    QTimer* tmrDataLED = nullptr; // 200 ms, one tick after each telegram
    ControlArray<FormPicture> picDataLED;

    // Timers are "enabled" like the classic timer: enabling a running timer does not restart it.
    static void EnableTimer(QTimer* timer);

    // Hides a menu that the plug-in does not offer. Its entries are disabled as well, so
    // nothing of it can be triggered any more (keyboard shortcut, accessibility).
    static void HideMenu(QAction* menu);

    // Unloading from code (the class's destructor) closes without the close-box behaviour.
    void Unload();

    // The texts of the Info entry's NotifyInfo: device name and version.
    void setInfoTexts(const QString& device, const QString& version);
    // The version text of the Info entry: major "." minor as "00" "." revision as "00".
    static QString VersionText(int major, int minor, int revision);

    // Where the tab pages begin inside the tab control (addDesignTabs).
    QPoint PageOrigin() const { return pageOrigin_; }

    // The frame of a window laid out in twips, in the order it is built: the client area, the
    // parking place behind everything, the separator line under the menu bar (Frame3), the tabs.
    struct TabbedClientLayout {
        int clientWidth;
        int clientHeight;
        QRect parking;
        int separatorWidth;
        QRect tabs;
        std::vector<const char*> titles;
    };
    struct TabbedClient {
        QWidget* client;
        QWidget* parking;
        FormFrame* separator;
        FormTabs* tabs;
        std::vector<QWidget*> pages;
    };

signals:
    void NotifySend(const std::vector<std::uint8_t>& vntData);
    void NotifyFormClosed();
    void NotifyBlink(bool blnPhase);
    void NotifyStore();
    void NotifyLoad();
    void NotifySchnittstelle();
    void NotifySprache();
    void NotifyHelp(std::int16_t Nr, std::int16_t X, std::int16_t Y);
    void NotifyInfo(const QString& strDevice, const QString& strVersion, const QString& strCompiled);
    void NotifyTemperatur(std::int16_t Nr);
    void Notifyrauchpegel(std::int16_t Nr);
    void NotifyProtokoll();
    void NotifyRefreshData();

public slots:
    void tmrBlink_Timer();
    void tmrDataLED_Timer();
    void mnuSpeichern_Click();
    void mnuLaden_Click();
    void mnuBeenden_Click();
    void mnuProtokollErstellen_Click();
    void mnuSchnittstelle_Click();
    void mnuSprache_Click();
    void mnuCelsius_Click();
    void mnuFahrenheit_Click();
    void mnuProzentMeter_Click();
    void mnuProzentFuss_Click();
    void mnuPDFHilfe_Click();
    void mnuInfo_Click();

    // A mouse-down on a help-able control; Shift is the classic mask (1 Shift, 2 Ctrl, 4 Alt):
    // Shift alone asks for the info box (X 2), anything else for the help file (X 1).
    void HelpMouseDown(int topic, int Shift);

protected:
    // Builds the menu bar: File, Report, Settings (with the window's own entries added by
    // ownSettings at its end), the window's own menus (ownMenus), Help.
    void buildStandardMenus(const std::function<void(QMenu* einstellungen)>& ownSettings,
                            const std::function<void()>& ownMenus);
    // Adds an entry to a menu, bound to a handler of the window.
    template <class Window> QAction* addEntry(QMenu* menu, const QString& caption, void (Window::*slot)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, static_cast<Window*>(this), slot);
        return action;
    }

    // A click on widget asks for help on topic.
    void makeHelpable(QWidget* widget, int topic);
    // Raises NotifyHelp when the whitelist lets the request (X, Y) leave the window.
    void RaiseHelp(int X, int Y);
    // The window's whitelist.
    virtual bool HelpRequest(int X, int Y) const = 0;

    // Starts the display timers (the window's load).
    void startDisplayTimers();

    // The look every device window starts from: a fixed single border without maximise button,
    // the window icon, the 8.25 pt design font and the classic button face behind everything,
    // so the controls' own backgrounds match.
    void applyDesignFrame();
    // The client area, its size in twips, as the central widget.
    QWidget* addClientArea(int widthTwips, int heightTwips);
    // Parked controls: a widget of the client area at the rectangle in twips, behind the tabs
    // and deaf to the mouse, so they are never seen nor clicked.
    static QWidget* addParking(QWidget* client, int x, int y, int width, int height);
    // The tab control at its design place (twips) with one page per design title; it remembers
    // where the pages begin, so that onPage counts from the tab control's corner as a design does.
    std::vector<QWidget*> addDesignTabs(FormTabs* tabs, const QRect& twips,
                                        const std::vector<const char*>& titles);
    QRect onPage(int x, int y, int width, int height) const;
    // The frame of the window (TabbedClientLayout).
    TabbedClient addTabbedClient(const TabbedClientLayout& layout);
    // The window takes the size its client area asks for and keeps it.
    void fixDesignSize();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::uint8_t deviceNumber() const { return deviceNumber_; }
    // A window that serves more than one device number follows the telegram shown: help
    // requests carry the number set last.
    void setDeviceNumber(std::uint8_t deviceNumber) { deviceNumber_ = deviceNumber; }

private:
    std::uint8_t deviceNumber_;
    bool mblnBlinkPhase = false;
    bool unloading_ = false;
    QString infoDevice_;
    QString infoVersion_;
    std::map<QObject*, int> helpTopics_;
    QPoint pageOrigin_;
};
