#include "TypingWatch.h"

#include "Classes.h"
#include "TickAdditions.h"

#include <QCoreApplication>
#include <QEvent>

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
    } else if (event->type() == QEvent::FocusOut && lastKeyMs_ && hooks_.IsField(watched)) {
        // Before the field's own exit handler, whose tidied text then counts
        // at once.
        lastKeyMs_.reset();
        CallHandler(hooks_.Left);
    }
    return QObject::eventFilter(watched, event);
}
