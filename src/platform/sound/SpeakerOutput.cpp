#include "platform/sound/SpeakerOutput.h"

#include "platform/core/Diagnostics.h"
#include "platform/sound/Sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QThread>

#include <functional>

namespace brisko {

namespace {

/// The sound thread. It ends, and its players with it, when the application does.
class PlayerThread final : public QThread {
public:
    static PlayerThread& instance() {
        static auto* const thread = new PlayerThread;
        return *thread;
    }

    /// The parent of every player. It lives on the thread and is null once that has ended.
    QObject* players() const { return players_; }

private:
    PlayerThread() : players_(new QObject) {
        players_->moveToThread(this);
        connect(this, &QThread::finished, players_, &QObject::deleteLater);
        qAddPostRoutine([] {
            instance().quit();
            instance().wait();
        });
        start();
    }

    QPointer<QObject> players_;
};

/// Made on the game's thread, then used on the sound thread only.
class Player final : public QObject {
public:
    void start(const QByteArray& bytes, double volume, const std::function<void(bool)>& onEnded) {
        setParent(PlayerThread::instance().players());
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            onEnded(false);
            return;
        }
        output_ = std::make_unique<QAudioOutput>();
        setVolume(volume);
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        connect(player_.get(), &QMediaPlayer::errorOccurred, this, [onEnded] { onEnded(false); });
        connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [onEnded](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                onEnded(true);
        });

        file_.setData(bytes);
        file_.open(QIODevice::ReadOnly);
        // The GStreamer back end ignores a device that comes without an address.
        player_->setSourceDevice(&file_, QUrl("sound"));
        player_->play();
    }

    void setVolume(double volume) {
        if (output_)
            output_->setVolume(static_cast<float>(volume));
    }

private:
    QBuffer file_{this};
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

/// The game thread's handle on a Player.
class SpeakerPlayback final : public Playback {
public:
    SpeakerPlayback(const Sound& sound, double volume, const AudioOutput::Ended& onEnded)
        : onEnded_(std::make_shared<AudioOutput::Ended>(onEnded)), player_(new Player) {
        // A Callback must stay on the game's thread, so the player is only given a weak pointer to it.
        const auto reportEnd = [listener = std::weak_ptr(onEnded_), application = qApp](bool played) {
            QMetaObject::invokeMethod(application, [listener, played] {
                if (const auto callback = listener.lock())
                    runGuarded([&] { (*callback)(played); });
            });
        };
        player_->moveToThread(&PlayerThread::instance());
        post([bytes = sound.bytes(), volume, reportEnd](Player& player) { player.start(bytes, volume, reportEnd); });
    }

    ~SpeakerPlayback() override {
        post([](Player& player) { player.deleteLater(); });
    }

    void setVolume(double volume) override {
        post([volume](Player& player) { player.setVolume(volume); });
    }

private:
    void post(const std::function<void(Player&)>& work) {
        if (PlayerThread::instance().players())
            QMetaObject::invokeMethod(player_, [player = player_, work] { work(*player); });
    }

    std::shared_ptr<AudioOutput::Ended> onEnded_;
    Player* player_;
};

} // namespace

Ref<Playback> SpeakerOutput::play(const Sound& sound, double volume, Ended onEnded) {
    return make<SpeakerPlayback>(sound, volume, onEnded);
}

} // namespace brisko
