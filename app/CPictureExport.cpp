/*
 * Turns a scene window into a picture for the clipboard or a file. Grab takes what the window
 * shows. For a 2D field view, SectionOf captures its pixel size, plane rectangle, display mode and
 * time, and PictureWork or AnimationWork turn that into a closure that renders the section again,
 * at the chosen scale, on the scene the CExportJob hands it. ExportPicture and ExportAnimation ask
 * for a file name (and size), create the job parented to the window and attach ReportEnd, which
 * shows a failure message and deletes the job once it finishes.
 */
#include "app/CPictureExport.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QOpenGLWidget>

#include <mutex>

#include "app/CUserPrompts.h"
#include "app/dialogs/CAnimationExportDlg.h"
#include "engine/CFieldView2D.h"
#include "engine/FieldPicture2D.h"
#include "engine/StateAnimation.h"
#include "model/COndariumDoc.h"
#include "model/Konfiguration.h"
#include "views/ViewHostWidget.h"

namespace ond {

namespace {

QString PngFilter() { return CPictureExport::tr("PNG-Bild (*.png)"); }
QString GifFilter() { return CPictureExport::tr("GIF-Animation (*.gif)"); }

// Converts to RGB32 first, so every picture is encoded from the same format; a failed save gives
// an empty vector, which callers treat as an error.
std::vector<std::uint8_t> EncodePng(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (!rgb.save(&buffer, "PNG"))
        return {};
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            reinterpret_cast<const std::uint8_t*>(data.constData()) + data.size()};
}

// Any mode other than the three listed is named "Zustand".
QString ModeName(unsigned mode)
{
    switch (mode) {
    case DisplayAmplitude: return CPictureExport::tr("Amplitude");
    case DisplayIntensity: return CPictureExport::tr("Intensität");
    case DisplayPhase: return CPictureExport::tr("Phasenverschiebung");
    default: return CPictureExport::tr("Zustand");
    }
}

void ReportEnd(CExportJob* job, QMainWindow* window)
{
    // The handler is bound to the job as context, so it is dropped along with the job; success and
    // a failure without a message stay silent.
    QObject::connect(job, &CExportJob::Finished, job, [job, window](bool written, const QString& message) {
        if (!written && !message.isEmpty())
            CUserPrompts::Get().ShowMessage(window, message);
        // deleteLater rather than delete, because the job is still inside its Finished emission
        // when this runs.
        job->deleteLater();
    });
}

} // namespace

