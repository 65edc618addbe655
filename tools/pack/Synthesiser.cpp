/*
 * Turns a JSON score into a mono WAV. Each note is computed sample by sample, from oscillator
 * through filters and envelope, and added to one shared buffer of doubles that grows as needed.
 * Echoes follow, and the loop is folded after them, so that their tail also lands on the
 * beginning. Scaling to 16 bits comes last, as it needs the peak of the finished mix. MP3 encoding
 * is a separate step, left to an external program.
 */
#include "pack/Synthesiser.h"

#include "pack/Files.h"

#include <QDataStream>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace brisko::pack {
namespace {

using Samples = std::vector<double>;

constexpr int RATE = 32000;
constexpr double TAU = 2 * std::numbers::pi;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::max(0.0, seconds) * RATE);
}

/// A value that moves from one positive number to another, evenly to the ear.
struct Sweep {
    Sweep(const QJsonObject& note, const QString& from, const QString& to)
        : start(note[from].toDouble()), end(note[to].toDouble(start)) {}

    // Equal ratios take equal time: 200 to 800 passes 400 at progress 0.5. The equality test also
    // covers a sweep the note leaves out, where 0 / 0 would give NaN.
    double at(double progress) const { return start == end ? start : start * std::pow(end / start, progress); }

    double start;
    double end;
};

class Oscillator {
public:
    explicit Oscillator(const QJsonObject& note) : noise_(note["seed"].toInt(1)) {
        static const QHash<QString, Wave> waves{{"sine", Wave::Sine},
                                                {"triangle", Wave::Triangle},
                                                {"square", Wave::Square},
                                                {"saw", Wave::Saw},
                                                {"noise", Wave::Noise}};
        const QString name = note["wave"].toString();
        // Looking up a missing key in the const hash would give a default Wave, which is Sine, so
        // an unknown name must be caught first.
        if (!waves.contains(name))
            throw PackError("unknown wave \"" + name + '"');
        wave_ = waves[name];
    }

    double next(double frequency) {
        // Set before the switch because saw() reads it. Adding up the phase, instead of deriving
        // it from time, keeps the wave continuous while the frequency changes.
        step_ = frequency / RATE;
        phase_ += step_;
        phase_ -= std::floor(phase_);
        switch (wave_) {
        case Wave::Sine: return std::sin(TAU * phase_);
        case Wave::Triangle: return 4 * std::abs(phase_ - 0.5) - 1;
        // Two saws half a cycle apart make a square: -0.5 - 0.5 = -1 at phase 0.25, and 1 at 0.75.
        case Wave::Square: return saw(phase_) - saw(phase_ < 0.5 ? phase_ + 0.5 : phase_ - 0.5);
        case Wave::Saw: return saw(phase_);
        case Wave::Noise: break;
        }
        return 2.0 * static_cast<double>(noise_()) / std::minstd_rand::max() - 1;
    }

private:
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    /// The jump is rounded over two samples, which keeps high notes from aliasing.
    double saw(double phase) const {
        const double value = 2 * phase - 1;
        // At phase 0 this gives -1 + 1 = 0, and just below 1 the other branch nears 1 - 1 = 0, so
        // both sides of the jump meet.
        if (phase < step_)
            return value + std::pow(1 - phase / step_, 2);
        if (phase > 1 - step_)
            return value - std::pow(1 - (1 - phase) / step_, 2);
        return value;
    }

    Wave wave_;
    std::minstd_rand noise_;
    double phase_ = 0;
    double step_ = 0;
};

/// Two gentle poles in a row.
class LowPass {
public:
    double next(double input, double cutoff) {
        const double share = TAU * cutoff / (TAU * cutoff + RATE);
        first_ += share * (input - first_);
        second_ += share * (first_ - second_);
        return second_;
    }

private:
    double first_ = 0;
    double second_ = 0;
};

