#pragma once
// The controls gallery: every display control in its main modes, side by side, each with a
// line saying what it shows. For looking at the controls and for render checks.
#include <QWidget>
#include <vector>

class ctlPelgor;
class ctlRelais;
class ctlStavik;

class GalleryWindow : public QWidget {
    Q_OBJECT
public:
    explicit GalleryWindow(QWidget* parent = nullptr);

    // In the order they are shown.
    std::vector<ctlPelgor*> gauges;
    std::vector<ctlStavik*> barGraphs;
    std::vector<ctlRelais*> relays;
};
