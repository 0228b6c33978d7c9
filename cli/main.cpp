// ondarium-render: renders what the main 2D view of a scene shows, without a
// display. Exit status 0 on success, 1 when an output could not be written
// (no partial file is left), 2 for bad arguments or a scene that does not load,
// 130 when interrupted with Ctrl+C (again with no partial file).

#include "cli/CliShell.h"
#include "cli/InterruptHandlers.h"
#include "cli/PngEncoder.h"
#include "cli/RenderOptions.h"
#include "engine/CFieldView2D.h"
#include "engine/NpyWriter.h"
#include "engine/StateAnimation.h"
#include "model/COndariumDoc.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/Language.h"
#include "platform/ViewWindow.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

namespace ond {
namespace {

// The message in the language chosen for this run.
std::string Tr(const char* text) { return QCoreApplication::translate("ondarium-render", text).toStdString(); }

bool WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::string error;
    const bool written = path == RenderOptions::kStandardOutput
                             ? WriteAllTo(STDOUT_FILENO, bytes, Tr(QT_TRANSLATE_NOOP("ondarium-render", "Standardausgabe")), &error)
                             : WriteFileSafely(path, bytes, &error, FifoWait::ForReader);
    if (written)
        return true;
    std::fprintf(stderr, "%s\n", error.empty() ? path.c_str() : error.c_str());
    return false;
}

// A picture written over the scene file would destroy it; saving the scene
// onto itself is fine.
bool CheckOutputsSpareTheScene(const RenderOptions& options)
{
    if (options.scene.empty())
        return true;
    for (const auto& [name, path] : {std::pair{"-o", &options.png}, std::pair{"--phasors", &options.phasors},
                                  std::pair{"--gif", &options.gif}})
        if (!path->empty() && *path != RenderOptions::kStandardOutput &&
            (*path == options.scene || IsSameFile(*path, options.scene))) {
            std::fprintf(stderr, "%s\n",
                         QCoreApplication::translate("ondarium-render", "%1 %2 würde die Szene überschreiben.")
                             .arg(QString::fromUtf8(name), QString::fromStdString(*path))
                             .toStdString()
                             .c_str());
            return false;
        }
    return true;
}

int Run(const RenderOptions& options)
{
    // Installed before the document exists and removed after it is gone, so
    // its worker thread never sees a shell that has been destroyed.
    CliShell shell(isatty(STDERR_FILENO) != 0);
    struct ShellScope {
        Shell* previous;
        ~ShellScope() { SetShell(previous); }
    } scope{SetShell(&shell)};

    std::unique_ptr<COndariumDoc> doc;
    if (options.scene.empty()) {
        doc = std::make_unique<COndariumDoc>();
    } else {
        std::string error;
        doc = COndariumDoc::LoadFile(options.scene, &error);
        if (!doc) {
            std::fprintf(stderr, "%s\n%s\n", error.empty() ? Tr(QT_TRANSLATE_NOOP("ondarium-render", "Unerwartetes Dateiformat.")).c_str() : error.c_str(),
                         options.scene.c_str());
            return 2;
        }
    }

    bool ok = true;
    if (options.WantsPicture()) {
        StubWindow window(options.width, options.height, options.depth);
        QImage picture;
        std::vector<std::uint8_t> npy;
        {
            // The view is not attached to the document: this thread alone
            // drives its one frame.
            CFieldView2D view(*doc, window, CFieldView2D::Kind::Main);
            view.OnResize(options.width, options.height);
            if (options.rect)
                view.SetShownRectangle(options.rect->x1, options.rect->y1, options.rect->x2, options.rect->y2);
            view.SetDisplayMode(options.mode);
            if (options.time)
                view.SetTimeOverride(*options.time);
            view.OnDraw();
            view.OnUpdate(nullptr, HintRedraw, nullptr);
            shell.FinishProgress();
            picture = view.GetBackBuffer().copy();
            if (!options.phasors.empty())
                npy = NpyWriter::Encode(view.GetTotalField(), options.height, options.width);
        }

        if (!options.png.empty()) {
            const std::vector<std::uint8_t> png = PngEncoder::Encode(picture);
            if (png.empty()) {
                std::fprintf(stderr, "%s\n",
                             Tr(QT_TRANSLATE_NOOP("ondarium-render", "Das Bild konnte nicht erzeugt werden.")).c_str());
                ok = false;
            } else {
                ok = WriteOutput(options.png, png) && ok;
            }
        }
        if (!options.phasors.empty())
            ok = WriteOutput(options.phasors, npy) && ok;
    }
    if (!options.gif.empty()) {
        AnimationRequest request;
        request.width = options.width;
        request.height = options.height;
        if (options.rect)
            request.rect = std::vector<float>{options.rect->x1, options.rect->y1, options.rect->x2, options.rect->y2};
        request.frames = options.frames;
        std::string error;
        const auto gif = StateAnimation::Encode(*doc, request, nullptr, &error);
        shell.FinishProgress();
        if (!gif) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ok = false;
        } else {
            ok = WriteOutput(options.gif, *gif) && ok;
        }
    }
    if (options.save == RenderOptions::kStandardOutput) {
        Archive ar;
        doc->Serialize(ar);
        ok = WriteOutput(options.save, ar.Data()) && ok;
    } else if (!options.save.empty()) {
        std::string error;
        if (!doc->SaveFile(options.save, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

} // namespace
} // namespace ond

int main(int argc, char** argv)
{
    // First of all: Ctrl+C at any moment ends with 130 and no partial file.
    ond::InstallInterruptHandlers();
    // For the translation of the messages; no display needed.
    QCoreApplication application(argc, argv);
    ond::Language::Apply(ond::Language::Stored());
    std::vector<std::string> args(argv + 1, argv + argc);
    // --lang also holds for the complaints about the other arguments.
    for (std::size_t i = 0; i + 1 < args.size() && args[i] != "--"; ++i)
        if (args[i] == "--lang" && ond::Language::IsKnown(QString::fromStdString(args[i + 1])))
            ond::Language::Apply(QString::fromStdString(args[i + 1]));
    std::string problem;
    const auto options = ond::RenderOptions::Parse(args, &problem);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", problem.c_str(), ond::RenderOptions::Usage().c_str());
        return 2;
    }
    if (!options->language.empty())
        ond::Language::Apply(QString::fromStdString(options->language));
    if (options->version) {
        std::printf("ondarium-render %s\n", ONDARIUM_VERSION);
        return 0;
    }
    if (options->help) {
        std::fputs(ond::RenderOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (!options->HasOutput()) {
        if (!args.empty())
            std::fputs(
                ond::Tr(QT_TRANSLATE_NOOP("ondarium-render", "Nichts zu schreiben: -o, --phasors oder --save fehlt.\n"))
                    .c_str(),
                stderr);
        std::fputs(ond::RenderOptions::Usage().c_str(), stderr);
        return 2;
    }
    if (!ond::CheckOutputsSpareTheScene(*options))
        return 2;
    return ond::Run(*options);
}
