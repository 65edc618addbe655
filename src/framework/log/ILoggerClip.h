#pragma once

class QString;

namespace brisko {

/// Where finished log lines go.
class ILoggerClip {
public:
    virtual void output(const QString& line) = 0;

protected:
    ~ILoggerClip() = default;
};

} // namespace brisko
