/*
 * Fills a window's menu members and builds its receive/send lamp with two labels; the lamp's
 * methods then repaint one half of an IndicatorBox and keep the window's bits member in step,
 * calling the window's callback after each bit change. build must run before any other lamp
 * method, because they all draw on the box it creates.
 */
#include "platform/start_window.h"

#include "platform/indicator_box.h"

#include <QLabel>
#include <QMenuBar>

namespace platform {

void AddStartMenus(QMenuBar* bar, const StartMenus& menus) {
    // Each assignment goes through a reference held in StartMenus, so the window's own members get
    // the new menus and actions even though menus is passed as const.
    menus.file = bar->addMenu(QStringLiteral("File"));
    menus.load = menus.file->addAction(QStringLiteral("Load"));
    menus.separator = menus.file->addSeparator();
    menus.exit = menus.file->addAction(QStringLiteral("Exit"));
    menus.settings = bar->addMenu(QStringLiteral("Settings"));
    menus.portItem = menus.settings->addAction(QStringLiteral("Interface"));
    menus.language = menus.settings->addAction(QStringLiteral("Language"));
    menus.help = bar->addMenu(QStringLiteral("?"));
    menus.info = menus.help->addAction(QStringLiteral("Info"));
}

LinkLamp::LinkLamp(std::int16_t& bits, std::function<void()> changed)
    : bits_(bits), changed_(std::move(changed)) {}

IndicatorBox* LinkLamp::build(QWidget* parent, QPoint at, int labelWidth, QLabel*& reception, QLabel*& send) {
    box_ = new IndicatorBox(parent);
    // Two 18-pixel halves make the 36-pixel-high lamp; each label sits 24 pixels to the right,
    // level with its half.
    box_->setGeometry(at.x(), at.y(), 18, 36);
    reception = new QLabel(QStringLiteral("Reception"), parent);
    reception->setGeometry(at.x() + 24, at.y(), labelWidth, 18);
    send = new QLabel(QStringLiteral("Send"), parent);
    send->setGeometry(at.x() + 24, at.y() + 18, labelWidth, 18);
    return box_;
}

void LinkLamp::receiving() {
    box_->setUpper(QColor(255, 255, 0));
}

void LinkLamp::received() {
    box_->setUpper(QColor(0, 255, 0));
    // Only bit 1 is set, so a lit send half stays: bits 2 becomes 3, and changed_ lets the tray
    // icon follow.
    bits_ |= 1;
    changed_();
}

void LinkLamp::receiveOff() {
    // An invalid QColor turns the upper half off; clearing bit 1 leaves bit 2 as it was, so 3
    // becomes 2.
    box_->setUpper(QColor());
    bits_ &= ~1;
    changed_();
}

void LinkLamp::sending() {
    box_->setLower(QColor(255, 0, 0));
    bits_ |= 2;
    changed_();
}

void LinkLamp::sendOff() {
    box_->setLower(QColor());
    bits_ &= ~2;
    changed_();
}

} // namespace platform
