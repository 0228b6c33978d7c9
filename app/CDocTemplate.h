#pragma once
// Binds the scene document to one kind of window: its resource id (menu bar,
// strings, icon), whether it makes the scene's main window or an observer
// window, and its view class. The string holds the fields window title,
// document name, new-file name, filter name, filter extension, file type id
// and file type name, separated by line breaks.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "app/CViewFactory.h"

namespace ond {

class CDocTemplate {
    Q_DECLARE_TR_FUNCTIONS(CDocTemplate)
public:
    enum Field { WindowTitle = 0, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

    CDocTemplate(int resourceId, bool mainFrame, ViewClass view);

    int ResourceId() const { return resourceId_; }
    bool MakesMainFrame() const { return mainFrame_; }
    ViewClass View() const { return view_; }
    QString GetDocString(Field field) const;

    // The string of a template resource id (129..132); empty for others.
    static QString TemplateString(int resourceId);

    // Untitled documents made since the counter was last reset.
    int NextUntitledNumber() { return ++untitledCount_; }
    void ResetUntitledCount() { untitledCount_ = 0; }

private:
    int resourceId_;
    bool mainFrame_;
    ViewClass view_;
    QStringList fields_;
    int untitledCount_ = 0;
};

} // namespace ond
