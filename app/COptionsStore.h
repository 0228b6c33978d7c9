#pragma once
// Keeps the program-wide options in the user's settings, so that
// "Globale Optionen..." holds across sessions. Values that are missing or out
// of their dialog's range (an edited or damaged settings file) fall back to
// the defaults one by one.

#include "app/AppOptions.h"

namespace ond {

class COptionsStore {
public:
    static AppOptions Load();
    static void Save(const AppOptions& options);
};

} // namespace ond
