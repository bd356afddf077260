#pragma once
// FormLine: a straight line drawn on a form, like the pipe of the localisation tab. The widget
// is the line's bounding box; clicks go through it to what lies beneath.
#include "controls/offscreen/ole_color.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QLine>
#include <QWidget>

class OSTREL_EXPORT FormLine : public QWidget {
    Q_OBJECT
public:
    explicit FormLine(QWidget* parent = nullptr);

    // The line in the parent's coordinates, both ends included.
    void setLine(int x1, int y1, int x2, int y2);
    QLine line() const { return line_; }
    void setBorderColor(OLE_COLOR color);
    void setBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QLine line_;
    OLE_COLOR color_ = vbWindowText;
    int width_ = 1;
};
