/*
 * Lays out the shared frame of the number dialogs and keeps their inputs in order. The constructor
 * builds an outer column with the field area above a row of OK, Abbrechen and Übernehmen. Each Add
 * method puts its widget into the current form and records it in inputs_. BeginGroup switches the
 * current form to one inside a group box, and EndGroup switches back to a fresh main form. OK and
 * Übernehmen both run the derived Apply, and OK closes the dialog only on success.
 */
#include "app/dialogs/CPropertyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CNumberEdit.h"

namespace ond {

CPropertyDialog::CPropertyDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    body_ = new QVBoxLayout;
    mainForm_ = new QFormLayout;
    form_ = mainForm_;
    body_->addLayout(mainForm_);
    outer->addLayout(body_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("Abbrechen"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    apply_ = new QPushButton(tr("Übernehmen"), this);
    apply_->setObjectName(QStringLiteral("apply"));
    // Enter means OK wherever the focus is; Space presses the focused button.
    for (QPushButton* b : {ok_, cancel_, apply_})
        b->setAutoDefault(false);
    ok_->setDefault(true);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(apply_);
    outer->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Übernehmen ignores Apply's result: a refused field has already been reported, and the dialog
    // stays open either way.
    connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
}

QList<QWidget*> CPropertyDialog::TabOrder() const
{
    QList<QWidget*> order = inputs_;
    order << ok_ << cancel_ << apply_;
    return order;
}

void CPropertyDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Tab order and initial focus are set only on the first show, so showing the dialog again does
    // not move the focus back to the first field.
    if (shown_)
        return;
    shown_ = true;
    // The buttons exist before the derived dialog adds its fields, so the
    // creation order would put them first.
    const QList<QWidget*> order = TabOrder();
    // Chaining each widget to the next fixes the whole order: inputs first, then OK, Abbrechen and
    // Übernehmen.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    if (!inputs_.isEmpty()) {
        QWidget* first = inputs_.first();
        first->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(first))
            edit->selectAll();
    }
}

void CPropertyDialog::OnOk()
{
    if (Apply())
        accept();
}

CNumberEdit* CPropertyDialog::AddField(int controlId, const QString& label)
{
    auto* edit = new CNumberEdit(this);
    edit->setObjectName(QStringLiteral("c%1").arg(controlId));
    form_->addRow(label, edit);
    inputs_.append(edit);
    return edit;
}

QCheckBox* CPropertyDialog::AddCheck(int controlId, const QString& label)
{
    auto* box = new QCheckBox(label, this);
    box->setObjectName(QStringLiteral("c%1").arg(controlId));
    form_->addRow(box);
    inputs_.append(box);
    return box;
}

CNumberEdit* CPropertyDialog::AddCheckWithField(int checkId, const QString& label, int fieldId, QCheckBox** check)
{
    auto* box = new QCheckBox(label, this);
    box->setObjectName(QStringLiteral("c%1").arg(checkId));
    auto* edit = new CNumberEdit(this);
    edit->setObjectName(QStringLiteral("c%1").arg(fieldId));
    form_->addRow(box, edit);
    // The check box and its field both join the Tab order, the box first.
    inputs_ << box << edit;
    *check = box;
    return edit;
}

QComboBox* CPropertyDialog::AddChoice(int controlId, const QString& label, const QStringList& items)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("c%1").arg(controlId));
    box->addItems(items);
    form_->addRow(label, box);
    inputs_.append(box);
    return box;
}

QLabel* CPropertyDialog::AddNote(const QString& text)
{
    auto* note = new QLabel(text, this);
    note->setWordWrap(true);
    form_->addRow(note);
    return note;
}

void CPropertyDialog::BeginGroup(const QString& title)
{
    auto* group = new QGroupBox(title, this);
    form_ = new QFormLayout(group);
    body_->addWidget(group);
}

void CPropertyDialog::EndGroup()
{
    // Each EndGroup starts a new form below the group, so later fields appear under the group
    // rather than in the form above it.
    mainForm_ = new QFormLayout;
    body_->addLayout(mainForm_);
    form_ = mainForm_;
}

void CPropertyDialog::MarkAllApplied()
{
    // Only edited number fields whose text parses as a float get a new preset; untouched ones keep
    // their exact value. An integer field's parsed value is stored as a float.
    for (CNumberEdit* edit : findChildren<CNumberEdit*>()) {
        if (edit->IsUntouched())
            continue;
        if (auto v = CFieldValidator::ParseFloat(edit->text()))
            edit->MarkApplied(*v);
    }
}

} // namespace ond
