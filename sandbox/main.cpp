/*
 * Reads the command line, then either prints the message layouts and exits or runs the server
 * until SIGINT or SIGTERM arrives. The server lives inside serve(), and what it throws while
 * starting reaches main(), which prints it and returns 1.
 */
#include "net/ProtocolListing.h"
#include "sandbox/base/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <csignal>
#include <iostream>

namespace {

/// Serves until the process is asked to end.
void serve(const brisko::sandbox::Server::Options& options) {
    // Blocked before any thread starts, so that only sigwait() ever sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // A local, so its destructor runs once sigwait() returns, and the process ends by the normal
    // way out of main().
    const brisko::sandbox::Server server(options);
    std::cout << "brisko-sandbox: listening on " << server.host().toStdString() << std::endl;
    int received = 0;
    sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/brisko-sandbox";
    const QCommandLineOption port("port", "The port on 127.0.0.1 (default 8640); 0 takes any free one.", "PORT",
                                  "8640");
    const QCommandLineOption data("data", "Where accounts and progress are kept.", "DIR", userData);
    const QCommandLineOption protocol("protocol", "Print the layout of every message, and exit.");

    QCommandLineParser arguments;
    arguments.setApplicationDescription("A local stand-in for Brisko's operator and game server.");
    arguments.addHelpOption();
    arguments.addOptions({port, data, protocol});
    // Ends the process itself on --help or an unknown option.
    arguments.process(application);

    if (arguments.isSet(protocol)) {
        std::cout << brisko::protocolListing();
        return 0;
    }
    try {
        // The flag tells a real 0, which asks for any free port, from a failed conversion, which
        // also yields 0: "70000" and "abc" both clear it.
        bool isPort = false;
        const int portNumber = arguments.value(port).toUShort(&isPort);
        if (!isPort)
            throw std::invalid_argument("--port takes a number from 0 to 65535");
        serve({portNumber, arguments.value(data), QCoreApplication::applicationDirPath() + "/sandbox-files"});
    } catch (const std::exception& error) {
        std::cerr << "brisko-sandbox: " << error.what() << '\n';
        return 1;
    }
}
