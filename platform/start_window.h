#pragma once
// What the start windows of both programs (the host's frmMain, Quenda's frmQuenda) build alike:
// the menu bar File (Load, Exit), Settings (Interface, Language), "?" (Info), and the receive/send
// lamp with its two labels. Each window keeps its own members, handlers and texts; these fill them.
#include <QPoint>
#include <cstdint>
#include <functional>

class IndicatorBox;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

// The members the menus are built into, in the order they stand.
struct StartMenus {
    QMenu*& file;
    QAction*& load;
    QAction*& separator;
    QAction*& exit;
    QMenu*& settings;
    QAction*& portItem;
    QAction*& language;
    QMenu*& help;
    QAction*& info;
};

// Builds the menus with their English texts; the language pass gives them theirs.
void AddStartMenus(QMenuBar* bar, const StartMenus& menus);

// The receive/send lamp: the upper half shows reception (yellow: bytes came, green: a telegram),
// the lower half sending (red). The lit halves are kept as bits (1 reception, 2 sending) in the
// window's own member, for its tray icon, which `changed` updates.
class LinkLamp {
public:
    LinkLamp(std::int16_t& bits, std::function<void()> changed);

    // The lamp at `at` on `parent`, its labels "Reception" and "Send" to its right.
    IndicatorBox* build(QWidget* parent, QPoint at, int labelWidth, QLabel*& reception, QLabel*& send);

    // Bytes came: yellow, the bits and the tray icon stay as they are.
    void receiving();
    void received();
    void receiveOff();
    void sending();
    void sendOff();

private:
    IndicatorBox* box_ = nullptr;
    std::int16_t& bits_;
    std::function<void()> changed_;
};

} // namespace platform
