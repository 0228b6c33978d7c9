#pragma once
// Where the scene windows get their views from. The application asks this
// factory for the widget that shows a view of the scene; until a real view
// kind is installed it gets a plain placeholder.
//
// Contract for an installed factory:
// * The widget becomes the content of the window and is destroyed with it,
//   always before the document is destroyed.
// * A widget made for an observer (every kind except View2DH) hands that
//   observer back to the document with RemoveObject when it is destroyed.
// * `commands`, if set, is the view's stop on the command route (display
//   modes, copy picture); it must live as long as the widget.

#include <functional>

class QWidget;

namespace ond {

class Beobachter;
class CCommandTarget;
class COndariumDoc;

// The five view classes of the document templates.
enum class ViewClass { View2DH, View0D, View1D, View2D, View3D };

struct CreatedView {
    QWidget* widget = nullptr;
    CCommandTarget* commands = nullptr;
};

class CViewFactory {
public:
    // observer is nullptr for View2DH (the scene's main view makes its own).
    using Function = std::function<CreatedView(ViewClass, COndariumDoc&, Beobachter* observer, QWidget* parent)>;

    // An empty function restores the placeholders.
    static void Install(Function factory);
    // Falls back to a placeholder when no factory is installed or it returns no widget.
    static CreatedView Create(ViewClass kind, COndariumDoc& doc, Beobachter* observer, QWidget* parent);
};

} // namespace ond
