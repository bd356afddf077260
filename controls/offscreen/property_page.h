#pragma once
// A design-time property page: one text box per property with a label above it. The page
// reaches the control only through its properties by name, so it edits any control that
// has properties of these names. Text boxes are named "txt" + property name.
#include <QDialog>
#include <QString>
#include <QVariant>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class PropertyPage : public QDialog {
    Q_OBJECT
public:
    struct Field {
        QString property;
        int labelLeft, labelTop; // twips
        int boxLeft, boxTop;     // twips
        int boxWidth;            // twips; every box is 330 high
    };

    // name: the page's name and caption; fields in display order; applyOrder: the order in
    // which Apply writes and SelectionChanged reads the properties. Sizes are in twips.
    PropertyPage(const QString& name, int designWidth, int designHeight, std::vector<Field> fields,
                 QStringList applyOrder, QWidget* parent = nullptr);

    // Fills the text boxes from the first selected control, in the apply order. Stops at the
    // first property that cannot be read; false then.
    bool SelectionChanged(QObject* firstSelected);

    // Writes each text box to its property of the selected control, in the apply order,
    // converting the text to the property's type in the user's locale. Stops at the first
    // failure: later properties are not written, earlier ones keep their new values.
    bool ApplyChanges();

    // True after a text was edited; cleared by a successful apply or a new selection.
    bool Changed() const { return changed_; }

    // The error of the last failed apply or read, e.g. "Type mismatch".
    QString LastError() const { return lastError_; }

    QLineEdit* textBox(const QString& property) const;
    QLabel* label(const QString& property) const;

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;

    // The standard conversions between texts and property values, in the user's locale.
    static bool TextToValue(const QString& text, int metaTypeId, QVariant& value, QString& error);
    static QString ValueToText(const QVariant& value);

private:
    void setChanged(bool changed);

    QObject* selected_ = nullptr;
    std::vector<Field> fields_;
    QStringList applyOrder_;
    bool changed_ = false;
    bool filling_ = false;
    QString lastError_;
};
