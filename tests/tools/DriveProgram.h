/*
 * Drives the real program as a child process: commands go to its standard input, one to a line,
 * and each is answered by one line of JSON on its standard output. ask() does one such exchange,
 * and run(), shown() and waitFor() are built on it. A test prepares the sandbox and bundle, calls
 * start(), sends commands and ends with finish(), after which it may start the program again on
 * the same data folder.
 */
#pragma once

#include "platform/io/Json.h"
#include "platform/io/WholeFile.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/CannedServer.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace brisko {

inline constexpr int ANSWER_LIMIT_MS = 120'000;
constexpr int LONGEST_WAIT_SECONDS = 100;
constexpr int GLANCE_MS = 10;

/// The first node of a tree whose `field` has that value; empty when there is none.
inline QJsonObject nodeWith(const QJsonObject& node, const QString& field, const QString& value) {
    // The node itself comes before its children, and each child's whole subtree before the next
    // child.
    if (node[field] == value)
        return node;
    for (const QJsonValue& child : node["children"].toArray())
        if (const QJsonObject found = nodeWith(child.toObject(), field, value); !found.isEmpty())
            return found;
    return {};
}

/// The program itself, through its pipes, on a bundle that names the test's sandbox.
class DriveProgram : public testing::Test {
protected:
    DriveProgram() {
        // Written before the links are made: QFile::link() fails on a name that exists, so this
        // application.xml stays in place of the built one.
        useOperatorHost(server.host());
        for (const QFileInfo& entry : QDir(test::bundleFolder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFile::link(entry.filePath(), work.filePath("bundle/" + entry.fileName())); // Replaces nothing.
        // Keeps error output apart from the JSON answers, and lets errors() quote it while the
        // program runs. Each start empties the file.
        driver.setStandardErrorFile(work.filePath("errors"));
    }

    void useOperatorHost(const QString& host) {
        const QByteArray descriptor =
            "<application><operatorHost>" + host.toUtf8() + "</operatorHost><device kind='ios'/></application>";
        // The result holds a value only when writing failed.
        EXPECT_FALSE(writeWholeFile(work.filePath("bundle/application.xml"), descriptor));
    }

    void start() {
        driver.start(QCoreApplication::applicationDirPath() + "/brisko-drive",
                     {work.filePath("bundle"), work.filePath("data")});
    }

    /// The program gives a request only so long, which a busy machine may exceed.
    void waitFor(const QString& className) {
        // Many short waits, each with a look at the tree, stand in for one long request.
        for (int second = 0; second < LONGEST_WAIT_SECONDS; ++second) {
            run({"wait 1000"});
            if (!shown("class", className).isEmpty())
                return;
        }
        throw std::runtime_error(className.toStdString() + " is not shown\n" + errors());
    }

    /// From the login scene to the home screen.
    void signIn(const QString& account) {
        waitFor("LoginScene");
        const QJsonArray bounds = shown("name", "accountViewBtn")["bounds"].toArray();
        // Taps 20 units inside the button's top left corner: bounds that begin with 40, 600 give
        // "tap 60 620".
        run({QString("tap %1 %2").arg(bounds[0].toInt() + 20).arg(bounds[1].toInt() + 20), "wait 100", "tap nameInput",
             "type " + account, "tap passInput", QString("type ") + test::TestSandbox::password, "key enter"});
        waitFor("MainLayer");
    }

    /// Lets `server` take what the program sends it, until it has heard `text`.
    static bool hears(const test::CannedServer& server, const QByteArray& text) {
        const QDeadlineTimer patience(ANSWER_LIMIT_MS);
        while (!server.heard.contains(text) && !patience.hasExpired()) {
            // The canned server lives in this process and needs a running event loop to accept and
            // read. Short turns let the text be checked between them.
            QEventLoop glance;
            QTimer::singleShot(GLANCE_MS, &glance, &QEventLoop::quit);
            glance.exec();
        }
        return server.heard.contains(text);
    }

    void finish() {
        // The end of its input is what tells the program to quit.
        driver.closeWriteChannel();
        ASSERT_TRUE(driver.waitForFinished(ANSWER_LIMIT_MS));
        // ask() has taken one line for each command, so anything left is output that nobody asked
        // for.
        EXPECT_EQ(driver.readAll(), "");
        EXPECT_TRUE(driver.exitStatus() == QProcess::NormalExit && driver.exitCode() == 0) << errors();
    }

    QJsonObject ask(const QString& command) {
        driver.write(command.toUtf8() + '\n');
        // A read may bring only part of a long line, such as a tree, so this waits until the line
        // is complete. The limit applies to each wait, not to the whole answer.
        while (!driver.canReadLine())
            if (!driver.waitForReadyRead(ANSWER_LIMIT_MS))
                throw std::runtime_error("no answer to " + command.toStdString() + '\n' + errors());
        return Json::parse(driver.readLine()).toObject();
    }

    void run(const QStringList& commands) {
        for (const QString& command : commands) {
            const QJsonObject answer = ask(command);
            // A refused command fails the test but does not stop the commands after it.
            EXPECT_EQ(answer["ok"], true) << (command + ": " + answer["error"].toString()).toStdString();
        }
    }

    QJsonObject shown(const QString& field, const QString& value) {
        // Asks for a new tree on each call, so the result is never older than the last command.
        return nodeWith(ask("tree")["tree"].toObject(), field, value);
    }

    std::string errors() const { return readWholeFile(work.filePath("errors")).value_or("").toStdString(); }

    test::TestSandbox server;
    QTemporaryDir work;
    // Declared last and so destroyed first: a program still running is killed before its folder
    // and server go.
    QProcess driver;
};

} // namespace brisko
