#pragma once
// The small building blocks of the device windows. Each keeps its colours as the OLE_COLOR
// values it was given, because the decoders, the service report and the event log read them
// back ("is box 602 yellow?") and must see exactly what was set, not a translated RGB value.
//
//   FormLabel    a caption with fore and back colour; transparent until a back colour is set
//   FormPicture  a box with a border, a back colour and the persistent dot of a stored message
//   FormImage    a picture holder (DIL switches, alarm symbols); copies share the pixmap
//   FormFrame    a plain frame with or without its etched border
//   FormTabs     a tabbed dialog: tabs of equal width whose captions wrap onto two lines
//   ControlArray indexed widgets with the indices of the window design (lblErr(600) ...)
//
// Setting what a control already shows (a colour, a picture, a tab caption) repaints nothing:
// the decoders write every value with every telegram.
#include "controls/offscreen/ole_color.h"
#include "plugins/common/plugin_common_export.h"
#include "plugins/common/tab_page_backdrop.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The colour an OLE_COLOR stands for; black when it cannot be translated.
PLUGIN_COMMON_EXPORT QColor OleColorToQColor(OLE_COLOR color);

// The look of the classic window design: the 8.25 pt design font and the button face behind
// everything, so the controls' own backgrounds match.
PLUGIN_COMMON_EXPORT void ApplyDesignFace(QWidget* window);

class PLUGIN_COMMON_EXPORT FormLabel : public QLabel {
    Q_OBJECT
public:
    explicit FormLabel(QWidget* parent = nullptr);

    OLE_COLOR ForeColor() const { return foreColor_; }
    void setForeColor(OLE_COLOR color);
    OLE_COLOR BackColor() const { return backColor_; }
    // Setting a back colour makes the label opaque.
    void setBackColor(OLE_COLOR color);
    // A sunken single border, as the value boxes have.
    void setBoxed(bool boxed);

private:
    void applyPalette();
    OLE_COLOR foreColor_ = vbButtonText;
    OLE_COLOR backColor_ = vbButtonFace;
    bool opaque_ = false;
};

class PLUGIN_COMMON_EXPORT FormPicture : public QWidget {
    Q_OBJECT
public:
    explicit FormPicture(QWidget* parent = nullptr);

    OLE_COLOR BackColor() const { return backColor_; }
    // Like the classic picture box: a new back colour also clears what was drawn.
    void setBackColor(OLE_COLOR color);
    OLE_COLOR ForeColor() const { return foreColor_; }
    void setForeColor(OLE_COLOR color);
    OLE_COLOR FillColor() const { return fillColor_; }
    void setFillColor(OLE_COLOR color);
    void setBorder(bool border);

    // The mark of a stored message: a circle, centred, radius a third of the inner height,
    // outlined in the fore colour and filled in the fill colour. It stays until Cls.
    void DrawDot();
    bool HasDot() const { return dot_; }
    void Cls();

    // The inner area (inside the border).
    QRect innerRect() const;

    // The one colour the box's surroundings show behind it, when that is known: the nearest
    // ancestor that fills its background with a plain colour, reached through plain containers
    // and inside the frames' borders, with no lower sibling under the box. The sunken edge
    // leaves two inner lines open; with this colour the box paints them itself.
    std::optional<QColor> colourBehind() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OLE_COLOR backColor_ = vbButtonFace;
    OLE_COLOR foreColor_ = vbWindowText;
    OLE_COLOR fillColor_ = vbBlack;
    bool border_ = true;
    bool dot_ = false;
};

class PLUGIN_COMMON_EXPORT FormImage : public QWidget {
    Q_OBJECT
public:
    explicit FormImage(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // A picture drawn only when the control is first painted (a tab nobody opens never
    // draws it); a picture set meanwhile replaces it.
    void setPictureOnFirstPaint(std::function<QPixmap()> draw);
    // True: the picture fills the control; false: drawn at its own size, centred.
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    std::function<QPixmap()> drawPicture_;
    bool stretch_ = true;
};

class PLUGIN_COMMON_EXPORT FormFrame : public QFrame {
    Q_OBJECT
public:
    explicit FormFrame(QWidget* parent = nullptr);
    // 0 no border, 1 the etched border of a frame.
    void setBorderStyle(int style);
    int BorderStyle() const { return borderStyle_; }

private:
    int borderStyle_ = 1;
};

// The tab row of FormTabs: every tab takes an equal share of the row, and a caption too long
// for one line wraps onto a second. The tab texts themselves stay as they were set.
class PLUGIN_COMMON_EXPORT WrappingTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit WrappingTabBar(QWidget* parent = nullptr);
    // The rectangle the caption of tab index is drawn into.
    QRect captionRect(int index) const;
    // The caption as drawn: one line when it fits, else broken at the blank that gives the
    // two most even lines.
    QString wrappedCaption(const QString& caption, int width) const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;
};

class PLUGIN_COMMON_EXPORT FormTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit FormTabs(QWidget* parent = nullptr);
    WrappingTabBar* wrappingTabBar() const { return bar_; }
    // A caption the tab already has is not set again: each set lays out and repaints the whole
    // tab row. (Hides QTabWidget's, which is not virtual: call it through FormTabs.)
    void setTabText(int index, const QString& text);
    // Where the pages lie inside the tab control, known before it is first shown: a design
    // counts the places on a page from the tab control's corner.
    QPoint pageCorner() const;
    // The one colour the pane shows under area of page (page coordinates), when the page
    // paints the pane itself and area lies inside the pane's edge.
    std::optional<QColor> paneColourUnder(const QWidget* page, const QRect& area) const;

protected:
    void tabInserted(int index) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a page lies in the tab control.
    QRect placeOf(const QWidget* page) const;
    WrappingTabBar* bar_;
    // The pane under the pages, once looked at; empty inside when the pages cannot paint it.
    std::optional<std::optional<TabPageBackdrop>> backdrop_;
};

// Adds one page per design title to the tab control, in order, and returns the pages.
PLUGIN_COMMON_EXPORT std::vector<QWidget*> AddDesignPages(FormTabs* tabs,
                                                          const std::vector<const char*>& titles);

// Widgets by design index. Indices need not start at 0 or be contiguous (lblErr 32..39,
// 72..79, 600..615). An index that was never placed gives nullptr. Kept sorted in one block:
// the decoders look elements up by index many times per telegram.
template <class T> class ControlArray {
public:
    T* operator()(int index) const {
        auto it = find(index);
        return holds(it, index) ? it->second : nullptr;
    }
    void set(int index, T* widget) {
        auto it = find(index);
        if (holds(it, index))
            items_[std::size_t(it - items_.begin())].second = widget;
        else
            items_.insert(it, {index, widget});
    }
    bool contains(int index) const { return holds(find(index), index); }
    std::size_t size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    using Item = std::pair<int, T*>;
    using Place = typename std::vector<Item>::const_iterator;
    // Where the index is, or would go.
    Place find(int index) const {
        return std::lower_bound(items_.begin(), items_.end(), index,
                                [](const Item& item, int wanted) { return item.first < wanted; });
    }
    bool holds(Place it, int index) const { return it != items_.end() && it->first == index; }
    std::vector<Item> items_;
};
