#pragma once
// What the About boxes of both programs (the host's frmAboutTolvad2, Quenda's frmAbout) build
// alike: a box of fixed size that does not end the program when it closes, the program icon in
// its corner with two lines of text beside it, and the default OK button on the right. Each box
// keeps its own members, handlers and texts; these fill them.
#include <QSize>

class QDialog;
class QLabel;
class QPushButton;

namespace platform {

// The members the head is built into, in the order they stand.
struct AboutHead {
    QLabel*& icon;
    QLabel*& firstLine;
    QLabel*& secondLine;
};

void BuildAboutHead(QDialog* box, QSize size, const AboutHead& head);

// The OK button with its top edge at `top`.
QPushButton* AddAboutOkButton(QDialog* box, int top);

} // namespace platform
