/*
 * Keeps the ownership tree of components and guards the calls to event handlers. A component
 * enters its owner's list on construction; on destruction it first destroys what it owns, then
 * leaves that list if it is still there.
 */
#include "Classes.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <stdexcept>

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_)
        owner_->components_.emplace_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (!owner_)
        return;
    // Destroyed before its owner: leave the owner's list without being deleted
    // by it a second time.
    auto& siblings = owner_->components_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<TComponent>& c) { return c.get() == this; });
    if (it != siblings.end()) {
        it->release();
        siblings.erase(it);
    }
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        // Taken off the list before it is destroyed, so its destructor no longer finds itself
        // there and the list stays valid while that destructor runs.
        std::unique_ptr<TComponent> newest = std::move(components_.back());
        components_.pop_back();
        newest.reset();
    }
}

void TComponent::SetName(const std::string& Name) {
    name_ = Name;
    if (QObject* object = QtObject())
        object->setObjectName(QString::fromStdString(Name));
}

TComponent* TComponent::Components(int Index) const {
    // An index out of range throws std::out_of_range; a negative one becomes a huge unsigned value
    // and throws too.
    return components_.at(static_cast<std::size_t>(Index)).get();
}

TComponent* TComponent::FindComponent(const std::string& Name) const {
    for (const auto& c : components_)
        if (c->Name() == Name)
            return c.get();
    return nullptr;
}

THandlerExceptionSink HandlerExceptionSink = nullptr;

bool CallHandler(const std::function<void()>& Handler) {
    try {
        Handler();
        return true;
    } catch (const std::exception& e) {
        if (HandlerExceptionSink)
            HandlerExceptionSink(e);
    } catch (...) {
        // What was thrown is no std::exception, the only type the sink accepts, so a substitute is
        // passed.
        if (HandlerExceptionSink)
            HandlerExceptionSink(std::runtime_error("Unknown exception"));
    }
    return false;
}
