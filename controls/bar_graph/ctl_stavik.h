#pragma once
// ctlStavik: a bar graph with a labelled scale on its left. From left to right it draws the
// scale values, the ticks, a framed column, and the value inside the column as a bar from the
// bottom, a line, a diamond, or a bar with a line or diamond on top. The column's bottom stands
// for SkAnfangsWert and its top for SkAnfangsWert + SkWerteBereich.
//
// Hosts set and read the properties only (by name or through the Set... members). Every
// set stores the value, sends PropertyChanged (the change notice to the container), recomputes
// the layout where the value moves something, and repaints at once (while a telegram is
// applied, once when it has been, see display_update.h); a set of the value it already holds
// only notifies. Saved properties live in a key/value bag keyed by property name
// (ReadProperties / WriteProperties).
#include "controls/bar_graph/stavik_export.h"
#include "controls/bar_graph/stavik_layout.h"
#include "controls/offscreen/ole_color.h"
#include "controls/offscreen/shown_picture.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class OffScreenDC;
class PropertyBag;

class STAVIK_EXPORT ctlStavik : public QWidget {
    Q_OBJECT
    Q_PROPERTY(OLE_COLOR HgFarbe READ HgFarbe WRITE SetHgFarbe)
    Q_PROPERTY(float SkWerteBereich READ SkWerteBereich WRITE SetSkWerteBereich)
    Q_PROPERTY(float SkAnfangsWert READ SkAnfangsWert WRITE SetSkAnfangsWert)
    Q_PROPERTY(float AzWert READ AzWert WRITE SetAzWert)
    Q_PROPERTY(std::int16_t SkHauptStriche READ SkHauptStriche WRITE SetSkHauptStriche)
    Q_PROPERTY(std::int16_t SkUnterStriche READ SkUnterStriche WRITE SetSkUnterStriche)
    Q_PROPERTY(std::int16_t SkStrichBreite READ SkStrichBreite WRITE SetSkStrichBreite)
    Q_PROPERTY(std::int16_t SkWerteAnz READ SkWerteAnz WRITE SetSkWerteAnz)
    Q_PROPERTY(QString SkEinheit READ SkEinheit WRITE SetSkEinheit)
    Q_PROPERTY(QString SkFormat READ SkFormat WRITE SetSkFormat)
    Q_PROPERTY(QFont SkFont READ SkFont WRITE SetSkFont)
    Q_PROPERTY(OLE_COLOR SkStrichFarbe READ SkStrichFarbe WRITE SetSkStrichFarbe)
    Q_PROPERTY(OLE_COLOR SkTextFarbe READ SkTextFarbe WRITE SetSkTextFarbe)
    Q_PROPERTY(OLE_COLOR AzHgFarbe READ AzHgFarbe WRITE SetAzHgFarbe)
    Q_PROPERTY(OLE_COLOR AzVgFarbe READ AzVgFarbe WRITE SetAzVgFarbe)
    Q_PROPERTY(OLE_COLOR AzBalkenFarbe READ AzBalkenFarbe WRITE SetAzBalkenFarbe)
    Q_PROPERTY(std::int32_t AzModus READ AzModus WRITE SetAzModus)
    Q_PROPERTY(std::int32_t AzDarstModus READ AzDarstModus WRITE SetAzDarstModus)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    // Help texts a property browser shows, keyed "help:" + property name.
    Q_CLASSINFO("help:SkWerteBereich", "Wertebereich der Anzeige. Der Maxmalwert, der angezeigt werden kann "
                                       "errechnet sich zu: SkAnfangswert + SkwerteBereich.")
    Q_CLASSINFO("help:SkAnfangsWert",
                "Anfangswert (kleinster Wert) der im Anzeigebalken dargestellt werden kann")
    Q_CLASSINFO("help:AzWert", "Der anzuzeigende Wert")
    Q_CLASSINFO("help:SkHauptStriche", "Anzahl breiter Hauptstriche für die Teilung der Skala")
    Q_CLASSINFO(
        "help:SkUnterStriche",
        "Anzahl kurzer Unterteilungsstriche  für die Unterteilung zwischen den Hauptstrichen der Skala")
    Q_CLASSINFO("help:SkStrichBreite", "Länge der  breiten Hauptstriche für die Teilung der Skala")
    Q_CLASSINFO("help:SkWerteAnz",
                "Anzahl Skalenwerte, die dargestellt werden sollen. 0..1 = Keine Werte, > 1  "
                "= Werte neben den Skalenstrichen anzeigen")
    Q_CLASSINFO("help:SkEinheit", "String zur Einheitenbezeichnung der Skalenwerte")
    Q_CLASSINFO("help:SkFormat", "Formatstring für die Formatierung der Skalenwerte")
    Q_CLASSINFO("help:SkFont", "Font für die Darstellung der Skalenwerte")
    Q_CLASSINFO("help:SkStrichFarbe", "Farbe der Striche für die Teilung der Skala")
    Q_CLASSINFO("help:SkTextFarbe", "Farbe der Skalenwerte")
    Q_CLASSINFO("help:AzHgFarbe", "Hintergrundfarbe des Anzeigebereichs")
    Q_CLASSINFO("help:AzVgFarbe", "Strich- bzw. Balkenfarbe für den angezeigten Wert")
    Q_CLASSINFO("help:HgFarbe", "Hintergrundfarbe des Controls")
    Q_CLASSINFO("help:AzModus", "Darstellung des Wertes als Strich oder Balken")
    Q_CLASSINFO("help:AzDarstModus", "Darstellung des des Anzeigebalkens als 2D oder 3D Balken")

public:
    enum AnzeigeModi : std::int32_t {
        BALKEN_ANZEIGE = 0,            // bar from the bottom up to the value
        STRICH_ANZEIGE = 1,            // 3-pixel line at the value
        RAUTEN_ANZEIGE = 2,            // diamond at the value
        BALKEN_MIT_STRICH_ANZEIGE = 3, // bar, then the line
        BALKEN_MIT_RAUTE_ANZEIGE = 4,  // bar, then the diamond
    };
    Q_ENUM(AnzeigeModi)
    enum DarstModi : std::int32_t {
        MODUS_2D = 0, // flat frame
        MODUS_3D = 1, // sunken 3-D frame
    };
    Q_ENUM(DarstModi)

