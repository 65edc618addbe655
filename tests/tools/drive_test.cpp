#include "platform/io/Json.h"
#include "platform/io/WholeFile.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace brisko {
namespace {

constexpr int ANSWER_LIMIT_MS = 120'000;
constexpr int LONGEST_WAIT_SECONDS = 100;

/// The first node of a tree whose `field` has that value; empty when there is none.
QJsonObject nodeWith(const QJsonObject& node, const QString& field, const QString& value) {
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
        const QByteArray descriptor = "<application><operatorHost>" + server.host().toUtf8() +
                                      "</operatorHost><device kind='ios'/></application>";
        EXPECT_FALSE(writeWholeFile(work.filePath("bundle/application.xml"), descriptor));
        for (const QFileInfo& entry : QDir(test::bundleFolder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFile::link(entry.filePath(), work.filePath("bundle/" + entry.fileName())); // Replaces nothing.
        driver.setStandardErrorFile(work.filePath("errors"));
        qputenv("ASAN_OPTIONS", "detect_leaks=0"); // It lacks the tests' list of what Qt keeps until the end.
    }

    void start() {
        driver.start(QCoreApplication::applicationDirPath() + "/brisko-drive",
                     {work.filePath("bundle"), work.filePath("data")});
    }

    /// The program gives a request only so long, which a busy machine may exceed.
    void waitFor(const QString& className) {
        for (int second = 0; second < LONGEST_WAIT_SECONDS; ++second) {
            run({"wait 1000"});
            if (!shown("class", className).isEmpty())
                return;
        }
        throw std::runtime_error(className.toStdString() + " is not shown\n" + errors());
    }

    void finish() {
        driver.closeWriteChannel();
        ASSERT_TRUE(driver.waitForFinished(ANSWER_LIMIT_MS));
        EXPECT_EQ(driver.readAll(), "");
        EXPECT_TRUE(driver.exitStatus() == QProcess::NormalExit && driver.exitCode() == 0) << errors();
    }

    QJsonObject ask(const QString& command) {
        driver.write(command.toUtf8() + '\n');
        while (!driver.canReadLine())
            if (!driver.waitForReadyRead(ANSWER_LIMIT_MS))
                throw std::runtime_error("no answer to " + command.toStdString() + '\n' + errors());
        return Json::parse(driver.readLine()).toObject();
    }

    void run(const QStringList& commands) {
        for (const QString& command : commands) {
            const QJsonObject answer = ask(command);
            EXPECT_EQ(answer["ok"], true) << (command + ": " + answer["error"].toString()).toStdString();
        }
    }

    QJsonObject shown(const QString& field, const QString& value) {
        return nodeWith(ask("tree")["tree"].toObject(), field, value);
    }

    std::string errors() const { return readWholeFile(work.filePath("errors")).value_or("").toStdString(); }

    test::TestSandbox server;
    QTemporaryDir work;
    QProcess driver;
};

TEST_F(DriveProgram, SignsInAndFindsTheAccountAgainInItsDataFolder) {
    server.addPlayer("drake", "德雷克");
    start();
    waitFor("LoginScene");
    const QJsonArray bounds = shown("name", "accountViewBtn")["bounds"].toArray();
    run({QString("tap %1 %2").arg(bounds[0].toInt() + 20).arg(bounds[1].toInt() + 20), "wait 100", "tap nameInput",
         "type drake", "tap passInput", QString("type ") + test::TestSandbox::password, "key enter"});
    waitFor("MainLayer");
    run({"drag 500 800 100 800", "shot " + work.filePath("a shot.png")});
    EXPECT_FALSE(shown("text", "德雷克").isEmpty());
    EXPECT_EQ(QImage(work.filePath("a shot.png")).size(), QSize(640, 960));
    finish();

    start();
    waitFor("MainLayer");
    finish();
}

TEST_F(DriveProgram, RefusesWhatItCannotDoAndGoesOn) {
    start();
    waitFor("LoginScene");
    for (const char* command : {"sail", "wait", "wait soon", "wait nan", "tap", "tap nobody", "drag 1 2 3", "type x",
                                "key any", "shot /nowhere/a.png"})
        EXPECT_EQ(ask(command)["ok"], false) << command;
    run({"tap 账号登录"});
    finish();
}

} // namespace
} // namespace brisko
