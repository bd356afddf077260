#pragma once
// The two-half receive/send indicator: each half is one filled rectangle over the drawing
// area (upper: 0..H/2, lower: H/2..H), in its colour or, when off, the background. A lost
// line is drawn as a red cross over both halves.
#include <QColor>
#include <QWidget>

class IndicatorBox : public QWidget {
    Q_OBJECT
public:
    explicit IndicatorBox(QWidget* parent = nullptr);

    // An invalid colour switches the half off.
    void setUpper(const QColor& c);
    void setLower(const QColor& c);
    // The colour each half shows (the background when off).
    QColor upperColor() const;
    QColor lowerColor() const;
    // The serial line is lost: the cross stays over the halves until it is back.
    void setLost(bool lost);
    bool lost() const { return lost_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void repaintUnlessMinimised();

    QColor upper_;
    QColor lower_;
    bool lost_ = false;
};
