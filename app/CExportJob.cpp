/*
 * Copies the scene, optionally puts a progress bar with a cancel button at the bottom of the
 * window, and starts the work on its own std::thread at once. The worker reports through a
 * callback that emits ProgressChanged and answers whether to go on. It then writes the bytes and
 * posts Done back to the object's thread, which removes the bar and emits Finished. Cancel only
 * sets a flag that the callback and the writer check; the destructor cancels and then joins.
 */
#include "app/CExportJob.h"

#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>

#include "model/COndariumDoc.h"
#include "model/Erreger.h"
#include "platform/FileIO.h"

namespace ond {

std::unique_ptr<COndariumDoc> CExportJob::CopyScene(const COndariumDoc& doc)
{
    auto copy = std::make_unique<COndariumDoc>();
    copy->SetWavelength(doc.GetWavelength());
    copy->SetFrequency(doc.GetFrequency());
    copy->SetDamping(doc.GetDamping());
    // The exciters are cloned, so the worker never touches the live document's exciters.
    for (auto& e : doc.CloneExciters())
        copy->AddExciter(std::move(e));
    return copy;
}

CExportJob::CExportJob(const COndariumDoc& doc, QString path, Work work, QMainWindow* window)
    : QObject(window), scene_(CopyScene(doc)), path_(std::move(path))
{
    if (window) {
        auto* bar = new QToolBar(tr("Export"), window);
        bar->setObjectName(QStringLiteral("exportBar"));
        bar->setMovable(false);
        bar->setFloatable(false);
        auto* progress = new QProgressBar(bar);
        progress->setObjectName(QStringLiteral("exportProgress"));
        progress->setRange(0, 100);
        progress->setValue(0);
        progress->setFixedWidth(160);
        progress->setFormat(tr("Export %p %"));
        auto* cancel = new QPushButton(tr("Abbrechen"), bar);
        cancel->setObjectName(QStringLiteral("exportCancel"));
        bar->addWidget(progress);
        bar->addWidget(cancel);
        window->addToolBar(Qt::BottomToolBarArea, bar);
        connect(this, &CExportJob::ProgressChanged, progress, &QProgressBar::setValue);
        connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
        bar_ = bar;
    }
    // The thread starts last, once scene_, path_ and bar_ are set, because Run uses them.
    thread_ = std::thread([this, work = std::move(work)] { Run(work); });
}

CExportJob::~CExportJob()
{
    // Cancel first so that the work stops early, then join so that Run no longer uses this object.
    // If Done or the window has already deleted the bar, the QPointer is null and the delete does
    // nothing.
    Cancel();
    if (thread_.joinable())
        thread_.join();
    delete bar_.data();
}

void CExportJob::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

void CExportJob::Run(Work work)
{
    Progress progress = [this](int done, int total) {
        // Integer percent: 3 of 8 gives 37, and a total of 0 gives 0.
        const int percent = total > 0 ? done * 100 / total : 0;
        emit ProgressChanged(percent); // queued to the bar
        return !cancelled_.load();
    };
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = work(*scene_, progress, &error);
    } catch (const std::exception&) {
        // Any std::exception from the work is reported with the out-of-memory message.
        error = tr("Für den Export ist nicht genug Speicher vorhanden.").toStdString();
    }
    bool written = false;
    // Written only when the work produced bytes and no cancel arrived in the meantime.
    if (bytes && !cancelled_.load())
        written = WriteFileSafely(path_.toStdString(), *bytes, &error);
    const QString message = cancelled_.load() ? QString() : QString::fromStdString(error);
    // Cleared before Done is posted, so IsRunning() is already false when Finished arrives.
    running_ = false;
    // The queued call runs Done on the thread this object lives on, where the bar may be deleted.
    QMetaObject::invokeMethod(this, [this, written, message] { Done(written, message); }, Qt::QueuedConnection);
}

void CExportJob::Done(bool written, const QString& message)
{
    delete bar_.data();
    emit Finished(written, message);
}

} // namespace ond
