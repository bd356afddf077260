#pragma once
// ctlPelgor, the set-point deviation gauge: a tick scale, a vertical column with a band
// between the two limits, the value as a deviation bar from the set point, a line or a
// diamond, and marks with texts for the maximum, the minimum and the set point.
//
// Hosts set and read the properties below (by name or through the Set... members). Every
// set stores the value, emits PropertyChanged, recomputes the layout where the value
// affects it and repaints at once (while a telegram is applied, once when it has been, see
// display_update.h); a set of the value it already holds only notifies.
// AzLimitMax only takes values above AzLimitMin, and AzLimitMin only values below AzLimitMax;
// anything else is ignored completely.
#include "controls/gauge/pelgor_export.h"
#include "controls/gauge/pelgor_layout.h"
#include "controls/offscreen/shown_picture.h"

#include <QFont>
#include <QWidget>

class PropertyBag;

class PELGOR_EXPORT ctlPelgor : public QWidget {
    Q_OBJECT
    Q_PROPERTY(short SkStrichBreite READ SkStrichBreite WRITE SetSkStrichBreite)
    Q_PROPERTY(short SkHauptStriche READ SkHauptStriche WRITE SetSkHauptStriche)
    Q_PROPERTY(short SkUnterStriche READ SkUnterStriche WRITE SetSkUnterStriche)
    Q_PROPERTY(quint32 SkStrichFarbe READ SkStrichFarbe WRITE SetSkStrichFarbe)
    Q_PROPERTY(short AzBalkenBreite READ AzBalkenBreite WRITE SetAzBalkenBreite)
    Q_PROPERTY(float AzWert READ AzWert WRITE SetAzWert)
    Q_PROPERTY(quint32 AzWertFarbe READ AzWertFarbe WRITE SetAzWertFarbe)
    Q_PROPERTY(int AzModus READ AzModus WRITE SetAzModus)
    Q_PROPERTY(int AzDarstModus READ AzDarstModus WRITE SetAzDarstModus)
    Q_PROPERTY(float AzBereich READ AzBereich WRITE SetAzBereich)
    Q_PROPERTY(float AzLimitMax READ AzLimitMax WRITE SetAzLimitMax)
    Q_PROPERTY(float AzSollWert READ AzSollWert WRITE SetAzSollWert)
    Q_PROPERTY(float AzLimitMin READ AzLimitMin WRITE SetAzLimitMin)
    Q_PROPERTY(quint32 AzHgFarbe READ AzHgFarbe WRITE SetAzHgFarbe)
    Q_PROPERTY(quint32 AzLimitFarbe READ AzLimitFarbe WRITE SetAzLimitFarbe)
    Q_PROPERTY(QString MarkenTxtMax READ MarkenTxtMax WRITE SetMarkenTxtMax)
    Q_PROPERTY(QString MarkenTxtSoll READ MarkenTxtSoll WRITE SetMarkenTxtSoll)
    Q_PROPERTY(QString MarkenTxtMin READ MarkenTxtMin WRITE SetMarkenTxtMin)
    Q_PROPERTY(quint32 MarkenTxtFarbe READ MarkenTxtFarbe WRITE SetMarkenTxtFarbe)
    Q_PROPERTY(QFont MarkenTxtFont READ MarkenTxtFont WRITE SetMarkenTxtFont)
    Q_PROPERTY(quint32 HgFarbe READ HgFarbe WRITE SetHgFarbe)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    // Help texts a property browser shows, keyed "help:" + property name.
    Q_CLASSINFO("help:SkStrichBreite", "Länge der  breiten Hauptstriche für die Teilung der Skala.")
    Q_CLASSINFO("help:SkHauptStriche", "Anzahl breiter Hauptstriche für die Teilung der Skala.")
    Q_CLASSINFO(
        "help:SkUnterStriche",
        "Anzahl kurzer Unterteilungsstriche  für die Unterteilung zwischen den Hauptstrichen der Skala.")
    Q_CLASSINFO("help:SkStrichFarbe", "Farbe der Striche für die Teilung der Skala.")
    Q_CLASSINFO("help:AzBalkenBreite", "Breite des Anzeigebalkens in Pixel")
    Q_CLASSINFO("help:AzWert", "Der anzuzeigende Wert.")
    Q_CLASSINFO("help:AzWertFarbe", "Strich- bzw. Balkenfarbe für den angezeigten Wert")
    Q_CLASSINFO("help:AzModus", "Darstellung des Wertes als Strich oder Balken")
    Q_CLASSINFO("help:AzDarstModus", "Darstellung des des Anzeigebalkens als 2D oder 3D Balken")
    Q_CLASSINFO("help:AzBereich",
                "Faktor, der die Größe des Anzeigebereichs der Balkenanzeige bestimmt. Der Anzeigebereich "
                "ist um diesen Faktor größer als der Bereich zwichen dem minimalen und maximalen Limit.")
    Q_CLASSINFO("help:AzLimitMax", "Limit für den Maximalwert")
    Q_CLASSINFO("help:AzSollWert", "Der Sollwert des angezeigten Wertes")
    Q_CLASSINFO("help:AzLimitMin", "Limit für den Minimalwert")
    Q_CLASSINFO("help:AzHgFarbe", "Hintergrundfarbe des Anzeigebereichs")
    Q_CLASSINFO("help:AzLimitFarbe", "Hintergrundfarbe des Bereichs zwischen dem Max. und Min. Limit")
    Q_CLASSINFO("help:MarkenTxtMax", "Text für die Bezeichnung des maximalen Limits.")
    Q_CLASSINFO("help:MarkenTxtSoll", "Text für die Bezeichnung des Sollwertes.")
    Q_CLASSINFO("help:MarkenTxtMin", "Text für die Bezeichnung des minimalen Limits.")
    Q_CLASSINFO("help:MarkenTxtFarbe", "Farbe für die Anzeige der Markentexte.")
    Q_CLASSINFO("help:MarkenTxtFont", "Font für die Anzeige der Markentexte.")
    Q_CLASSINFO("help:HgFarbe", "Hintergrundfarbe des Controls")

public:
    enum AnzeigeModi { BALKEN_ANZEIGE = 0, STRICH_ANZEIGE = 1, RAUTEN_ANZEIGE = 2 };
    Q_ENUM(AnzeigeModi)
    enum DarstModi { MODUS_2D = 0, MODUS_3D = 1 };
    Q_ENUM(DarstModi)

