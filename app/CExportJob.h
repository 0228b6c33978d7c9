#pragma once
// A picture or animation export that runs beside the user interface: the work
// gets its own copy of the scene (settings and exciters) and runs on a thread
// of its own, so the scene may go on changing and the window stays responsive.
// The bytes are written only when the work is complete, through a temporary
// file and a rename; a cancelled or failed export leaves no file behind.
//
// While it runs, a bar at the bottom of the main window shows the progress and
// an "Abbrechen" button.

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QMainWindow;
class QToolBar;

namespace ond {

class COndariumDoc;

class CExportJob : public QObject {
    Q_OBJECT
public:
    // Reports progress (done of total); returns false once cancelled.
    using Progress = std::function<bool(int done, int total)>;
    // Makes the file's bytes from the scene copy; nothing when cancelled or
    // failed (then *error says why, empty when cancelled).
    using Work = std::function<std::optional<std::vector<std::uint8_t>>(COndariumDoc& scene, const Progress& progress,
                                                                        std::string* error)>;

    // Starts at once. `window` gets the progress bar (may be nullptr) and is
    // the job's parent.
    CExportJob(const COndariumDoc& doc, QString path, Work work, QMainWindow* window);
    // Cancels and waits for the thread.
    ~CExportJob() override;

    void Cancel() { cancelled_ = true; }
    bool IsRunning() const { return running_.load(); }
    // Waits for the end of the work (tests); the result still arrives as a signal.
    void Wait();

    // A copy of the scene's settings and exciters, safe to use on any thread.
    static std::unique_ptr<COndariumDoc> CopyScene(const COndariumDoc& doc);

signals:
    void ProgressChanged(int percent);
    // written: the file is there; otherwise `message` says why (empty when cancelled).
    void Finished(bool written, const QString& message);

private:
    void Run(Work work);
    void Done(bool written, const QString& message);

    std::unique_ptr<COndariumDoc> scene_;
    QString path_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> running_{true};
    std::thread thread_;
    QPointer<QToolBar> bar_;
};

} // namespace ond
