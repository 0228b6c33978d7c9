#pragma once
// "Kurzanleitung": the quick guide from the program's resources in a
// window of its own that stays open beside the scene.

#include <QDialog>

class QTextBrowser;

namespace ond {

class CHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // The guide as the window shows it (plain text); for tests.
    QString PlainText() const;

    // The guide in the language of the user interface.
    static QString ResourcePath();

private:
    QTextBrowser* browser_;
};

} // namespace ond
