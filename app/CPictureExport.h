#pragma once
// Pictures and animations of the scene windows: "Bild kopieren", "Bild
// exportieren..." and "Animation exportieren...".
//
// A window's picture is what it shows: the last frame of a 2D, 0D or 1D
// window (the 2D ones with their overlay), the framebuffer of the 3D window.
// The 2D windows export through the headless renderer's path instead, at 1×,
// 2× or 4× the window's size and showing the same section of the plane, so
// the larger pictures are sharp rather than scaled. The exported pictures show
// the scene (field, exciters, scale bar); observers are not part of the scene
// file and are left out.

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <optional>

#include "app/CExportJob.h"

class QMainWindow;
class QWidget;

namespace ond {

class CAnimationView;
class CFieldView2D;

class CPictureExport {
    Q_DECLARE_TR_FUNCTIONS(CPictureExport)
public:
    // The picture the view's window shows now; null without one.
    static QImage Grab(QWidget* viewWidget);
    // Puts it on the clipboard; false without a picture.
    static bool CopyPicture(QWidget* viewWidget);

    // The section and state of a 2D view that an export renders.
    struct Section {
        int width = 0;
        int height = 0;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        unsigned mode = 0;
        float time = 0.0f;
    };
    static std::optional<Section> SectionOf(const CFieldView2D& view);

    // PNG bytes of the section at `scale` × its size.
    static CExportJob::Work PictureWork(const Section& section, int scale);
    // GIF bytes of one period of the section's state at `scale` × its size.
    static CExportJob::Work AnimationWork(const Section& section, int scale, int frames);

    // The commands: ask for what is needed, then start the export (or save at
    // once, for the pictures of the other windows). Return the running job, if any.
    static CExportJob* ExportPicture(CAnimationView& view, QWidget* viewWidget, QMainWindow* window);
    static CExportJob* ExportAnimation(CAnimationView& view, QWidget* viewWidget, QMainWindow* window);
};

} // namespace ond
