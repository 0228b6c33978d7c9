#pragma once
// Common part of the dialogs of exciters defined by two points (line,
// segment, row on a line, n-gon): the four coordinate fields, an optional
// count field, then amplitude and phase. Reading, comparing and applying are
// the same for all of them; only labels, titles and the count differ.

#include <cstdint>
#include <optional>

#include "app/dialogs/CExciterDialog.h"

namespace ond {

class Gerade;

class CLineExciterDialog : public CExciterDialog {
    Q_OBJECT
public:
    struct Labels {
        QString firstGroup;  // empty: the fields are not grouped
        QString secondGroup;
        QString x1, y1, x2, y2;
    };
    struct Count {
        int controlId;
        QString label;
        std::int32_t* value; // the exciter's field
        int minimum;
        int maximum;
    };

protected:
    // An exciter without a count passes std::nullopt.
    CLineExciterDialog(const QString& title, COndariumDoc& doc, Erreger& exciter, Gerade& line, const Labels& labels,
                       std::optional<Count> count, QWidget* parent);

    bool Apply() override;

private:
    Gerade& line_;
    CNumberEdit* x1_;
    CNumberEdit* y1_;
    CNumberEdit* x2_;
    CNumberEdit* y2_;
    CNumberEdit* count_ = nullptr;
    std::int32_t* countValue_ = nullptr;
    int countMin_ = 0;
    int countMax_ = 0;
};

} // namespace ond