QImage CPictureExport::Grab(QWidget* viewWidget)
{
    if (viewWidget == nullptr)
        return {};
    // A ViewHostWidget's last frame is preferred; if it is null, the widget falls through to the
    // grabs below.
    if (auto* host = qobject_cast<ViewHostWidget*>(viewWidget)) {
        const QImage frame = host->LastFrame();
        if (!frame.isNull())
            return frame.convertToFormat(QImage::Format_RGB32);
    }
    // OpenGL widgets are read from their framebuffer; any other widget is rendered with grab().
    if (auto* gl = qobject_cast<QOpenGLWidget*>(viewWidget))
        return gl->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    return viewWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool CPictureExport::CopyPicture(QWidget* viewWidget)
{
    const QImage picture = Grab(viewWidget);
    if (picture.isNull())
        return false;
    QGuiApplication::clipboard()->setImage(picture);
    return true;
}

std::optional<CPictureExport::Section> CPictureExport::SectionOf(const CFieldView2D& view)
{
    const Konfiguration2D config = view.MappingConfig();
    // Rejects a window with no pixels or a plane rectangle with zero width or height, so both
    // export commands fall back or stop.
    if (config.width <= 0 || config.height <= 0 || config.x1 == config.x2 || config.y1 == config.y2)
        return std::nullopt;
    Section s;
    s.width = config.width;
    s.height = config.height;
    s.x1 = config.x1;
    s.y1 = config.y1;
    s.x2 = config.x2;
    s.y2 = config.y2;
    s.mode = view.GetDisplayMode();
    // The time is taken now, so the export renders the instant of the command even if the scene
    // keeps running.
    s.time = view.GetDocument().GetTime();
    return s;
}

CExportJob::Work CPictureExport::PictureWork(const Section& section, int scale)
{
    return [section, scale](COndariumDoc& scene, const CExportJob::Progress& progress,
                            std::string* error) -> std::optional<std::vector<std::uint8_t>> {
        // A false return from progress stops the work; rendering counts as step 1 of 2 and
        // encoding as step 2.
        if (!progress(0, 2))
            return std::nullopt;
        // Example: a 400×300 window at scale 2 renders 800×600 pixels over the same x1..x2 and
        // y1..y2, so detail is finer rather than stretched.
        FieldPicture2D picture(scene, section.width * scale, section.height * scale);
        picture.SetRectangle(section.x1, section.y1, section.x2, section.y2);
        picture.SetDisplayMode(section.mode);
        // copy() makes a deep copy, so image no longer shares pixel data with what Render
        // returned.
        const QImage image = picture.Render(section.time).copy();
        if (!progress(1, 2))
            return std::nullopt;
        std::vector<std::uint8_t> png = EncodePng(image);
        if (png.empty()) {
            *error = CPictureExport::tr("Das Bild konnte nicht erzeugt werden.").toStdString();
            return std::nullopt;
        }
        // The result of this last progress call is ignored: the PNG is already made and is
        // returned either way.
        progress(2, 2);
        return png;
    };
}

CExportJob::Work CPictureExport::AnimationWork(const Section& section, int scale, int frames)
{
    return [section, scale, frames](COndariumDoc& scene, const CExportJob::Progress& progress,
                                    std::string* error) -> std::optional<std::vector<std::uint8_t>> {
        AnimationRequest request;
        request.width = section.width * scale;
        request.height = section.height * scale;
        // Only size, rectangle and frame count are passed; the mode and time of the section are
        // not used here.
        request.rect = std::vector<float>{section.x1, section.y1, section.x2, section.y2};
        request.frames = frames;
        return StateAnimation::Encode(scene, request, progress, error);
    };
}

CExportJob* CPictureExport::ExportPicture(CAnimationView& view, QWidget* viewWidget, QMainWindow* window)
{
    auto* view2D = dynamic_cast<CFieldView2D*>(&view);
    const std::optional<Section> section = view2D ? SectionOf(*view2D) : std::nullopt;
    if (!section) {
        // The other windows save what they show.
        const QImage picture = Grab(viewWidget);
        if (picture.isNull())
            return nullptr;
        // No size choice is offered here; none only receives the unused answer.
        int none = 0;
        const QString path = CUserPrompts::Get().GetExportFileName(window, tr("Bild exportieren"),
                                                                   PngFilter(), QStringLiteral("png"), QString(), {},
                                                                   &none);
        if (path.isEmpty())
            return nullptr;
        // The grabbed image is captured by value, and the scene argument is ignored because
        // nothing is rendered again.
        const auto work = [picture](COndariumDoc&, const CExportJob::Progress&,
                                    std::string* error) -> std::optional<std::vector<std::uint8_t>> {
            std::vector<std::uint8_t> png = EncodePng(picture);
            if (png.empty()) {
                *error = CPictureExport::tr("Das Bild konnte nicht erzeugt werden.").toStdString();
                return std::nullopt;
            }
            return png;
        };
        auto* job = new CExportJob(view.GetDocument(), path, work, window);
        ReportEnd(job, window);
        return job;
    }
    int choice = 0;
    const QString path = CUserPrompts::Get().GetExportFileName(
        window, tr("Bild exportieren"), PngFilter(), QStringLiteral("png"), tr("Größe:"),
        {tr("1× Fenstergröße (%1 × %2)").arg(section->width).arg(section->height),
         tr("2× Fenstergröße (%1 × %2)").arg(section->width * 2).arg(section->height * 2),
         tr("4× Fenstergröße (%1 × %2)").arg(section->width * 4).arg(section->height * 4)},
        &choice);
    if (path.isEmpty())
        return nullptr;
    // choice indexes the three size entries: 0 gives 1×, 1 gives 2× and 2 gives 4×; any other
    // value gives 1×.
    const int scale = choice == 2 ? 4 : (choice == 1 ? 2 : 1);
    auto* job = new CExportJob(view.GetDocument(), path, PictureWork(*section, scale), window);
    ReportEnd(job, window);
    return job;
}

CExportJob* CPictureExport::ExportAnimation(CAnimationView& view, QWidget* viewWidget, QMainWindow* window)
{
    auto* view2D = dynamic_cast<CFieldView2D*>(&view);
    const std::optional<Section> section = view2D ? SectionOf(*view2D) : std::nullopt;
    // Views without a 2D section cannot be animated, so nothing is asked and no job starts.
    if (!section)
        return nullptr;
    // Only the state mode changes over time, so any other mode gets a notice and goes on to a
    // single-picture export, whose job is returned instead.
    if (section->mode != DisplayState) {
        CUserPrompts::Get().ShowMessage(
            window, tr("Im Modus „%1“ ändert sich das Bild nicht mit der Zeit. Exportiert wird ein "
                        "einzelnes Bild.")
                        .arg(ModeName(section->mode)));
        return ExportPicture(view, viewWidget, window);
    }
    // Built with the scene's frequency; after acceptance, its Scale() and Frames() set the
    // animation's size and length.
    CAnimationExportDlg dlg(view.GetDocument().GetFrequency(), window);
    if (dlg.exec() != QDialog::Accepted)
        return nullptr;
    int none = 0;
    const QString path = CUserPrompts::Get().GetExportFileName(window, tr("Animation exportieren"),
                                                               GifFilter(), QStringLiteral("gif"), QString(), {},
                                                               &none);
    if (path.isEmpty())
        return nullptr;
    auto* job = new CExportJob(view.GetDocument(), path, AnimationWork(*section, dlg.Scale(), dlg.Frames()), window);
    ReportEnd(job, window);
    return job;
}

} // namespace ond
