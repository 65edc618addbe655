#pragma once

class QString;

namespace brisko {

/// The last step of the start-up. Making one gives the alerts their captions in the game's language.
class ServerConnecter {
public:
    ServerConnecter();

    /// Signs in with the saved account, and goes straight into the game world.
    void iosAutoLogin(const QString& name, const QString& password, bool bound) const;
};

} // namespace brisko
