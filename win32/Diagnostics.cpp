/*
 * Routes messages to per-area sinks held in one table indexed by the enum.
 */
#include "Diagnostics.h"

#include <array>
#include <cstddef>

namespace {

std::array<DiagnosticSink, 4>& Sinks() {
    // Sound is index 3, so a further area needs a larger array.
    static std::array<DiagnosticSink, 4> sinks;
    return sinks;
}

DiagnosticSink& SinkOf(DiagnosticArea area) {
    return Sinks()[static_cast<std::size_t>(area)];
}

} // namespace

void SetDiagnosticSink(DiagnosticArea Area, DiagnosticSink Sink) {
    SinkOf(Area) = std::move(Sink);
}

bool Diagnosing(DiagnosticArea Area) {
    return static_cast<bool>(SinkOf(Area));
}

void Diagnose(DiagnosticArea Area, const std::string& Message) {
    // The sink runs by reference, without a lock, so it must not be replaced meanwhile.
    if (const DiagnosticSink& sink = SinkOf(Area))
        sink(Message);
}
