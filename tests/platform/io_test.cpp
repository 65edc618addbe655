/*
 * Covers the storage side of the platform: byte buffers, compression, XML, address encoding,
 * files, stored records and secrets. The common thread is failure: a bad read or write reports
 * itself through an exception, an empty optional or a returned error, and leaves earlier data as
 * it was. Tests that touch folders work on whatever Folders::current() names, and asynchronous
 * reads deliver only once the main loop runs.
 */
#include "platform/io/ByteArray.h"
#include "platform/io/Encoding.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Keyring.h"
#include "platform/io/StandInKeyring.h"
#include "platform/io/Store.h"
#include "platform/io/WholeFile.h"
#include "platform/io/Xml.h"
#include "platform/io/Zlib.h"
#include "platform/time/MainLoop.h"
#include "tests/support/TemporaryDevice.h"

#include <QDir>
#include <gtest/gtest.h>

namespace brisko {
namespace {

TEST(ByteArray, WritesBigEndianAndReadsWithSign) {
    ByteArray bytes;
    bytes.writeByte(200);
    // Only the low 16 bits are written: 0x1FFFE becomes FFFE, which reads back as -2. In the same
    // way the byte 200 is C8 and reads back as -56.
    bytes.writeShort(0x1FFFE);
    bytes.writeInt(-2);
    bytes.writeUTF("舰");
    bytes.writeUTF({});
    EXPECT_EQ(bytes.bytes(), QByteArray::fromHex("c8 fffe fffffffe 0003e888b0 0000"));

    EXPECT_EQ(bytes.readByte(), -56);
    EXPECT_EQ(bytes.readShort(), -2);
    EXPECT_EQ(bytes.readInt(), -2);
    EXPECT_EQ(bytes.readUTF(), "舰");
    // An empty string is stored as a zero length and has to come back empty but not null.
    EXPECT_FALSE(bytes.readUTF().isNull());
    EXPECT_EQ(bytes.bytesAvailable(), 0);
}

TEST(ByteArray, AFailedReadOrWriteChangesNothing) {
    // The prefix promises five bytes and only one follows, so the read fails after its length was
    // already available; the position must still end up at 0.
    ByteArray bytes(QByteArray::fromHex("0005 61"));
    EXPECT_THROW(bytes.readUTF(), ByteArrayError);
    EXPECT_THROW(bytes.readInt(), ByteArrayError);
    EXPECT_THROW(bytes.readBytes(-1), ByteArrayError);
    // Short enough in characters, too long in bytes.
    EXPECT_THROW(bytes.writeUTF(QString(30'000, u'舰')), ByteArrayError);
    // The refused string has 30,000 characters of three bytes each, 90,000 in all, while a
    // two-byte length reaches 65,535. Neither it nor its length may be left in the buffer.
    EXPECT_EQ(bytes.position(), 0);
    EXPECT_EQ(bytes.length(), 3);
}

TEST(Zlib, ReadsWholeSoundStreamsWithinTheLimitOnly) {
    EXPECT_EQ(Zlib::uncompress(QByteArray::fromHex("789c4b4c4a0600024d0127")), "abc");
    // An empty result is a success and differs from the empty optional that the failing cases
    // below return.
    EXPECT_EQ(Zlib::uncompress(Zlib::compress({})), QByteArray());

    const QByteArray large(100'000, 'x');
    const QByteArray stream = Zlib::compress(large);
    // The limit is inclusive: exactly 100,000 bytes pass, and one byte less makes the whole call
    // fail instead of cutting the output.
    EXPECT_EQ(Zlib::uncompress(stream, large.size()), large);
    EXPECT_FALSE(Zlib::uncompress(stream, large.size() - 1));
    EXPECT_FALSE(Zlib::uncompress(stream.chopped(1)));
    EXPECT_FALSE(Zlib::uncompress("not a stream"));
    EXPECT_FALSE(Zlib::uncompress({}));
}

TEST(Xml, QueriesChainThroughAbsentElementsAndOutliveTheRoot) {
    // The root is a temporary that is gone after this statement, so the element has to keep alive
    // whatever it reads from. Index 1 counts only elements named a, passing over the text and b.
    const Xml second = Xml::parse("<r><a/>text<b/><a n='1&amp;\n2'> x<![CDATA[<y>]]> <i/></a></r>").children("a").at(1);
    // The line break in the attribute is kept, although the XML standard's normalisation would
    // turn it into a space.
    EXPECT_EQ(second.attribute("n"), "1&\n2");
    EXPECT_EQ(second.text(), "x<y>");
    EXPECT_EQ(second.children().size(), 1u);

    // Asking an absent element for a child gives another absent element, so a chain needs no check
    // at each step.
    const Xml absent = second.child("no").child("such");
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent.attribute("n") + absent.text(), "");
    EXPECT_FALSE(Xml::parse("<r><a></r>"));
    EXPECT_FALSE(Xml::parse(""));
}

TEST(Encoding, KeepsAnAddressesPunctuationButNotAValues) {
    EXPECT_EQ(encodeURIComponent("a&b=#+% 舰-_.!~*'()"), "a%26b%3D%23%2B%25%20%E8%88%B0-_.!~*'()");
    // The marks that divide an address stay as they are, while the space and the lone percent sign
    // are escaped.
    EXPECT_EQ(encodeURI("http://h/a b?x=1&y=%#z"), "http://h/a%20b?x=1&y=%25#z");
}

TEST(File, NoPathLeadsOutOfItsFolder) {
    const test::TemporaryDevice device;
    // Gives the first path below a real record to point at, so that its refusal is not merely a
    // missing file.
    ASSERT_TRUE(Store::write("account", {{"name", "drake"}}));
    const QString storage = Folders::current().storage;

    // "../storage-2/x" begins with the storage folder's own name, so comparing paths as plain text
    // prefixes would let it through. The last path has a null character in the middle.
    const QString outside[] = {"../stores/account.json",        "a/../../x", "../storage-2/x", "..", "",
                               QString("x") + QChar(0) + ".png"};
    for (const QString& path : outside) {
        for (const File& file :
             {File::inStorage(path), File::inCache(path), File::inApplication(path), File::at(storage + '/' + path)}) {
            EXPECT_FALSE(file.isValid()) << path.toStdString();
            EXPECT_FALSE(file.read());
            // A write returns an error or nothing, so a true value here means that it was refused.
            EXPECT_TRUE(file.write("x"));
        }
    }
    EXPECT_FALSE(File::at("/etc/passwd").exists());
    // For a file in storage a leading slash does not mean the root of the disk; the path is put
    // below the folder.
    EXPECT_EQ(File::inStorage("/etc/passwd").nativePath(), storage + "/etc/passwd");
}

TEST(File, WritesMakeFoldersAndAFailedOneLeavesNothing) {
    const test::TemporaryDevice device;
    // A web address works as a cache path; the folders it implies are made by the write, and its
    // double slash becomes a single one on disk.
    const File cached = File::inCache("http://host:80/a/b.jpg");
    EXPECT_EQ(cached.write("picture"), std::nullopt);
    EXPECT_EQ(File::at(cached.nativePath()).read(), "picture");

    // The first write made "a" a folder, so a file of that name cannot be put there. The listing
    // after it shows that no partly written file stays behind in the parent.
    EXPECT_TRUE(File::inCache("http://host:80/a").write("a folder is in the way"));
    EXPECT_FALSE(File::inCache("http://host:80/a").exists());
    EXPECT_EQ(QDir(Folders::current().cache + "/http:/host:80").entryList(QDir::Files), QStringList());

    // The text starts with a UTF-8 byte order mark, which readText leaves out. A relative path
    // finds the bundled file, which can be read but not changed.
    device.addToBundle("note.txt", "\xEF\xBB\xBF"
                                   "true");
    EXPECT_TRUE(File::at("note.txt").write("changed"));
    EXPECT_EQ(File::at("note.txt").readText(), "true");
}

TEST(File, AnAsynchronousReadEndsAfterTheCallReturns) {
    const test::TemporaryDevice device;
    device.addToBundle("a", "bytes");
    std::vector<std::optional<QByteArray>> results;
    for (const char* name : {"a", "missing"})
        File::inApplication(name).readAsync(
            {unowned, [&](const std::optional<QByteArray>& bytes) { results.push_back(bytes); }});
    // The callback must not run inside readAsync, even for a file that is missing. It writes to a
    // local vector, so the loop has to settle before this test returns.
    EXPECT_TRUE(results.empty());
    MainLoop::settle();
    EXPECT_EQ(results, (std::vector<std::optional<QByteArray>>{"bytes", std::nullopt}));
}

TEST(Store, ADamagedRecordReadsAsEmpty) {
    ASSERT_FALSE(writeWholeFile(Folders::current().stores + "/sound.json", "{\"bg\":"));
    EXPECT_TRUE(Store::read("sound").isEmpty());
}

TEST(Store, OnlyWhatAKilledSaveLeftBehindIsRemoved) {
    const QString stores = Folders::current().stores;
    ASSERT_TRUE(Store::write("sound", {{"bg", 1}}));
    // A leftover is a record's file name, a dot and six more characters. Only the first name fits;
    // the others lack the .json, have five characters, or have no dot.
    for (const char* other : {"sound.json.HDKUTa", "notes.txt.HDKUTa", "sound.json.HDKUT", "sound.jsonHDKUTa"})
        ASSERT_FALSE(writeWholeFile(stores + '/' + other, "x"));
    Store::removeUnfinishedWrites();
    EXPECT_EQ(QDir(stores).entryList(QDir::Files),
              (QStringList{"notes.txt.HDKUTa", "sound.json", "sound.json.HDKUT", "sound.jsonHDKUTa"}));
    EXPECT_EQ(Store::read("sound")["bg"], 1);
}

TEST(Keyring, TheStandInKeepsSecretsAcrossRunsButNotLegibly) {
    const QTemporaryDir folder;
    ASSERT_TRUE(StandInKeyring(folder.path()).write("account", "open sesame"));
    EXPECT_FALSE(readWholeFile(folder.filePath("account.masked"))->contains("sesame"));

    // A second object on the same folder stands for the next run, so the secret must come from
    // disk and not from the first object's memory.
    StandInKeyring later(folder.path());
    EXPECT_EQ(later.read("account"), "open sesame");
    later.remove("account");
    EXPECT_FALSE(later.read("account"));
}

TEST(Keyring, ADesktopWithoutOneRefusesTheSecret) {
    // The session bus address leads nowhere, so no desktop service can answer. The variable stays
    // set for the rest of the process, including tests that run later.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    Keyring::install(nullptr);
    EXPECT_FALSE(Keyring::current().write("test", "secret"));
    EXPECT_FALSE(Keyring::current().read("test"));
}

} // namespace
} // namespace brisko
