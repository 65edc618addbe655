#include "platform/io/Keyring.h"

#include "platform/core/Singleton.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <chrono>
#include <future>

namespace brisko {

namespace {

const QString SERVICE_NAME = QStringLiteral("Brisko");
/// Long enough for the player to answer the desktop's "unlock the keyring" prompt.
constexpr std::chrono::seconds ANSWER_LIMIT{45};

/// QtKeychain answers through an event loop. It gets a thread of its own for that, because a loop
/// nested in the game's would deliver frames and replies in the middle of the caller's work.
class KeyringThread : public QThread {
public:
    KeyringThread() : QThread(QCoreApplication::instance()) {
        context_.moveToThread(this);
        start();
    }
    ~KeyringThread() override {
        quit();
        wait();
    }

    template <class Work>
    void post(Work work) {
        QMetaObject::invokeMethod(&context_, work);
    }

private:
    QObject context_;
};

class SystemKeyring : public Keyring {
public:
    std::optional<QString> read(const QString& key) override { return run<QKeychain::ReadPasswordJob>(key); }
    bool write(const QString& key, const QString& secret) override {
        return run<QKeychain::WritePasswordJob>(key, secret).has_value();
    }
    void remove(const QString& key) override { run<QKeychain::DeletePasswordJob>(key); }

private:
    /// The secret that was read or written, or nothing when the job failed.
    using Outcome = std::optional<QString>;

    template <class Job>
    Outcome run(const QString& key, const QString& secret = {}) {
        if (!thread_)
            thread_ = new KeyringThread;
        auto promise = std::make_shared<std::promise<Outcome>>();
        auto outcome = promise->get_future();
        thread_->post([=] {
            auto* job = new Job(SERVICE_NAME); // Deletes itself.
            job->setInsecureFallback(false);
            job->setKey(key);
            if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>)
                job->setTextData(secret);
            QObject::connect(job, &Job::finished, [=] {
                QString text = secret;
                if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
                    text = job->textData();
                promise->set_value(job->error() == QKeychain::NoError ? Outcome(text) : Outcome());
            });
            job->start();
        });
        return outcome.wait_for(ANSWER_LIMIT) == std::future_status::ready ? outcome.get() : Outcome();
    }

    QPointer<KeyringThread> thread_;
};

std::shared_ptr<Keyring>& installed() {
    return immortal<std::shared_ptr<Keyring>>();
}

} // namespace

Keyring& Keyring::current() {
    if (!installed())
        installed() = std::make_shared<SystemKeyring>();
    return *installed();
}

void Keyring::install(std::shared_ptr<Keyring> keyring) {
    installed() = std::move(keyring);
}

} // namespace brisko
