// The file writer: how each kind of path is written, and that what the user could do
// with a file before a save (its mode, its group, its links) is what they can do after.

#include "files/filereader.h"
#include "files/filewriter.h"

#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::WriteMethod)

namespace {

std::string ReadBytes(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll().toStdString();
}

void Put(const std::string &path, const std::string &bytes)
{
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

struct stat StatOf(const std::string &path)
{
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info;
}

// Runs `work` as a user who is not root, as a user of a class folder is: in a child
// process that gives up root, or here when the tests do not run as root. The child's
// answer is its exit status.
bool AsOrdinaryUser(const std::function<bool()> &work)
{
    if (::geteuid() != 0)
        return work();
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(2);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void chooseMethod_data();
    void chooseMethod();
    void writesEachKindOfPath_data();
    void writesEachKindOfPath();
    void replacedFileKeepsModeAndGroup();
    void readOnlyFolderIsWrittenInPlace();
    void unwritableFileIsReportedAndKept();
    void fifoIsWrittenInto();
    void folderIsMadeWhenAsked();
    void fifoWithoutReaderIsRefusedAtOnce();
    void danglingLinkIsRefused();
    void linkInSharedStickyFolder();
    void standardOutputLinkOnAPipe();
    void readerTakesOnlyRegularFilesOfALimitedSize_data();
    void backupsStayAndOnlyLeftoversOfEndedWritesGo();
    void readerTakesOnlyRegularFilesOfALimitedSize();
    void partReaderReadsOnlyWhatIsAsked_data();
    void partReaderReadsOnlyWhatIsAsked();
};

void TestFiles::chooseMethod_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("regular");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("user");
    QTest::addColumn<WriteMethod>("method");

    QTest::newRow("new file") << false << false << false << true << 0 << 1 << 1000 << WriteMethod::Create;
    QTest::newRow("own file, own folder") << true << true << false << true << 1000 << 1 << 1000 << WriteMethod::Replace;
    QTest::newRow("class folder the user may not write")
        << true << true << false << false << 1000 << 1 << 1000 << WriteMethod::InPlace;
    // A rename would make the teacher's file the student's.
    QTest::newRow("another user's file") << true << true << false << true << 1001 << 1 << 1000 << WriteMethod::InPlace;
    QTest::newRow("root keeps any owner") << true << true << false << true << 1001 << 1 << 0 << WriteMethod::Replace;
    QTest::newRow("file with two names") << true << true << false << true << 1000 << 2 << 1000 << WriteMethod::InPlace;
    QTest::newRow("device or FIFO") << true << false << false << true << 0 << 1 << 0 << WriteMethod::Into;
    QTest::newRow("folder") << true << false << true << true << 0 << 2 << 0 << WriteMethod::Refuse;
}

void TestFiles::chooseMethod()
{
    QFETCH(bool, exists);
    QFETCH(bool, regular);
    QFETCH(bool, folder);
    QFETCH(bool, folderWritable);
    QFETCH(int, owner);
    QFETCH(int, links);
    QFETCH(int, user);
    QFETCH(WriteMethod, method);

    FileFacts facts;
    facts.exists = exists;
    facts.regular = regular;
    facts.folder = folder;
    facts.folderWritable = folderWritable;
    facts.owner = static_cast<uid_t>(owner);
    facts.links = static_cast<nlink_t>(links);
    facts.user = static_cast<uid_t>(user);
    QCOMPARE(ChooseWriteMethod(facts), method);
}

void TestFiles::writesEachKindOfPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("new file") << "new";
    QTest::newRow("existing file") << "existing";
    QTest::newRow("link to a file") << "link";
    QTest::newRow("link to a link") << "link-chain";
    QTest::newRow("link to a file that does not exist") << "dangling";
    QTest::newRow("character device") << "device";
    QTest::newRow("folder") << "folder";
}

