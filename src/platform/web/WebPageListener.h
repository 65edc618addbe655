#pragma once

class QUrl;

namespace brisko {

/// What a page tells its owner, always between frames. The owner may close the page in any call.
class WebPageListener {
public:
    /// Asked before a link or a redirect is followed; false keeps the page where it is.
    virtual bool mayNavigate(const QUrl& location) = 0;
    /// Also told of a location that could not be loaded: a sign-in page hands over its result by redirecting to an
    /// address that nobody need serve.
    virtual void locationChanged(const QUrl& location) = 0;
    virtual void loadFinished(bool succeeded) = 0;

protected:
    ~WebPageListener() = default;
};

} // namespace brisko
