// Where the program keeps its files: beside the program while that folder can be written, in the
// user's data folder once the program is installed.

#include "common/datafolder.h"
#include "common/textfile.h"
#include "templates/ceaptemplates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class DataFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheFolder_data();
    void choosesTheFolder();
    void readOnlyProgramFolderReadsTheUsersTemplates();
};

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

QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_datafolder.moc"
