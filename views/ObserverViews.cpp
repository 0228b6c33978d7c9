/*
 * Builds the window widget for an observer view: a generic host for the 0D and 1D views, and for
 * 3D an OpenGL host when the probe reports OpenGL, or otherwise a generic host with a black panel
 * showing NoOpenGlMessage(). Each path creates the view on the host's window, attaches the
 * observer, and hands the view to the host only when attachment returns that same observer. If
 * attachment returns anything else, the host is deleted and nullptr is returned. ObserverViewOf
 * recovers the view from either host type, so the display-mode commands work without knowing which
 * host was built.
 */
#include "views/ObserverViews.h"

#include "model/Beobachter.h"
#include "views/COndariumView0D.h"
#include "views/COndariumView1D.h"
#include "views/COndariumView3D.h"
#include "views/GLViewWidget.h"
#include "views/GlProbe.h"
#include "views/ViewHostWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

namespace ond {

namespace {

template <class ViewClass>
QWidget* MakeHosted(COndariumDoc& doc, Beobachter* observer, QWidget* parent)
{
    auto* host = new ViewHostWidget(parent);
    auto view = std::make_unique<ViewClass>(doc, host->Window());
    // Attachment signals success by returning the observer it adopted. Any other result means
    // nothing is kept, and the caller keeps the observer.
    if (view->AttachObserver(observer) != observer) {
        view.reset();
        delete host;
        return nullptr;
    }
    host->SetView(std::move(view));
    return host;
}

QWidget* Make3D(COndariumDoc& doc, Beobachter* observer, QWidget* parent)
{
    if (GlProbe::Available()) {
        auto* host = new GLViewWidget(parent);
        auto view = std::make_unique<COndariumView3D>(doc, host->Window());
        if (view->AttachObserver(observer) != observer) {
            delete host;
            return nullptr;
        }
        host->SetView(std::move(view));
        return host;
    }
    // Without OpenGL the window still opens and keeps the observer contract;
    // the view never gets a context, so it never draws. The window says why.
    QWidget* host = MakeHosted<COndariumView3D>(doc, observer, parent);
    if (host != nullptr) {
        host->setAutoFillBackground(true);
        QPalette pal = host->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        host->setPalette(pal);
        auto* note = new QLabel(NoOpenGlMessage(), host);
        note->setObjectName(QStringLiteral("noOpenGlNote"));
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        note->setMargin(12);
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(note);
    }
    return host;
}

} // namespace

QWidget* CreateObserverWidget(COndariumDoc& doc, Beobachter* observer, ObserverViewKind kind, QWidget* parent)
{
    // A null observer yields no widget, before any host is created.
    if (observer == nullptr)
        return nullptr;
    switch (kind) {
    case ObserverViewKind::View0D: return MakeHosted<COndariumView0D>(doc, observer, parent);
    case ObserverViewKind::View1D: return MakeHosted<COndariumView1D>(doc, observer, parent);
    case ObserverViewKind::View3D: return Make3D(doc, observer, parent);
    // The 2D section view is not built here, so View2D and any unknown kind give nullptr.
    case ObserverViewKind::View2D:
    default: return nullptr;
    }
}

QString NoOpenGlMessage()
{
    return QCoreApplication::translate("ObserverViews", "OpenGL ist auf diesem Rechner nicht verfügbar. Die "
                                                        "3D-Ansicht kann deshalb nicht gezeigt werden.");
}

CAnimationView* ObserverViewOf(QWidget* widget)
{
    // Both host types are tried because a 3D window may be either one, depending on the OpenGL
    // probe.
    if (auto* host = qobject_cast<ViewHostWidget*>(widget))
        return host->GetView();
    if (auto* gl = qobject_cast<GLViewWidget*>(widget))
        return gl->GetView();
    return nullptr;
}

} // namespace ond
