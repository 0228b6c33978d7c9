#pragma once
// Base of the modal number dialogs: a column of labelled fields (optionally in
// titled groups) above the buttons "OK", "Abbrechen" and "Übernehmen".
// Fields and buttons carry object names ("c<control id>", "ok", "cancel",
// "apply") so that they can be found by id.

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ond {

class CNumberEdit;

class CPropertyDialog : public QDialog {
    Q_OBJECT
public:
    CPropertyDialog(const QString& title, QWidget* parent);

    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* ApplyButton() const { return apply_; }
    // The fields and check boxes top to bottom, then OK, "Abbrechen",
    // "Übernehmen": the order of the Tab key.
    QList<QWidget*> TabOrder() const;

protected:
    // The first field gets the focus with its text selected, so that typing
    // replaces the value.
    void showEvent(QShowEvent* event) override;

    // Validates and hands the values on; false when a field was refused.
    virtual bool Apply() = 0;
    // OK: apply, and close only when the fields were accepted.
    virtual void OnOk();

    CNumberEdit* AddField(int controlId, const QString& label);
    QCheckBox* AddCheck(int controlId, const QString& label);
    // A check box with a number field beside it.
    CNumberEdit* AddCheckWithField(int checkId, const QString& label, int fieldId, QCheckBox** check);
    // A drop-down list of fixed choices.
    QComboBox* AddChoice(int controlId, const QString& label, const QStringList& items);
    // A line of explanation across the dialog.
    QLabel* AddNote(const QString& text);
    // Following fields go into a titled group until EndGroup.
    void BeginGroup(const QString& title);
    void EndGroup();
    // After a successful apply the shown texts become the new presets.
    void MarkAllApplied();

private:
    QVBoxLayout* body_;
    QFormLayout* form_;
    QFormLayout* mainForm_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* apply_;
    // In the order they were added, which is the order shown.
    QList<QWidget*> inputs_;
    bool shown_ = false;
};

} // namespace ond
