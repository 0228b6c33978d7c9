#pragma once
// Stands in for a view that is not available: an empty window that still
// keeps the observer contract (its observer leaves the scene with it).

#include <QWidget>

namespace ond {

class Beobachter;
class COndariumDoc;

class CPlaceholderView : public QWidget {
    Q_OBJECT
public:
    CPlaceholderView(COndariumDoc& doc, Beobachter* observer, QWidget* parent = nullptr);
    ~CPlaceholderView() override;

    Beobachter* Observer() const { return observer_; }

private:
    COndariumDoc& doc_;
    Beobachter* observer_;
};

} // namespace ond
