#include "ClockFaceAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

#include <unordered_map>

namespace {

// The faces made accessible, found by their widgets.
std::unordered_map<const QObject*, const TLabel*>& Faces() {
    static std::unordered_map<const QObject*, const TLabel*> faces;
    return faces;
}

class ClockFaceInterface : public QAccessibleWidget {
public:
    ClockFaceInterface(QWidget* widget, const TLabel& face)
        : QAccessibleWidget(widget, QAccessible::StaticText), face_(face) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return ClockFaceName(static_cast<const QLabel*>(widget())->text());
        case QAccessible::Description:
            return face_.ShowHint() ? QString::fromStdString(face_.Hint()) : QString();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

private:
    const TLabel& face_;
};

// The clock's window reads as its face does: its title is the bare game time,
// which would tell a screen reader nothing of what the number is.
class ClockWindowInterface : public QAccessibleWidget {
public:
    ClockWindowInterface(QWidget* widget, const TLabel& face)
        : QAccessibleWidget(widget, QAccessible::Window), face_(face) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            if (const QWidget* shown = face_.Widget())
                return ClockFaceName(static_cast<const QLabel*>(shown)->text());
        return QAccessibleWidget::text(kind);
    }

private:
    const TLabel& face_;
};

// The clock's windows made accessible, found by their widgets, with their faces.
std::unordered_map<const QObject*, const TLabel*>& ClockWindows() {
    static std::unordered_map<const QObject*, const TLabel*> windows;
    return windows;
}

QAccessibleInterface* ClockFaceFactory(const QString& /*ClassName*/, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    if (const auto face = Faces().find(object); face != Faces().end())
        return new ClockFaceInterface(static_cast<QWidget*>(object), *face->second);
    if (const auto window = ClockWindows().find(object); window != ClockWindows().end())
        return new ClockWindowInterface(static_cast<QWidget*>(object), *window->second);
    return nullptr;
}

void InstallFactory() {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ClockFaceFactory);
        return true;
    }();
    (void)factoryInstalled;
}

// Drops the interface a screen reader may have met the widget with already,
// a plain one, so that the next query asks the factory.
template <typename Interface> void ForgetPlainInterface(QWidget* widget) {
    if (QAccessibleInterface* met = QAccessible::queryAccessibleInterface(widget);
        met && !dynamic_cast<Interface*>(met))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(met));
}

} // namespace

QString ClockFaceName(const QString& GameTime) {
    return QCoreApplication::translate("ClockFace", "Game time %1").arg(GameTime);
}

void MakeClockFaceAccessible(TLabel& Face) {
    InstallFactory();
    QWidget* widget = Face.Widget();
    if (!widget)
        return;
    Faces()[widget] = &Face;
    QObject::connect(widget, &QObject::destroyed, [widget] { Faces().erase(widget); });
    ForgetPlainInterface<ClockFaceInterface>(widget);
    // A label without a name of its own tells of every change of its text;
    // this name is only the face's, since the interface above answers with
    // the game time.
    widget->setAccessibleName(ClockFaceName(QString()).trimmed());
}

void MakeClockWindowAccessible(TForm& Window, const TLabel& Face) {
    InstallFactory();
    QWidget* widget = Window.Widget();
    if (!widget)
        return;
    ClockWindows()[widget] = &Face;
    QObject::connect(widget, &QObject::destroyed, [widget] { ClockWindows().erase(widget); });
    ForgetPlainInterface<ClockWindowInterface>(widget);
}

void AnnounceGameTime(TLabel& Face) {
    if (QWidget* widget = Face.Widget()) {
        QAccessibleEvent changed(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}