void TestFiles::writesEachKindOfPath()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/Quorvel.exc";
    const std::string target = folder + "/real.exc";
    if (kind == "existing") {
        Put(path, "old content");
    } else if (kind == "link") {
        Put(target, "old");
        QCOMPARE(::symlink("real.exc", path.c_str()), 0);
    } else if (kind == "link-chain") {
        Put(target, "old");
        QCOMPARE(::symlink("real.exc", (folder + "/middle").c_str()), 0);
        QCOMPARE(::symlink((folder + "/middle").c_str(), path.c_str()), 0);
    } else if (kind == "dangling") {
        QCOMPARE(::symlink("real.exc", path.c_str()), 0);
    } else if (kind == "device") {
        // A null device of our own: a write that replaced it would leave a regular file.
        if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device needs root");
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("Quorvel.exc"));
    }

    std::string reason;
    const bool written = WriteWholeFile(path, "new", false, reason);
    if (kind == "folder") {
        QVERIFY(!written);
        QCOMPARE(reason, std::string("Is a directory"));
        QVERIFY(S_ISDIR(StatOf(path).st_mode));
        return;
    }
    if (kind == "dangling") {
        // Not followed: the file would appear where the link's maker chose.
        QVERIFY(!written);
        QCOMPARE(reason, "it is a symbolic link to " + target + ", which does not exist");
        QVERIFY(!QFileInfo::exists(QString::fromStdString(target)));
        return;
    }
    QVERIFY2(written, reason.c_str());
    if (kind == "device") {
        QCOMPARE(LastWriteMethod(), WriteMethod::Into);
        QVERIFY(S_ISCHR(StatOf(path).st_mode));
        return;
    }
    QCOMPARE(ReadBytes(path), std::string("new"));
    if (kind.startsWith("link")) {
        // The link stays a link; its target holds the new content.
        QVERIFY(S_ISLNK(StatOf(path).st_mode));
        QVERIFY(S_ISREG(StatOf(target).st_mode));
        QCOMPARE(ReadBytes(target), std::string("new"));
    }
    // No temporary file is left behind.
    QDir listing(dir.path());
    for (const QString &name : listing.entryList(QDir::Files | QDir::System | QDir::Hidden))
        QVERIFY2(name == "Quorvel.exc" || name == "real.exc" || name == "middle", qPrintable(name));
}

void TestFiles::replacedFileKeepsModeAndGroup()
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/Quorvel.exc";
    Put(path, "shared");
    // A store the class group may write: rw-rw----, of a group other than ours where
    // we can give it one (root can; a user can give one of their other groups).
    QCOMPARE(::chmod(path.c_str(), 0660), 0);
    gid_t group = ::getegid();
    if (::geteuid() == 0) {
        group = 100;
    } else {
        gid_t groups[64];
        const int count = ::getgroups(64, groups);
        for (int i = 0; i < count; ++i) {
            if (groups[i] != ::getegid())
                group = groups[i];
        }
    }
    QCOMPARE(::chown(path.c_str(), static_cast<uid_t>(-1), group), 0);
    const ino_t before = StatOf(path).st_ino;

    std::string reason;
    QVERIFY2(WriteWholeFile(path, "saved", false, reason), reason.c_str());
    QCOMPARE(LastWriteMethod(), WriteMethod::Replace);
    const struct stat after = StatOf(path);
    QVERIFY(after.st_ino != before);   // a new file was put in place
    QCOMPARE(after.st_mode & 07777, mode_t(0660));
    QCOMPARE(after.st_gid, group);
    QCOMPARE(ReadBytes(path), std::string("saved"));
}

