#include "QtDiagnostics.h"

#include "Diagnostics.h"
#include "LogCategories.h"

#include <QString>

namespace {

// A sink only for a category that will print: otherwise the layers build no
// text at all.
void Connect(DiagnosticArea area, const QLoggingCategory& category) {
    if (!category.isDebugEnabled()) {
        SetDiagnosticSink(area, nullptr);
        return;
    }
    SetDiagnosticSink(area, [&category](const std::string& message) {
        qCDebug(category).noquote() << QString::fromStdString(message);
    });
}

} // namespace

void SendDiagnosticsToQtLog() {
    Connect(DiagnosticArea::Registry, lcRegistry());
    Connect(DiagnosticArea::Sounds, lcSounds());
    Connect(DiagnosticArea::Settings, lcSettings());
    Connect(DiagnosticArea::Sound, lcSound());
}
