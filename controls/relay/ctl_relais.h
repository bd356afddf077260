#pragma once
// ctlRelais: the state of one relay contact as a picture, open or closed.
//
// Hosts set and read the properties only. Every set stores the value, sends PropertyChanged
// (the change notice to the container) and repaints at once (while a telegram is applied, once
// when it has been, see display_update.h); a set of the value it already holds only notifies.
// Saved properties live in a key/value bag keyed by property name (ReadProperties /
// WriteProperties).
#include "controls/offscreen/ole_color.h"
#include "controls/relay/relais_export.h"

#include <QWidget>
#include <cstdint>

class PropertyBag;

class RELAIS_EXPORT ctlRelais : public QWidget {
    Q_OBJECT
    Q_PROPERTY(OLE_COLOR HgFarbe READ HgFarbe WRITE SetHgFarbe)
    Q_PROPERTY(std::int32_t Value READ Value WRITE SetValue)
    // Help texts a property browser shows, keyed "help:" + property name.
    Q_CLASSINFO("help:HgFarbe", "Hintergrundfarbe des Control.")
    Q_CLASSINFO("help:Value", "Wert für die Darstellung des Kontaktes.  REL_OFF oder REL_ON")

public:
    enum RelModi : std::int32_t { REL_OFF = 0, REL_ON = 1 };
    Q_ENUM(RelModi)

    static constexpr OLE_COLOR kDefaultHgFarbe = vbButtonFace;
    static constexpr std::int32_t kDefaultValue = REL_OFF;

    // A new instance on a form: the defaults, without change notices.
    explicit ctlRelais(QWidget* parent = nullptr);

    // Background colour: stored and saved, but the picture does not use it.
    OLE_COLOR HgFarbe() const { return hgFarbe_; }
    void SetHgFarbe(OLE_COLOR value);

    // Only REL_ON (1) shows the closed contact; any other value is kept and shows it open.
    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t value);

    // The About box of the Relais library, modal.
    Q_INVOKABLE void ShowAboutBox();

    // Both properties back to their defaults, without change notices.
    void InitProperties();
    // Saved properties: keys "HgFarbe" then "Value", each read with its default. A key that
    // does not convert leaves its property as it was. Reading does not repaint.
    void ReadProperties(const PropertyBag& bag);
    // A value equal to its default is not stored.
    void WriteProperties(PropertyBag& bag) const;

    QSize sizeHint() const override { return QSize(47, 21); }

signals:
    void PropertyChanged(const QString& PropertyName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OLE_COLOR hgFarbe_ = kDefaultHgFarbe;
    std::int32_t value_ = kDefaultValue;
};
