/*
 * Builds the export dialog: a frame-count spin box, a size combo and a note worked out from the
 * scene's frequency. The caller runs it and then reads Frames and Scale; only the two widgets hold
 * the choices.
 */
#include "app/dialogs/CAnimationExportDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/GifWriter.h"
#include "engine/StateAnimation.h"

#include "platform/Language.h"

namespace ond {

CAnimationExportDlg::CAnimationExportDlg(float frequency, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Animation exportieren"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    frames_ = new QSpinBox(this);
    frames_->setObjectName(QStringLiteral("frames"));
    // The spin box keeps the count within StateAnimation's minimum and maximum.
    frames_->setRange(StateAnimation::kMinFrames, StateAnimation::kMaxFrames);
    frames_->setValue(StateAnimation::kDefaultFrames);
    form->addRow(tr("Bilder pro Periode:"), frames_);
    size_ = new QComboBox(this);
    size_->setObjectName(QStringLiteral("size"));
    // Item order matters: Scale maps index 1 to 2 and every other index to 1.
    size_->addItems({tr("1× Fenstergröße"), tr("2× Fenstergröße")});
    form->addRow(tr("Größe:"), size_);
    layout->addLayout(form);

    const double period = StateAnimation::PeriodSeconds(frequency);
    QString note = tr("Das GIF zeigt eine Periode im Modus „Zustand“ und wiederholt sie ohne Sprung.\n");
    // At or above kSlowestFrequency, the note gives the scene's own period with two decimals, in
    // English or German number format according to the current language. Below it, the note states
    // a period of 2 s instead.
    if (frequency >= StateAnimation::kSlowestFrequency)
        note += tr("Es läuft mit der Frequenz der Szene: eine Periode in %1 s.")
                    .arg(QLocale(Language::Current() == QLatin1String("en") ? QLocale::English : QLocale::German)
                             .toString(period, 'f', 2));
    else
        note += tr("Die Frequenz der Szene liegt unter 0,5 Hz: das GIF zeigt eine Periode in 2 s.");
    // The limit is the period in hundredths of a second divided by GifWriter::kShortestDelay,
    // truncated to an int. For a period of 1.25 s, that is 125 divided by kShortestDelay.
    note += tr("\nBei mehr als %1 Bildern pro Periode läuft es langsamer, denn Betrachter zeigen "
               "jedes Bild mindestens 0,02 s.")
                .arg(static_cast<int>(period * 100.0 / GifWriter::kShortestDelay));
    auto* label = new QLabel(note, this);
    label->setObjectName(QStringLiteral("note"));
    label->setWordWrap(true);
    layout->addWidget(label);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    // Only the OK and Abbrechen buttons exist, and their roles drive accept and reject, so exec
    // reports Accepted only through OK.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int CAnimationExportDlg::Frames() const { return frames_->value(); }

int CAnimationExportDlg::Scale() const { return size_->currentIndex() == 1 ? 2 : 1; }

} // namespace ond
