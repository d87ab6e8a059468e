#pragma once

// Base classes of the class library stand-in: objects, components with owners
// and names, and the event signatures the windows' handlers take.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QObject;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Key and button state of a mouse event: a set of the flags below.
enum TShiftFlag : unsigned {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
using TShiftState = unsigned;

// X and Y are in the control's client coordinates (negative or beyond its size
// while the control holds the mouse during a press).
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Key is the typed character as an 8-bit code; setting it to 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// Runs a handler so that no exception leaves it: an exception goes to
// HandlerExceptionSink (the application's exception box, once the
// application exists) and the result is false. Every event the layer raises
// runs through this.
bool CallHandler(const std::function<void()>& Handler);

// Runs an event's handler, when one is set, through CallHandler.
template <class Event, class... Args> bool CallEvent(const Event& Handler, Args&&... args) {
    if (!Handler)
        return true;
    return CallHandler([&] { Handler(std::forward<Args>(args)...); });
}

// Where CallHandler sends an exception; none drops it. The application puts
// its exception box here when it is made.
using THandlerExceptionSink = void (*)(const std::exception& E);
extern THandlerExceptionSink HandlerExceptionSink;

// A component belongs to its owner, which destroys it (newest first) when it is
// destroyed itself: `Label1 = new TLabel(this);` needs no delete. A component
// destroyed earlier leaves its owner's list on its own.
// Name is also the Qt objectName of the component's Qt object, so a test can
// find "Label1" in a running window.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }

    const std::string& Name() const { return name_; }
    void SetName(const std::string& Name);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int Index) const;
    // The owned component with this name, or nullptr.
    TComponent* FindComponent(const std::string& Name) const;

    // The Qt object that stands for this component (widget, timer, menu,
    // action), or nullptr when it has none.
    virtual QObject* QtObject() const { return nullptr; }

protected:
    // Destroys the owned components, newest first. Forms call it before their
    // window goes, so that no control outlives the widget it lives in.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::string name_;
    std::vector<std::unique_ptr<TComponent>> components_;
};
