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

QAccessibleInterface* ClockFaceFactory(const QString& /*ClassName*/, QObject* object) {
    const auto found = Faces().find(object);
    if (found == Faces().end() || !object->isWidgetType())
        return nullptr;
    return new ClockFaceInterface(static_cast<QWidget*>(object), *found->second);
}

} // namespace

QString ClockFaceName(const QString& GameTime) {
    return QCoreApplication::translate("ClockFace", "Game time %1").arg(GameTime);
}

void MakeClockFaceAccessible(TLabel& Face) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ClockFaceFactory);
        return true;
    }();
    (void)factoryInstalled;
    QWidget* widget = Face.Widget();
    if (!widget)
        return;
    Faces()[widget] = &Face;
    QObject::connect(widget, &QObject::destroyed, [widget] { Faces().erase(widget); });
    // A screen reader may have met the label already, as a plain one.
    if (QAccessibleInterface* met = QAccessible::queryAccessibleInterface(widget);
        met && !dynamic_cast<ClockFaceInterface*>(met))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(met));
    // A label without a name of its own tells of every change of its text;
    // this name is only the face's, since the interface above answers with
    // the game time.
    widget->setAccessibleName(ClockFaceName(QString()).trimmed());
}

void AnnounceGameTime(TLabel& Face) {
    if (QWidget* widget = Face.Widget()) {
        QAccessibleEvent changed(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}
