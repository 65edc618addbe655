#pragma once

namespace brisko {

/// A piece of set-up that a screen runs once it is built.
class Controller {
public:
    virtual ~Controller() = default;

    void initialized() { initController(); }

protected:
    virtual void initController() {}
};

} // namespace brisko
