#pragma once

#include <string_view>

namespace brisko {

class Event;
class EventDispatcher;

/// The name of an event, together with the class that its listeners receive.
template <class E = Event>
struct EventType {
    std::string_view name;
};

/// Something that happened to an EventDispatcher. It lives only while it is being dispatched.
class Event {
public:
    static constexpr EventType<> ADDED{"added"};
    static constexpr EventType<> REMOVED{"removed"};
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<> RESIZE{"resize"};
    static constexpr EventType<> CHANGE{"change"};
    static constexpr EventType<> COMPLETE{"complete"};
    static constexpr EventType<> CLOSE{"close"};
    static constexpr EventType<> SCROLL{"scroll"};
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};

    enum class Bubbles { No, Yes };

    /// Derived events pass their own kind of type, so a listener's downcast is always right.
    explicit Event(EventType<> type, Bubbles bubbles = Bubbles::No) : Event(type.name, bubbles) {}
    virtual ~Event() = default;

    std::string_view type() const { return type_; }
    template <class E>
    bool is(EventType<E> type) const {
        return type_ == type.name;
    }
    bool bubbles() const { return bubbles_; }

    /// Where the event happened.
    EventDispatcher* target() const { return target_; }
    /// Whose listener is running: the target or one of its ancestors.
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// The remaining listeners of the current target still run; no other object hears the event.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

protected:
    explicit Event(std::string_view type, Bubbles bubbles = Bubbles::No)
        : type_(type), bubbles_(bubbles == Bubbles::Yes) {}

private:
    friend class EventDispatcher;

    std::string_view type_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool bubbles_;
    bool stopped_ = false;
    bool stoppedImmediately_ = false;
    bool defaultPrevented_ = false;
};

/// An event that carries one value: `static constexpr EventType<DataEvent<int>> PAGE{"page"};`
template <class T>
class DataEvent : public Event {
public:
    DataEvent(EventType<DataEvent> type, T value, Bubbles bubbles = Bubbles::No)
        : Event(type.name, bubbles), data(static_cast<T&&>(value)) {}

    T data;
};

} // namespace brisko