    // Defaults of a new instance (the scale font defaults to the container's font).
    static constexpr OLE_COLOR kDefaultHgFarbe = vbButtonFace;
    static constexpr float kDefaultSkWerteBereich = 10;
    static constexpr float kDefaultSkAnfangsWert = 0;
    static constexpr float kDefaultAzWert = 0;
    static constexpr std::int16_t kDefaultSkHauptStriche = 10;
    static constexpr std::int16_t kDefaultSkUnterStriche = 2;
    static constexpr std::int16_t kDefaultSkStrichBreite = 10;
    static constexpr std::int16_t kDefaultSkWerteAnz = 3;
    static constexpr OLE_COLOR kDefaultSkStrichFarbe = vbWindowText;
    static constexpr OLE_COLOR kDefaultSkTextFarbe = vbWindowText;
    static constexpr OLE_COLOR kDefaultAzHgFarbe = vbWindowBackground;
    static constexpr OLE_COLOR kDefaultAzVgFarbe = vbWindowText;
    static constexpr OLE_COLOR kDefaultAzBalkenFarbe = vbWindowText;
    static constexpr std::int32_t kDefaultAzModus = BALKEN_ANZEIGE;
    static constexpr std::int32_t kDefaultAzDarstModus = MODUS_3D;
    static constexpr bool kDefaultEnabled = true;

    // A new instance on a form: every property at its default, without change notices.
    explicit ctlStavik(QWidget* parent = nullptr);