    // A new gauge takes the defaults (init-properties); MarkenTxtFont takes the container's
    // font.
    explicit ctlPelgor(QWidget* parent = nullptr);
    ~ctlPelgor() override;

    short SkStrichBreite() const { return p_.SkStrichBreite; }
    short SkHauptStriche() const { return p_.SkHauptStriche; }
    short SkUnterStriche() const { return p_.SkUnterStriche; }
    quint32 SkStrichFarbe() const { return p_.SkStrichFarbe; }
    short AzBalkenBreite() const { return p_.AzBalkenBreite; }
    float AzWert() const { return p_.AzWert; }
    quint32 AzWertFarbe() const { return p_.AzWertFarbe; }
    int AzModus() const { return p_.AzModus; }
    int AzDarstModus() const { return p_.AzDarstModus; }
    float AzBereich() const { return p_.AzBereich; }
    float AzLimitMax() const { return p_.AzLimitMax; }
    float AzSollWert() const { return p_.AzSollWert; }
    float AzLimitMin() const { return p_.AzLimitMin; }
    quint32 AzHgFarbe() const { return p_.AzHgFarbe; }
    quint32 AzLimitFarbe() const { return p_.AzLimitFarbe; }
    QString MarkenTxtMax() const { return p_.MarkenTxtMax; }
    QString MarkenTxtSoll() const { return p_.MarkenTxtSoll; }
    QString MarkenTxtMin() const { return p_.MarkenTxtMin; }
    quint32 MarkenTxtFarbe() const { return p_.MarkenTxtFarbe; }
    QFont MarkenTxtFont() const { return p_.MarkenTxtFont; }
    quint32 HgFarbe() const { return p_.HgFarbe; }
    bool Enabled() const { return p_.Enabled; }

    void SetSkStrichBreite(short value);
    void SetSkHauptStriche(short value);
    void SetSkUnterStriche(short value);
    void SetSkStrichFarbe(quint32 value);
    void SetAzBalkenBreite(short value);
    void SetAzWert(float value);
    void SetAzWertFarbe(quint32 value);
    void SetAzModus(int value);
    void SetAzDarstModus(int value);
    void SetAzBereich(float value);
    void SetAzLimitMax(float value);
    void SetAzSollWert(float value);
    void SetAzLimitMin(float value);
    void SetAzHgFarbe(quint32 value);
    void SetAzLimitFarbe(quint32 value);
    void SetMarkenTxtMax(const QString& value);
    void SetMarkenTxtSoll(const QString& value);
    void SetMarkenTxtMin(const QString& value);
    void SetMarkenTxtFarbe(quint32 value);
    void SetMarkenTxtFont(const QFont& value);
    void SetHgFarbe(quint32 value);
    // The gauge's own Enabled: greys the scale and hides the value; the widget stays enabled.
    void SetEnabled(bool value);

    // Saved properties on the hosting form.
    void InitProperties();
    void ReadProperties(PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The About box, modal.
    Q_INVOKABLE void ShowAboutBox();

    // The values as a whole, the layout kept between paints, and the picture of the current
    // state (empty when it cannot be drawn).
    const PelgorProperties& properties() const { return p_; }
    const PelgorLayout& layout() const { return layout_; }
    std::optional<PelgorPicture> picture() const;

    // The container's font: the parent's, or the application's.
    QFont AmbientFont() const;

    QSize sizeHint() const override { return QSize(100, 200); }

signals:
    // The change notice: a property was set and the hosting form has changed.
    void PropertyChanged(const QString& propertyName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <class T> void setValue(T& field, const T& value, const char* name, bool layout);
    void recomputeLayout();
    // The whole picture in a bitmap, or nothing when it cannot be drawn.
    std::optional<QImage> pictureImage() const;

    PelgorProperties p_;
    PelgorLayout layout_;
    ShownPicture shown_{this, [this] { return pictureImage(); }};
};
