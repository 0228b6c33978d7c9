#pragma once
// The example scenes shipped inside the program ("Datei → Beispiele"): scene
// files compiled in as resources, each opened as a new untitled scene.

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

namespace ond {

class CExampleScenes {
    Q_DECLARE_TR_FUNCTIONS(CExampleScenes)
public:
    struct Entry {
        const char* resource; // below :/ondarium/examples/
        const char* title;    // UTF-8 menu text
    };
    static const std::vector<Entry>& Entries();
    // The scene file's bytes; empty if the resource is missing.
    static std::vector<std::uint8_t> Bytes(int index);
    static QString Title(int index);
};

} // namespace ond
