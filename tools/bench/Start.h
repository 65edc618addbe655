#pragma once

#include <QString>

namespace brisko::bench {

/// Milliseconds on the wall clock from the start of a process: the median of a few, taken in turns.
struct StartTimes {
    /// To the login scene in the client's window, with empty data folders.
    double client;
    /// To a bare window's first frame.
    double reference;
};

/// The windows open on the display, or off screen where there is none.
StartTimes timeStarts(const QString& operatorHost);

/// The first argument of the process that timeStarts() starts as the client, whose `main` is startAsClient().
inline constexpr std::string_view AS_CLIENT = "--as-client";
int startAsClient(int argc, char** argv);

/// Points the client at the bundle beside the benchmark, at that operator, and at folders and a keyring of its own.
void installDevice(const QString& dataFolder, const QString& operatorHost);

} // namespace brisko::bench
