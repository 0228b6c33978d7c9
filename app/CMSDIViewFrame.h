#pragma once
// The window of one observer. Closing it destroys its view, which hands the
// observer back to the document.

#include <QMdiSubWindow>

namespace ond {

class CCommandTarget;
class CDocTemplate;

class CMSDIViewFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CMSDIViewFrame(const CDocTemplate& docTemplate, QWidget* view, CCommandTarget* viewCommands);

    CCommandTarget* ViewCommands() const { return viewCommands_; }
    const CDocTemplate& Template() const { return template_; }
    // The menu bar of the template's kind (129 0D, 130 1D, 131 2D, 132 3D).
    int MenuId() const;
    // Caption: the template's name, with ":n" when the scene has several windows.
    void UpdateFrameTitle(int windowNumber);

private:
    const CDocTemplate& template_;
    CCommandTarget* viewCommands_;
};

} // namespace ond
