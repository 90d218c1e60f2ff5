// Where the program keeps its files: beside the program while that folder can be written, in the
// user's data folder once the program is installed.

#include "common/datafolder.h"
#include "common/textfile.h"
#include "templates/ceaptemplates.h"
#include "testutil/secondcopy.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class DataFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheFolder_data();
    void choosesTheFolder();
    void readOnlyProgramFolderReadsTheUsersTemplates();
    void templatesBesideAReadOnlyProgramMoveAtTheFirstChange();
    void theMoveHappensOnceForEveryCopy();
    void programFoldersOfTheSystemKeepNoTemplates_data();
    void programFoldersOfTheSystemKeepNoTemplates();
    void userFolderOfTheSystem();
};

// On Windows a folder is made unwritable through its access rights, which Wine (where these tests
// run as root) does not enforce; the folder's read-only attribute means nothing to writing there.
#ifdef Q_OS_WIN
#define SKIP_READ_ONLY_FOLDER() QSKIP("a folder's access rights cannot be taken away under Wine")
#else
#define SKIP_READ_ONLY_FOLDER() static_cast<void>(0)
#endif

void DataFolderTest::choosesTheFolder_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("installedThere");
    QTest::addColumn<bool>("userFolderExists");
    QTest::addColumn<bool>("expectProgramFolder");
    QTest::newRow("build tree or portable copy") << false << false << false << true;
    QTest::newRow("read-only program folder, new user") << true << false << false << false;
    QTest::newRow("read-only program folder, user folder there") << true << false << true << false;
    QTest::newRow("installed into a writable system folder") << false << true << false << false;
}

void DataFolderTest::choosesTheFolder()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, installedThere);
    QFETCH(bool, userFolderExists);
    QFETCH(bool, expectProgramFolder);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(QStringLiteral("bin"));
    const QString user = root.filePath(QStringLiteral("home/.local/share/ormeta"));
    QVERIFY(QDir().mkpath(program));
    if (userFolderExists)
        QVERIFY(QDir().mkpath(user));
    if (readOnly)
        SKIP_READ_ONLY_FOLDER();
    if (readOnly)
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                   | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    const QString chosen = DataFolder::choose(program, user, installedThere ? program : QStringLiteral("/usr/bin"));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(chosen, expectProgramFolder ? program : user);
    // the user's folder is made on first use, and only when it is needed
    QCOMPARE(QFileInfo(user).isDir(), !expectProgramFolder || userFolderExists);
}

// An installed program whose folder cannot be written finds the templates the user saved before,
// and a new template goes into the user's folder.
void DataFolderTest::readOnlyProgramFolderReadsTheUsersTemplates()
{
    SKIP_READ_ONLY_FOLDER();
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(QStringLiteral("bin"));
    const QString user = root.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(user));
    const QStringList saved{QString(), QStringLiteral("Мой шаблон"), QStringLiteral("комментарий"),
                            QStringLiteral("Panel8@cbC2 ")};
    QVERIFY(TextFile::writeLines(QDir(user).filePath(CeapTemplates::fileName()), saved));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

    const QString folder = DataFolder::choose(program, user, QString());
    CeapTemplates templates(folder);
    QVERIFY(templates.load().ok);
    QCOMPARE(templates.ownTemplateCount(), 1);
    QCOMPARE(templates.own().first().name, QStringLiteral("Мой шаблон"));

    QVERIFY(templates.appendTemplate({QString(), QStringLiteral("Второй"), QString(), QString()}));
    QVERIFY(templates.save().ok);
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!QFile::exists(QDir(program).filePath(CeapTemplates::fileName())));
    CeapTemplates reread(user);
    QVERIFY(reread.load().ok);
    QCOMPARE(reread.ownTemplateCount(), 2);
}

