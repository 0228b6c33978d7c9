#pragma once
// Qt's own German texts for its standard dialogs and buttons (file dialogs,
// message-box buttons, context menus of text fields). They come from the
// system's Qt translations, found where Qt keeps them.

class QCoreApplication;

namespace ond {

class CQtTranslations {
public:
    // Loads qtbase_de into the application once; false when the translations
    // are not installed (Qt then stays English inside its dialogs).
    static bool InstallGerman(QCoreApplication& application);
};

} // namespace ond