void TestFiles::readOnlyFolderIsWrittenInPlace()
{
    // A class folder: the students may write the store but not create files beside it.
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/class";
    const std::string path = folder + "/Quorvel.exc";
    QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
    Put(path, "teacher's store, long enough to be cut short");
    QCOMPARE(::chmod(path.c_str(), 0666), 0);
    QCOMPARE(::chmod(folder.c_str(), 0555), 0);
    QCOMPARE(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const ino_t before = StatOf(path).st_ino;

    const bool written = AsOrdinaryUser([&] {
        std::string reason;
        return WriteWholeFile(path, "student's save", false, reason) && LastWriteMethod() == WriteMethod::InPlace;
    });
    ::chmod(folder.c_str(), 0755);
    QVERIFY(written);
    QCOMPARE(ReadBytes(path), std::string("student's save"));
    QCOMPARE(StatOf(path).st_ino, before);
    QCOMPARE(StatOf(path).st_mode & 07777, mode_t(0666));
}

void TestFiles::unwritableFileIsReportedAndKept()
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/class";
    const std::string path = folder + "/Quorvel.exc";
    QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
    Put(path, "kept");
    QCOMPARE(::chmod(path.c_str(), 0644), 0);
    QCOMPARE(::chmod(folder.c_str(), 0555), 0);
    QCOMPARE(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);

    const bool refused = AsOrdinaryUser([&] {
        std::string reason;
        return !WriteWholeFile(path, "lost?", false, reason) && reason == "Permission denied";
    });
    ::chmod(folder.c_str(), 0755);
    QVERIFY(refused);
    QCOMPARE(ReadBytes(path), std::string("kept"));
}

void TestFiles::fifoIsWrittenInto()
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/report.prb";
    QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
    // A reader is there first, so that opening the FIFO for writing does not wait.
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    std::string reason;
    QVERIFY2(WriteWholeFile(path, "through the pipe", false, reason), reason.c_str());
    QCOMPARE(LastWriteMethod(), WriteMethod::Into);
    char buffer[64] = {};
    const ssize_t n = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    QCOMPARE(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), std::string("through the pipe"));
    QVERIFY(S_ISFIFO(StatOf(path).st_mode));
}

void TestFiles::folderIsMadeWhenAsked()
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/Prbls/12.enu";
    std::string reason;
    QVERIFY(!WriteWholeFile(path, "x", false, reason));
    QVERIFY(WriteWholeFile(path, "x", true, reason));
    QCOMPARE(ReadBytes(path), std::string("x"));
}

void TestFiles::fifoWithoutReaderIsRefusedAtOnce()
{
    // No program reads the FIFO: opening it without waiting fails at once, named as it
    // was given, also through a link; nothing is put in its place.
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/report.prb";
    const std::string link = dir.path().toStdString() + "/link.prb";
    QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
    QCOMPARE(::symlink(path.c_str(), link.c_str()), 0);
    for (const std::string &name : {path, link}) {
        std::string reason;
        QVERIFY(!WriteWholeFile(name, "nobody reads", false, reason));
        QCOMPARE(reason, "No program is reading " + name);
        QVERIFY(S_ISFIFO(StatOf(path).st_mode));
    }
}

void TestFiles::danglingLinkIsRefused()
{
    // A link to a file that does not exist, in this folder or another: nothing is
    // created at its target, and the link stays.
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const std::string folder = dir.path().toStdString();
    const std::string missingHere = folder + "/missing.prb";
    const std::string missingThere = elsewhere.path().toStdString() + "/planted.prb";
    for (const std::string &target : {missingHere, missingThere}) {
        const std::string link = folder + "/link.prb";
        ::unlink(link.c_str());
        QCOMPARE(::symlink(target.c_str(), link.c_str()), 0);
        std::string reason;
        QVERIFY(!WriteWholeFile(link, "x", false, reason));
        QVERIFY(!WriteWholeFile(link, "x", true, reason));
        QCOMPARE(reason, "it is a symbolic link to " + target + ", which does not exist");
        QVERIFY(!QFile::exists(QString::fromStdString(target)));
        QVERIFY(S_ISLNK(StatOf(link).st_mode));
    }
    // A missing folder is refused alike, unless the writer makes its own folder.
    std::string reason;
    QVERIFY(!WriteWholeFile(folder + "/a/b/c.prb", "x", false, reason));
    QCOMPARE(reason, "the folder " + folder + "/a/b does not exist");
    QVERIFY(!QFileInfo::exists(QString::fromStdString(folder + "/a")));
}