// A portable copy whose folder cannot be written shows the templates beside it; the first change
// copies them all (the CEAP file and the composer's) into the data folder, a file already there
// kept beside its namesake, and from then on, at later starts too, they live there.
void DataFolderTest::templatesBesideAReadOnlyProgramMoveAtTheFirstChange()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir r(root.path());
    QVERIFY(r.mkpath(QStringLiteral("program")));
    QVERIFY(r.mkpath(QStringLiteral("data")));
    const QString program = r.filePath(QStringLiteral("program"));
    const QString data = r.filePath(QStringLiteral("data"));
    const QDir p(program), d(data);
    QVERIFY(TextFile::writeLines(p.filePath(CeapTemplates::fileName()), {"", "Мой", "C2", "Panel8@cbC2 "}));
    QVERIFY(TextFile::writeLines(p.filePath(QStringLiteral("pnVD001.ftm")), {"с флешки"}));
    QVERIFY(TextFile::writeLines(p.filePath(QStringLiteral("pnTP001.ftm")), {"тромбофлебит"}));
    QVERIFY(TextFile::writeLines(d.filePath(QStringLiteral("pnVD001.ftm")), {"из папки данных"}));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    const QStringList filters{CeapTemplates::fileName(), "pnVD*.ftm", "pnTP*.ftm"};
#ifdef Q_OS_WIN
    const QString readOnly = program; // Wine does not take the folder's rights away (see above)
#else
    const QString readOnly = DataFolder::readOnlyProgramFolder(program, QString());
#endif
    const auto folder = std::make_shared<DataFolder::TemplatesFolder>(data, readOnly, filters, CeapTemplates::fileName());
    QVERIFY(folder->readsProgramFolder());
    QCOMPARE(folder->path(), program);

    CeapTemplates templates(folder);
    QVERIFY(templates.load().ok);
    QCOMPARE(templates.own().last().name, QStringLiteral("Мой"));
    TemplatesFileResult result = templates.create({QString(), QStringLiteral("Новый"), QString(), QString()});
    QVERIFY(result.ok);
    QCOMPARE(result.copiedTo, data);
    QCOMPARE(folder->path(), data);
    result = templates.create({QString(), QStringLiteral("Ещё"), QString(), QString()});
    QVERIFY(result.ok);
    QVERIFY(result.copiedTo.isEmpty()); // said once

    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(p.entryList(QDir::Files), (QStringList{CeapTemplates::fileName(), "pnTP001.ftm", "pnVD001.ftm"}));
    QStringList lines;
    QVERIFY(TextFile::readLines(p.filePath(CeapTemplates::fileName()), lines));
    QCOMPARE(lines.size(), 4); // the program's folder is left as it was
    QVERIFY(TextFile::readLines(d.filePath(QStringLiteral("pnVD001.ftm")), lines));
    QCOMPARE(lines, QStringList{"из папки данных"});
    QVERIFY(TextFile::readLines(d.filePath(QStringLiteral("pnVD001 (2).ftm")), lines));
    QCOMPARE(lines, QStringList{"с флешки"});
    QVERIFY(d.exists(QStringLiteral("pnTP001.ftm")));

    // The next start reads the data folder.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    const DataFolder::TemplatesFolder next(data, program, filters, CeapTemplates::fileName());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!next.readsProgramFolder());
    CeapTemplates reread(std::make_shared<DataFolder::TemplatesFolder>(next));
    QVERIFY(reread.load().ok);
    QCOMPARE(reread.ownTemplateCount(), 3);
}

// Two copies of a portable program whose folder cannot be written: once one of them has moved the
// templates into the user's folder and deleted one there, the other, started before the move,
// reads the user's folder too and never copies the program's folder again.
void DataFolderTest::theMoveHappensOnceForEveryCopy()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir r(root.path());
    QVERIFY(r.mkpath(QStringLiteral("program")));
    const QString program = r.filePath(QStringLiteral("program"));
    const QString data = r.filePath(QStringLiteral("data"));
    const QDir p(program), d(data);
    QVERIFY(TextFile::writeLines(p.filePath(CeapTemplates::fileName()), {"", "Мой", "C2", "Panel8@cbC2 "}));
    QVERIFY(TextFile::writeLines(p.filePath(QStringLiteral("pnVD001.ftm")), {"удаляемый", "cbVD0001"}));
    QVERIFY(TextFile::writeLines(p.filePath(QStringLiteral("pnVD002.ftm")), {"остающийся", "cbVD0001"}));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    const QStringList filters{CeapTemplates::fileName(), "pnVD*.ftm", "pnTP*.ftm", "pnPT*.ftm"};
    // this copy started first and shows the program's folder
    const auto folder = std::make_shared<DataFolder::TemplatesFolder>(data, program, filters, CeapTemplates::fileName());
    CeapTemplates templates(folder);
    QVERIFY(templates.load().ok);
    QCOMPARE(folder->path(), program);

    SecondCopy other(data, {"diagnosis-delete", "pnVD", "удаляемый", "--program-folder", program});
    QVERIFY(other.finish());
    QCOMPARE(other.result(), QStringLiteral("ok"));
    QVERIFY(!d.exists(QStringLiteral("pnVD001.ftm")));
    QCOMPARE(folder->path(), data); // this copy follows

    const TemplatesFileResult result = templates.create({QString(), QStringLiteral("Новый"), QString(), QString()});
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(result.ok);
    QVERIFY(result.copiedTo.isEmpty());
    QCOMPARE(d.entryList({"pnVD*.ftm"}, QDir::Files), QStringList{"pnVD002.ftm"});
    QCOMPARE(templates.ownTemplateCount(), 2);
}