    // Background of the whole control, also behind the scale values.
    OLE_COLOR HgFarbe() const { return hgFarbe_; }
    void SetHgFarbe(OLE_COLOR value);
    // Span of the column; a value not greater than 0 (or not a number) is ignored completely.
    float SkWerteBereich() const { return skWerteBereich_; }
    void SetSkWerteBereich(float value);
    // Value at the bottom of the column.
    float SkAnfangsWert() const { return skAnfangsWert_; }
    void SetSkAnfangsWert(float value);
    // The value shown; hosts set it with every telegram.
    float AzWert() const { return azWert_; }
    void SetAzWert(float value);
    // Major divisions, minor divisions per major one, major tick length in pixels.
    std::int16_t SkHauptStriche() const { return skHauptStriche_; }
    void SetSkHauptStriche(std::int16_t value);
    std::int16_t SkUnterStriche() const { return skUnterStriche_; }
    void SetSkUnterStriche(std::int16_t value);
    std::int16_t SkStrichBreite() const { return skStrichBreite_; }
    void SetSkStrichBreite(std::int16_t value);
    // How many scale values are wanted; 0 and 1 mean none.
    std::int16_t SkWerteAnz() const { return skWerteAnz_; }
    void SetSkWerteAnz(std::int16_t value);
    // Written directly behind every scale value (no blank is inserted).
    QString SkEinheit() const { return skEinheit_; }
    void SetSkEinheit(const QString& value);
    // Number pattern of the scale values ("0", "0.0", ...); empty writes the plain number.
    QString SkFormat() const { return skFormat_; }
    void SetSkFormat(const QString& value);
    QFont SkFont() const { return skFont_; }
    void SetSkFont(const QFont& value);
    OLE_COLOR SkStrichFarbe() const { return skStrichFarbe_; }
    void SetSkStrichFarbe(OLE_COLOR value);
    OLE_COLOR SkTextFarbe() const { return skTextFarbe_; }
    void SetSkTextFarbe(OLE_COLOR value);
    // Column background, line and diamond colour, bar colour.
    OLE_COLOR AzHgFarbe() const { return azHgFarbe_; }
    void SetAzHgFarbe(OLE_COLOR value);
    OLE_COLOR AzVgFarbe() const { return azVgFarbe_; }
    void SetAzVgFarbe(OLE_COLOR value);
    OLE_COLOR AzBalkenFarbe() const { return azBalkenFarbe_; }
    void SetAzBalkenFarbe(OLE_COLOR value);
    // AnzeigeModi; any other value is kept and draws the bar.
    std::int32_t AzModus() const { return azModus_; }
    void SetAzModus(std::int32_t value);
    // DarstModi; any value other than 0 draws the sunken frame.
    std::int32_t AzDarstModus() const { return azDarstModus_; }
    void SetAzDarstModus(std::int32_t value);
    // The control's own Enabled (not QWidget's): False greys ticks and values and hides the value.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    // The About box of the Stavik library, modal.
    Q_INVOKABLE void ShowAboutBox();

    // Every property back to its default (the scale font to the container's), without change
    // notices; the next resize lays out.
    void InitProperties();
    // Saved properties, in declaration order, each read with its default; a key that does not
    // convert leaves its property as it was. A saved SkWerteBereich is taken unchecked. Ends
    // with the layout; the container paints afterwards.
    void ReadProperties(const PropertyBag& bag);
    // Every property with its default; a value equal to its default is not stored.
    void WriteProperties(PropertyBag& bag) const;

    // The container's font: the parent's, or the application's.
    QFont AmbientFont() const;

    // The layout values of the last layout, and what the control would paint now (nothing
    // when the paint fails, for example without minor divisions).
    const stavik::Layout& LayoutValues() const { return layout_; }
    std::optional<QImage> Picture() const;

    QSize sizeHint() const override { return QSize(60, 200); }

signals:
    void PropertyChanged(const QString& PropertyName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Relayout { none, valueRow, whole };
    template <class T> void assign(T& field, const T& value, const char* name, Relayout relayout);
    void runLayout();
    // Opaque while the kept picture has the control's size: every paint then covers the whole
    // control, so what lies beneath it is not painted first.
    void updateOpaqueness();
    // The whole picture into dc, which has the control's size.
    bool draw(OffScreenDC& dc) const;
    stavik::LayoutInput layoutInput() const;

    OLE_COLOR hgFarbe_ = kDefaultHgFarbe;
    float skWerteBereich_ = kDefaultSkWerteBereich;
    float skAnfangsWert_ = kDefaultSkAnfangsWert;
    float azWert_ = kDefaultAzWert;
    std::int16_t skHauptStriche_ = kDefaultSkHauptStriche;
    std::int16_t skUnterStriche_ = kDefaultSkUnterStriche;
    std::int16_t skStrichBreite_ = kDefaultSkStrichBreite;
    std::int16_t skWerteAnz_ = kDefaultSkWerteAnz;
    QString skEinheit_;
    QString skFormat_;
    QFont skFont_;
    OLE_COLOR skStrichFarbe_ = kDefaultSkStrichFarbe;
    OLE_COLOR skTextFarbe_ = kDefaultSkTextFarbe;
    OLE_COLOR azHgFarbe_ = kDefaultAzHgFarbe;
    OLE_COLOR azVgFarbe_ = kDefaultAzVgFarbe;
    OLE_COLOR azBalkenFarbe_ = kDefaultAzBalkenFarbe;
    std::int32_t azModus_ = kDefaultAzModus;
    std::int32_t azDarstModus_ = kDefaultAzDarstModus;
    bool enabled_ = kDefaultEnabled;

    stavik::Layout layout_;
    QSize laidOutFor_{-1, -1};          // the size of the last whole layout; none yet
    std::vector<stavik::Label> labels_; // the scale values, written with every picture
    QImage lastPicture_;                // kept on screen when a paint fails
    ShownPicture shown_{this, [this] { return Picture(); }};
};
