#pragma once
// Skala: the bar graph's scale page. It edits eight scale properties of a control by their
// names only, so it works on any object that has properties of these names. Apply writes the
// texts in a fixed order and stops at the first text that does not convert (the error is
// shown); the properties before it keep their new values.
#include "controls/bar_graph/stavik_export.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace stavik {

class STAVIK_EXPORT Skala : public QDialog {
    Q_OBJECT
public:
    // The first selected control; the page reads its properties at once.
    explicit Skala(QObject* control, QWidget* parent = nullptr);

    // The order in which the page writes and reads the properties.
    static const QStringList& ApplyOrder();

    // Another control was selected: fill the boxes from it. Stops at a property that cannot be
    // read, leaving the remaining boxes as they were. Returns false then.
    bool SelectionChanged(QObject* control);
    // Writes the boxes to the control; false (after the error box) when a text did not convert.
    bool Apply();
    // Set by any edit, cleared by a successful Apply or a new selection.
    bool Changed() const { return changed_; }

    QLineEdit* txtSkHauptStriche = nullptr;
    QLineEdit* txtSkUnterStriche = nullptr;
    QLineEdit* txtSkStrichBreite = nullptr;
    QLineEdit* txtSkWerteAnz = nullptr;
    QLineEdit* txtSkFormat = nullptr;
    QLineEdit* txtSkEinheit = nullptr;
    QLineEdit* txtSkAnfangsWert = nullptr;
    QLineEdit* txtSkWerteBereich = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    QLineEdit* box(const QString& property) const;
    void setChanged(bool changed);

    QPointer<QObject> control_;
    bool changed_ = false;
    bool filling_ = false;
};

} // namespace stavik