void DataFolderTest::programFoldersOfTheSystemKeepNoTemplates_data()
{
    QTest::addColumn<QString>("under"); // the folder the program's folder is made in
    QTest::addColumn<bool>("keepsTemplates");
#ifdef Q_OS_WIN
    QTest::newRow("Program Files") << QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles")) << false;
    QTest::newRow("Program Files (x86)") << QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles(x86)"))
                                         << false;
#endif
    QTest::newRow("a folder of that name elsewhere") << QStringLiteral("Program Files") << true;
}

// A copy of the program in the system's folders of programs keeps its templates in the user's
// folder even when it could write its own (as the administrator), and shows the templates found
// beside it until the first change moves them; a folder of that name elsewhere is a folder as any.
void DataFolderTest::programFoldersOfTheSystemKeepNoTemplates()
{
    QFETCH(QString, under);
    QFETCH(bool, keepsTemplates);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString parent = QDir::isRelativePath(under) ? root.filePath(under) : under;
    QVERIFY(QDir().mkpath(parent));
    QTemporaryDir program(QDir(parent).filePath(QStringLiteral("Ormeta-test-XXXXXX")));
    QVERIFY2(program.isValid(), qPrintable(parent));
    QVERIFY(DataFolder::isWritable(program.path()));
    const QString user = root.filePath(QStringLiteral("user"));
    QCOMPARE(DataFolder::isUnderSystemProgramFolders(program.path()), !keepsTemplates);
    QCOMPARE(DataFolder::choose(program.path(), user, QString()), keepsTemplates ? program.path() : user);
    QCOMPARE(DataFolder::readOnlyProgramFolder(program.path(), QString()), keepsTemplates ? QString() : program.path());
}

// The user's folder of the system, named for the program: on Windows %APPDATA%\<name>, elsewhere
// the XDG data folder. An installed copy makes it on first use and saves its templates there, and
// looking whether the program's folder can be written leaves nothing behind in it.
void DataFolderTest::userFolderOfTheSystem()
{
    const QString name = QStringLiteral("Ormeta-test-%1").arg(QCoreApplication::applicationPid());
    QCoreApplication::setApplicationName(name);
#ifdef Q_OS_WIN
    const QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    QTemporaryDir home;
    const QString base = home.filePath(QStringLiteral("share"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base));
#endif
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(user, base + u'/' + name);
    QVERIFY(!QFileInfo::exists(user));

    QTemporaryDir program;
    QVERIFY(DataFolder::isWritable(program.path()));
    QVERIFY(QDir(program.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    QCOMPARE(DataFolder::choose(program.path(), user, program.path()), user);
    QVERIFY(QFileInfo(user).isDir());
    CeapTemplates templates(user);
    QVERIFY(templates.appendTemplate({QString(), QStringLiteral("Шаблон"), QString(), QString()}));
    const bool saved = templates.save().ok;
    const bool there = QFileInfo::exists(QDir(user).filePath(CeapTemplates::fileName()));
    QDir(user).removeRecursively();
    QVERIFY(saved);
    QVERIFY(there);
}

QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_datafolder.moc"
