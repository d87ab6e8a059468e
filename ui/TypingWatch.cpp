#include "TypingWatch.h"

#include "Classes.h"
#include "TickAdditions.h"

#include <QCoreApplication>
#include <QFocusEvent>

namespace {

// As for the fields' exit handlers: the focus leaving the window (another
// window coming up, a menu opening) is no leaving of the field, and the
// typing goes on until the keys pause.
bool LeavesTheField(const QEvent& event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

TypingWatch::TypingWatch(Hooks hooks) : hooks_(std::move(hooks)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TypingWatch::TypingAt(std::int64_t momentMs) const {
    // A clock set back ends the typing rather than stretching it.
    return lastKeyMs_ && momentMs >= *lastKeyMs_ && momentMs - *lastKeyMs_ < TypingPauseMs;
}

std::optional<std::int64_t> TypingWatch::PausesAt(std::int64_t momentMs) const {
    if (!TypingAt(momentMs))
        return std::nullopt;
    return *lastKeyMs_ + TypingPauseMs;
}

bool TypingWatch::eventFilter(QObject* watched, QEvent* event) {
    // Seen before the field itself: the change a key makes runs its tick
    // with the typing already known.
    if (event->type() == QEvent::KeyPress && hooks_.IsField(watched)) {
        CallHandler([this] {
            lastKeyMs_ = hooks_.NowMs();
            hooks_.Typed();
        });
    } else if (event->type() == QEvent::FocusOut && lastKeyMs_ && LeavesTheField(*event) &&
               hooks_.IsField(watched)) {
        // Before the field's own exit handler, whose tidied text then counts
        // at once.
        lastKeyMs_.reset();
        CallHandler(hooks_.Left);
    }
    return QObject::eventFilter(watched, event);
}
