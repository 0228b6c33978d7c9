#pragma once
// Base of the observers: objects that place sample points on their shape and
// add the exciters' waves into a phasor buffer.

#include "model/Objekt.h"

namespace ond {

class AutoResetEvent;
class Erreger;
class Konfiguration;

class Beobachter : public Objekt {
public:
    // Adds the contribution of one exciter to `samples` (GetSampleCount()
    // phasors of `config`, which must be of the class this observer needs).
    // Looks at `interrupt` without consuming it; the rectangle observer stops
    // after the current row when it is set.
    virtual void AccumulateField(Erreger& exciter, Phasor* samples, const Konfiguration& config,
                                 const AutoResetEvent& interrupt) const = 0;

    // Observers are never stored in the scene file.
    void Serialize(Archive&) override {}
};

} // namespace ond