void play(Samples& mix, const QJsonObject& note) {
    const double length = note["length"].toDouble();
    const double attack = note["attack"].toDouble();
    const double decay = note["decay"].toDouble();
    const double release = note["release"].toDouble();
    const double gain = note["gain"].toDouble();
    const double vibrato = note["vibrato"].toDouble();
    const double vibratoRate = note["vibratoRate"].toDouble();
    const double highpass = note["highpass"].toDouble();
    const Sweep pitch(note, "pitch", "pitchTo");
    const Sweep lowpass(note, "lowpass", "lowpassTo");

    const size_t first = samplesIn(note["at"].toDouble());
    const size_t count = samplesIn(length + release);
    // Only ever grows the mix, so notes may overlap and come in any order.
    mix.resize(std::max(mix.size(), first + count));

    Oscillator oscillator(note);
    LowPass tone;
    LowPass rumble;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / RATE;
        const double progress = std::min(1.0, time / length);
        const double wobble = vibrato > 0 ? 1 + vibrato * std::sin(TAU * vibratoRate * time) : 1;
        double value = oscillator.next(pitch.at(progress) * wobble);
        if (lowpass.start > 0)
            value = tone.next(value, lowpass.at(progress));
        if (highpass > 0)
            value -= rumble.next(value, highpass);
        if (time < attack)
            value *= time / attack;
        if (decay > 0)
            value *= std::exp(-time / decay);
        // Needs a release above 0, which holds here because the loop stops before length +
        // release. With length 1 and release 0.5, the factor at 1.25 seconds is 0.5.
        if (time > length)
            value *= 1 - (time - length) / release;
        mix[first + i] += gain * value;
    }
}

/// Damped echoes at delays without a common beat blend into the sound of a hall.
void reverberate(Samples& mix, double amount) {
    constexpr double TAIL_SECONDS = 1.2;
    constexpr double FEEDBACK = 0.78;
    constexpr double DAMPING_HERTZ = 6000;
    mix.resize(mix.size() + samplesIn(TAIL_SECONDS));
    // Each delay line is fed from this copy, so that it does not echo what earlier lines have
    // already added to the mix.
    const Samples dry = mix;
    for (const double seconds : {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437}) {
        Samples line(samplesIn(seconds));
        LowPass damping;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The line is a ring: this slot was written line.size() samples ago, so it is read
            // before being overwritten. 0.0253 seconds make 809 samples.
            double& echo = line[i % line.size()];
            mix[i] += amount * echo / 4;
            echo = dry[i] + FEEDBACK * damping.next(echo, DAMPING_HERTZ);
        }
    }
}

/// Lays whatever sounds past the end over the beginning, so that the piece repeats without a seam.
void wrapAround(Samples& mix, size_t length) {
    // Reads start at length and writes stay below it, so nothing is added twice. A tail longer
    // than the piece goes round repeatedly: with length 3, sample 7 lands on 1. The length must
    // not be 0.
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

QByteArray wavOf(const Samples& mix, double volume) {
    // Not 0, so that silence does not divide by zero below.
    double peak = 1e-9;
    for (const double sample : mix)
        peak = std::max(peak, std::abs(sample));

    const auto dataSize = static_cast<quint32>(mix.size() * sizeof(qint16));
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << 36 + dataSize;
    out.writeRawData("WAVEfmt ", 8);
    // Chunk size, PCM, one channel, frames and bytes a second, bytes a frame, bits a sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(RATE) << quint32(2 * RATE) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    // Dividing by the peak puts the loudest sample at the volume, however many notes overlap. With
    // peak 2 and volume 0.5, a sample of -1 becomes -8191. A score without a volume comes out
    // silent.
    for (const double sample : mix)
        out << static_cast<qint16>(sample / peak * std::min(volume, 1.0) * 32767);
    return wav;
}

} // namespace

QByteArray synthesiseWav(const QByteArray& score) {
    const QJsonObject sound = QJsonDocument::fromJson(score).object();
    Samples mix;
    for (const QJsonValue note : sound["notes"].toArray())
        play(mix, note.toObject());
    if (const double amount = sound["reverb"].toDouble(); amount > 0)
        reverberate(mix, amount);
    if (const size_t length = samplesIn(sound["loop"].toDouble()); length > 0)
        wrapAround(mix, length);
    return wavOf(mix, sound["volume"].toDouble());
}

QByteArray encodeMp3(const QByteArray& wav) {
    // Through files, because lame can only fill in the length header when it can seek.
    const QTemporaryDir folder;
    const QString input = folder.filePath("sound.wav");
    const QString output = folder.filePath("sound.mp3");
    writeFile(input, wav);
    // A program that cannot be started or crashes gives a negative result, so one test covers
    // every failure.
    if (QProcess::execute("lame", {"--quiet", "-b", "80", "-q", "5", input, output}) != 0)
        throw PackError("lame failed or is not installed");
    return readFile(output);
}

} // namespace brisko::pack