void TestFiles::linkInSharedStickyFolder()
{
    // A class folder anyone may write, with the sticky bit: another user's link there
    // is not followed, the user's own or the folder owner's is.
    if (::geteuid() != 0)
        QSKIP("links of another user can be made only by root");
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody)
        QSKIP("no user nobody");
    QTemporaryDir dir;
    const std::string shared = dir.path().toStdString() + "/class";
    QCOMPARE(::mkdir(shared.c_str(), 0777), 0);
    QCOMPARE(::chmod(shared.c_str(), 01777), 0);
    const std::string target = dir.path().toStdString() + "/marks.txt";
    Put(target, "marks");
    const std::string link = shared + "/report.prb";
    QCOMPARE(::symlink(target.c_str(), link.c_str()), 0);
    QCOMPARE(::lchown(link.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    std::string reason;
    QVERIFY(!WriteWholeFile(link, "overwritten", false, reason));
    QVERIFY2(reason.find("belongs neither to you nor to the folder's owner") != std::string::npos, reason.c_str());
    QCOMPARE(ReadBytes(target), std::string("marks"));
    // The folder's owner's link (root's here) is followed.
    QCOMPARE(::lchown(link.c_str(), 0, 0), 0);
    QVERIFY2(WriteWholeFile(link, "written", false, reason), reason.c_str());
    QCOMPARE(ReadBytes(target), std::string("written"));
    // Without the sticky bit the rule does not apply.
    QCOMPARE(::lchown(link.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    QCOMPARE(::chmod(shared.c_str(), 0777), 0);
    QVERIFY2(WriteWholeFile(link, "again", false, reason), reason.c_str());
    QCOMPARE(ReadBytes(target), std::string("again"));
}

void TestFiles::standardOutputLinkOnAPipe()
{
    // "/dev/stdout" of a process whose standard output is a pipe: the bytes go down the
    // pipe, as the system opens the link, and no file is made.
    int pipeEnds[2];
    QCOMPARE(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        std::string reason;
        ::_exit(WriteWholeFile("/dev/stdout", "down the pipe", false, reason) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string got;
    char buffer[64];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(got, std::string("down the pipe"));
}

void TestFiles::readerTakesOnlyRegularFilesOfALimitedSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("bytes");
    const int read = int(RegularReadStatus::Read);
    const int failed = int(RegularReadStatus::Failed);
    QTest::newRow("regular") << "regular" << read << QByteArray("0123456789");
    QTest::newRow("link to a regular file") << "link" << read << QByteArray("0123456789");
    QTest::newRow("absent") << "absent" << int(RegularReadStatus::Absent) << QByteArray();
    // Opening a FIFO to read would wait for a writer; it is not read at all.
    QTest::newRow("FIFO") << "fifo" << failed << QByteArray();
    // Read without a limit, /dev/zero fills the memory.
    QTest::newRow("link to /dev/zero") << "zero" << failed << QByteArray();
    QTest::newRow("folder") << "folder" << failed << QByteArray();
    QTest::newRow("larger than the limit") << "large" << failed << QByteArray();
}

void TestFiles::readerTakesOnlyRegularFilesOfALimitedSize()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/Quorvel.exc";
    if (kind == "regular" || kind == "link") {
        Put(dir.path().toStdString() + "/data", "0123456789");
        if (kind == "regular")
            QVERIFY(::rename((dir.path().toStdString() + "/data").c_str(), path.c_str()) == 0);
        else
            QCOMPARE(::symlink("data", path.c_str()), 0);
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
    } else if (kind == "zero") {
        QCOMPARE(::symlink("/dev/zero", path.c_str()), 0);
    } else if (kind == "folder") {
        QCOMPARE(::mkdir(path.c_str(), 0700), 0);
    } else if (kind == "large") {
        Put(path, std::string(11, 'x'));
    }
    std::string read;
    std::string reason;
    QCOMPARE(int(ReadRegularFile(path, 10, read, reason)), status);
    QCOMPARE(QByteArray::fromStdString(read), bytes);
    QCOMPARE(reason.empty(), status != int(RegularReadStatus::Failed));
    // Reading one part passes the same gate.
    std::string part;
    std::size_t size = 99;
    reason.clear();
    QCOMPARE(int(ReadRegularFilePart(path, 10, 2, 3, part, size, reason)), status);
    QCOMPARE(QByteArray::fromStdString(part), bytes.mid(2, 3));
    QCOMPARE(size, std::size_t(status == int(RegularReadStatus::Read) ? bytes.size() : 0));
    QCOMPARE(reason.empty(), status != int(RegularReadStatus::Failed));
}

void TestFiles::partReaderReadsOnlyWhatIsAsked_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("bytes");
    // The file holds "0123456789".
    QTest::newRow("the size alone") << 0 << 0 << QByteArray();
    QTest::newRow("a record inside") << 3 << 4 << QByteArray("3456");
    QTest::newRow("a record cut by the end") << 8 << 4 << QByteArray("89");
    QTest::newRow("at the end") << 10 << 4 << QByteArray();
    QTest::newRow("past the end") << 12 << 4 << QByteArray();
}

void TestFiles::partReaderReadsOnlyWhatIsAsked()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/Quorvel.exc";
    Put(path, "0123456789");
    std::string part = "left over";
    std::size_t size = 0;
    std::string reason;
    QCOMPARE(ReadRegularFilePart(path, 100, std::size_t(offset), std::size_t(length), part, size, reason),
             RegularReadStatus::Read);
    QCOMPARE(QByteArray::fromStdString(part), bytes);
    QCOMPARE(size, std::size_t(10));
}

void TestFiles::backupsStayAndOnlyLeftoversOfEndedWritesGo()
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string store = folder + "/Quorvel.exc";
    // A process that has ended: a child that exits at once and has been waited for.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    const std::string dead = std::to_string(child);
    const std::string alive = std::to_string(::getpid());
    const auto at = [](const std::string &path, time_t seconds) {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    // The user's backups, however old, and names that only look like ours.
    const std::vector<std::string> kept = {
        store + ".backup", store + ".201912", store + ".notes1", store + ".a1B2c3",
        store + ".quorvel-tmp-" + alive + "-a1B2c3",   // a write still running
        store + ".quorvel-tmp-" + dead + "-a1B2c",    // five letters: not our name
        store + ".quorvel-tmp-" + dead + "-a1B2c3d",
        store + ".quorvel-tmp--a1B2c3",
        folder + "/Tools.rel.quorvel-tmp-" + dead + "-a1B2c3",   // another file's
    };
    const std::string leftover = store + ".quorvel-tmp-" + dead + "-a1B2c3";
    Put(store, "store");
    for (const std::string &path : kept)
        Put(path, "copy");
    Put(leftover, "copy");
    for (const std::string &path : kept)
        at(path, 1000000000);
    QCOMPARE(RemoveLeftoverCopies(store), 1);
    QVERIFY(!QFile::exists(QString::fromStdString(leftover)));
    for (const std::string &path : kept)
        QVERIFY2(QFile::exists(QString::fromStdString(path)), path.c_str());
    QCOMPARE(ReadBytes(store), std::string("store"));

    // A statement folder: every leftover of an ended process goes, the store or not.
    const std::string prbls = folder + "/Prbls";
    QVERIFY(QDir().mkpath(QString::fromStdString(prbls)));
    const std::string statement = prbls + "/12.enu.quorvel-tmp-" + dead + "-Zz9yY8";
    const std::string running = prbls + "/13.enu.quorvel-tmp-" + alive + "-Zz9yY8";
    const std::string old = prbls + "/12.enu.XXXXXX";
    for (const std::string &path : {statement, running, old})
        Put(path, "text");
    QCOMPARE(RemoveLeftoverTemporaries(prbls), 1);
    QVERIFY(!QFile::exists(QString::fromStdString(statement)));
    QVERIFY(QFile::exists(QString::fromStdString(running)));
    QVERIFY(QFile::exists(QString::fromStdString(old)));

    // Names the writer gives are recognised as its own.
    std::string reason;
    QVERIFY(WriteWholeFile(store, "new", false, reason));
    QVERIFY(IsTemporaryName("Quorvel.exc.quorvel-tmp-4711-a1B2c3"));
    QVERIFY(!IsTemporaryName("Quorvel.exc.a1B2c3"));
}

QTEST_APPLESS_MAIN(TestFiles)
#include "test_files.moc"
