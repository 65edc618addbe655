#pragma once

#include "sandbox/base/Persistence.h"

#include <QJsonObject>

#include <map>
#include <memory>

namespace brisko::sandbox {

/// State that outlives the process, in sections. A feature declares its own, and no file lists them:
///
///     struct Climb {
///         static constexpr auto section = "climb";
///         int floor = 1;
///         std::set<int> claimed;
///     };
class StateFile {
public:
    /// Throws for a file that is there but cannot be read, rather than overwrite it later.
    explicit StateFile(QString path);

    template <class State>
    bool has() const {
        return live_.contains(State::section) || saved_.contains(State::section);
    }

    /// The reference stays valid for as long as this file's object does.
    template <class State>
    State& get() {
        std::unique_ptr<Section>& section = live_[State::section];
        if (!section)
            section = std::make_unique<Holder<State>>(fromJson<State>(saved_.value(State::section)));
        // Two features that chose the same name fail here.
        return dynamic_cast<Holder<State>&>(*section).state;
    }

    /// Writes the file if anything has changed.
    void save();

private:
    struct Section {
        virtual ~Section() = default;
        virtual QJsonValue json() const = 0;
    };

    template <class State>
    struct Holder : Section {
        explicit Holder(State loaded) : state(std::move(loaded)) {}
        QJsonValue json() const override { return toJson(state); }
        State state;
    };

    QString path_;
    QJsonObject saved_;
    std::map<QString, std::unique_ptr<Section>> live_;
};

} // namespace brisko::sandbox
