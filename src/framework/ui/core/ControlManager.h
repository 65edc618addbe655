#pragma once

#include "platform/core/Singleton.h"

#include <QString>

#include <map>

namespace brisko {

class Component;

/// The components that have a `customName`. The last one given a name owns it, and stays alive for
/// as long as it does.
class ControlManager : public Singleton<ControlManager> {
public:
    void registerControl(const QString& name, const Ref<Component>& component) { controls_[name] = component; }
    void unregisterControl(const QString& name) { controls_.erase(name); }
    bool isContain(const QString& name) const { return controls_.contains(name); }
    Component* getComponent(const QString& name) const { return isContain(name) ? controls_.at(name).get() : nullptr; }

private:
    std::map<QString, Ref<Component>> controls_;
};

} // namespace brisko
