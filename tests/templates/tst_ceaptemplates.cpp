#include "ceap/ceapcode.h"
#include "common/changelock.h"
#include "common/textfile.h"
#include "templates/ceaptemplates.h"
#include "templates/templatelistmodel.h"
#include "testutil/noreadrights.h"
#include "testutil/secondcopy.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include "testutil/fileheldopen.h"
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class TestCeapTemplates : public QObject
{
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void firstStartWithoutFile();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void damagedFileKeepsTemplates_data();
    void damagedFileKeepsTemplates();
    void firstTemplateGivesFourLines();
    void deleting_data();
    void deleting();
    void unreadableFileKeepsList();
    void readingInTheBackground_data();
    void readingInTheBackground();
    void unwritableTargetChangesNothing();
    void failedWriteLeavesOldContent();
    void limitOfOwnTemplates();
    void fullListMessage_data();
    void fullListMessage();
    void twoCopiesKeepEveryTemplate_data();
    void twoCopiesKeepEveryTemplate();
    void twoProcessesCreatingAtOnce();
    void slowSaveOfAnotherCopyIsWaitedFor_data();
    void slowSaveOfAnotherCopyIsWaitedFor();
    void stoppedWaitSavesNothing();
    void locklessShareKeepsEveryChange_data();
    void locklessShareKeepsEveryChange();
    void lockOfAnEndedCopyIsRemoved();
    void foreignLockFileRefusesTheChange_data();
    void foreignLockFileRefusesTheChange();
    void linkedFileIsReadButNotChanged();
    void fileHeldOpenIsTriedAgain_data();
    void fileHeldOpenIsTriedAgain();
    void fileIsNeverTakenOverTheLimit();
    void bigFileIsRefusedAndKept();
    void unchangedFileIsNotReadAgain();
    void sameSizeChangeIsNoticed();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void readOnlyFileIsNeverReplaced();
    void newFileGetsTheUsualRights();
    void leftoversOfInterruptedSavesGo();
    void oldLeftoversGoWhereLocksDoNotWork();
    void listModel();
    void unsavableText_data();
    void unsavableText();
    void lineBreakInACellKeepsTheFormat();
};

static QByteArray cp(const QString &text)
{
    return TextFile::encode({text}).chopped(2);
}

static QByteArray lines(const QStringList &l)
{
    QString text;
    for (const QString &line : l)
        text += line + QStringLiteral("\r\n");
    return cp(text);
}

static void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

static QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

static QStringList names(const CeapTemplates &t)
{
    QStringList n;
    for (const CeapTemplate &row : t.own())
        if (!row.name.isEmpty())
            n << row.name;
    return n;
}

static CeapTemplate ownTemplate(const QString &name, const QString &comment = QStringLiteral("C2,S Ep As Pr:GSVa"),
                                const QString &selection = QStringLiteral("Panel8@cbC2 Panel9@rbCS "))
{
    return CeapTemplate{QString(), name, comment, selection};
}

static QByteArray manyTemplates(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString() << QStringLiteral("Шаблон %1").arg(i) << QStringLiteral("C%1").arg(i % 7)
          << QStringLiteral("Panel8@cbC2 ");
    return lines(l);
}

void TestCeapTemplates::presets_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("selection");
    QTest::newRow("0") << 0 << "Норма" << "C0,A En An Pn"
                       << "Panel12@cbPn Panel8@cbC0 Panel9@rbCA Panel10@cbEn Panel11@cbAn Panel15@RadioButton4 ";
    QTest::newRow("1") << 1 << "Флебопатия" << "C0,S Ep An Pn"
                       << "Panel12@cbPn Panel8@cbC0 Panel9@rbCS Panel10@cbEp Panel11@cbAn Panel15@RadioButton4 ";
    QTest::newRow("2") << 2 << "Ретикулярный варикоз" << "C1,A Ep As Pr:Tel,Ret"
                       << "pnPrr@cbPrTel SectionP Panel12 pnPrr@cbPrRet SectionP Panel12 Panel8@cbC1 Panel9@rbCA "
                          "Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 ";
    QTest::newRow("3") << 3 << "Варикоз в БПВ до голени" << "C2,3,S Ep As Pr:GSVa,GSVb"
                       << "pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 Panel8@cbC2 Panel8@cbC3 "
                          "Panel9@rbCS Panel10@cbEp Panel11@cbAs Panel15@RadioButton4 ";
    QTest::newRow("4") << 4 << "Варикоз в МПВ" << "C2,3,S Ep As Pr:SSV"
                       << "pnPrr@cbPrSSV SectionP Panel12 Panel8@cbC2 Panel8@cbC3 Panel9@rbCS Panel10@cbEp "
                          "Panel11@cbAs Panel15@RadioButton4 ";
    QTest::newRow("5") << 5 << "Варикоз в БПВ с язвой" << "C2,3,4a,4b,6,S Ep As Pr:GSVa,GSVb"
                       << "pnPrr@cbPrGSVa SectionP Panel12 pnPrr@cbPrGSVb SectionP Panel12 Panel8@cbC2 Panel8@cbC3 "
                          "Panel8@cbC4a Panel8@cbC4b Panel8@cbC6 Panel9@rbCS Panel10@cbEp Panel11@cbAs "
                          "Panel15@RadioButton4 ";
    QTest::newRow("6") << 6 << "Латеральный варикоз" << "C2,S Ep As Pr:NSV"
                       << "pnPrr@cbPrNSV SectionP Panel12 Panel8@cbC2 Panel9@rbCS Panel10@cbEp Panel11@cbAs "
                          "Panel15@RadioButton4 ";
}

void TestCeapTemplates::presets()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, comment);
    QFETCH(QString, selection);
    QCOMPARE(CeapTemplates::presets().size(), 7);
    QCOMPARE(CeapTemplates::presets().at(row), (CeapTemplate{QString(), name, comment, selection}));
    // the comment is the code the selection gives, all presets being of level LII
    QCOMPARE(Ceap::codeLineBody(selection), comment + QStringLiteral(" LII"));
}

void TestCeapTemplates::firstStartWithoutFile()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    const TemplatesFileResult r = t.load();
    QVERIFY(r.ok);
    QCOMPARE(t.own().size(), 1);
    QVERIFY(t.own().first().name.isEmpty());
    QCOMPARE(t.chosenPreset(), 0);
    QCOMPARE(t.chosenOwn(), -1);
    QVERIFY(!t.canDelete());
    QVERIFY(t.canCreate());
    QVERIFY(!QFile::exists(t.filePath()));
    QCOMPARE(t.filePath(), QDir(dir.path()).filePath(QStringLiteral("CEAPTmplts.ftm")));
}

void TestCeapTemplates::fileRoundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QByteArray>("saved");

    const QStringList one{QString(), "Мой варикоз", "C2,S Ep As Pr:GSVa", "Panel8@cbC2 Panel9@rbCS "};
    const QStringList two{QString(), "Второй", "C1", "Panel8@cbC1 "};
    QTest::newRow("one template") << lines(one) << 1 << QStringList{"Мой варикоз"} << lines(one);
    QTest::newRow("five lines") << lines(one + QStringList{"хвост"}) << 2 << QStringList{"Мой варикоз"} << lines(one);
    QTest::newRow("six lines") << lines(one + QStringList{"", "Имя без конца"}) << 2
                               << QStringList{"Мой варикоз", "Имя без конца"}
                               << lines(one + QStringList{"", "Имя без конца", "", ""});
    QTest::newRow("column 0 written back") << lines({"x y", "Имя", "C", "S "}) << 1 << QStringList{"Имя"}
                                           << lines({"x y", "Имя", "C", "S "});
    QTest::newRow("lone LF, no final break") << cp("\nИмя\nC\nPanel8@cbC2 ") << 1 << QStringList{"Имя"}
                                             << lines({"", "Имя", "C", "Panel8@cbC2 "});
    QTest::newRow("lone CR") << cp("\rИмя\rC\rS \r") << 1 << QStringList{"Имя"} << lines({"", "Имя", "C", "S "});
    QTest::newRow("zero bytes") << QByteArray() << 1 << QStringList{} << QByteArray();
    QTest::newRow("nameless row in the middle") << lines(one + QStringList{"", "", "c", "s "} + two) << 3
                                                << QStringList{"Мой варикоз", "Второй"} << lines(one + two);
    QTest::newRow("duplicate names") << lines(one + one) << 2 << QStringList{"Мой варикоз", "Мой варикоз"}
                                     << lines(one + one);
    QTest::newRow("empty selection string") << lines({"", "Пусто", "C E A P L", ""}) << 1 << QStringList{"Пусто"}
                                            << lines({"", "Пусто", "C E A P L", ""});
    QTest::newRow("unknown component names") << lines({"", "Чужой", "C9", "Panel99@cbNope Foo Bar@ "}) << 1
                                             << QStringList{"Чужой"} << lines({"", "Чужой", "C9", "Panel99@cbNope Foo Bar@ "});
    QTest::newRow("blanks in name and comment") << lines({"", "  Имя  ", " ", "S  "}) << 1 << QStringList{"  Имя  "}
                                                << lines({"", "  Имя  ", " ", "S  "});
    QTest::newRow("utf8 bom saved back in the code page")
        << QByteArray("\xEF\xBB\xBF" + QStringLiteral("\r\nИмя №\r\nC\r\nS \r\n").toUtf8()) << 1
        << QStringList{"Имя №"} << lines({"", "Имя №", "C", "S "});
    QTest::newRow("utf8 text the code page lacks stays utf8")
        << QByteArray("\xEF\xBB\xBF" + QStringLiteral("\r\nC ≥ 4\r\nC\r\nS \r\n").toUtf8()) << 1
        << QStringList{"C ≥ 4"} << QByteArray("\xEF\xBB\xBF" + QStringLiteral("\r\nC ≥ 4\r\nC\r\nS \r\n").toUtf8());
}

// Reading deals the lines out four to a row; saving writes the named rows back, exactly.
void TestCeapTemplates::fileRoundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(QStringList, visible);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    writeFile(t.filePath(), file);
    QVERIFY(t.load().ok);
    QCOMPARE(t.own().size(), rows);
    QCOMPARE(names(t), visible);
    QVERIFY(t.save().ok);
    QCOMPARE(readFile(t.filePath()), saved);

    CeapTemplates again(dir.path());
    QVERIFY(again.load().ok);
    QCOMPARE(names(again), visible);
}

void TestCeapTemplates::damagedFileKeepsTemplates_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray good = lines({"", "Мой варикоз", "C2,S Ep As Pr:GSVa", "Panel8@cbC2 "});
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 37 + 11) % 256);
    QTest::newRow("binary junk behind") << good + junk;
    QTest::newRow("binary junk without line breaks behind") << good + QByteArray(3000, '\0') + "\xFF\xFE\x98";
    QTest::newRow("very long lines behind") << good + lines({QString(300000, u'ж'), "Длинный", QString(500000, u'C'), "S "});
    QTest::newRow("junk in column 0") << QByteArray(5000, '\x98') + good;
    QTest::newRow("utf16 bom then junk") << QByteArray("\xFF\xFE") + QByteArray(777, '\x01');
}

// A damaged file loads without trouble, and every template the user saved survives a save.
void TestCeapTemplates::damagedFileKeepsTemplates()
{
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    writeFile(t.filePath(), file);
    QVERIFY(t.load().ok);
    QVERIFY(!t.own().isEmpty());
    const QList<CeapTemplate> before = t.own();
    QVERIFY(t.save().ok);
    CeapTemplates again(dir.path());
    QVERIFY(again.load().ok);
    QList<CeapTemplate> named;
    for (const CeapTemplate &row : before)
        if (!row.name.isEmpty())
            named << row;
    QList<CeapTemplate> reread;
    for (const CeapTemplate &row : again.own())
        if (!row.name.isEmpty())
            reread << row;
    QCOMPARE(reread, named);
    if (file.contains("Panel8@cbC2"))
        QVERIFY(names(again).contains(QStringLiteral("Мой варикоз")));
}

void TestCeapTemplates::firstTemplateGivesFourLines()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    t.load();
    QVERIFY(t.appendTemplate(ownTemplate(QStringLiteral("Мой"))));
    QCOMPARE(t.own().size(), 2); // behind the hidden empty row
    QVERIFY(t.own().at(0).name.isEmpty());
    QCOMPARE(t.own().at(1).name, QStringLiteral("Мой"));
    QVERIFY(t.save().ok);
    QCOMPARE(readFile(t.filePath()), lines({"", "Мой", "C2,S Ep As Pr:GSVa", "Panel8@cbC2 Panel9@rbCS "}));

    CeapTemplates next(dir.path());
    next.load();
    QCOMPARE(next.own().size(), 1);
    QCOMPARE(next.own().at(0), ownTemplate(QStringLiteral("Мой")));
}

void TestCeapTemplates::deleting_data()
{
    QTest::addColumn<bool>("createdHere"); // created in this session behind the hidden empty row, else read from the file
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<int>("chosen"); // among the templates
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<bool>("canDeleteAfter");
    for (const bool createdHere : {false, true}) {
        const char *from = createdHere ? "created here: " : "from the file: ";
        QTest::addRow("%sthe only one", from) << createdHere << QStringList{"A"} << 0 << QStringList{} << false;
        QTest::addRow("%sthe middle of three", from) << createdHere << QStringList{"A", "B", "C"} << 1
                                                     << QStringList{"A", "C"} << true;
        QTest::addRow("%sthe first of three", from) << createdHere << QStringList{"A", "B", "C"} << 0
                                                    << QStringList{"B", "C"} << true;
        QTest::addRow("%sthe last of three", from) << createdHere << QStringList{"A", "B", "C"} << 2
                                                   << QStringList{"A", "B"} << false;
        QTest::addRow("%sone of two namesakes", from) << createdHere << QStringList{"A", "A"} << 1 << QStringList{"A"}
                                                      << false;
    }
}

// Deleting saves and leaves the list as the file gives it back, the highlight on the row that took
// the deleted one's place, whether the list came from the file or was created in this session.
void TestCeapTemplates::deleting()
{
    QFETCH(bool, createdHere);
    QFETCH(QStringList, start);
    QFETCH(int, chosen);
    QFETCH(QStringList, left);
    QFETCH(bool, canDeleteAfter);
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    if (createdHere) {
        t.load();
        for (const QString &n : start)
            QVERIFY(t.create(CeapTemplate{QString(), n, QStringLiteral("C ") + n, QStringLiteral("Panel8@cb") + n + u' '}).ok);
        t.chooseOwn(chosen + 1); // behind the hidden empty row
    } else {
        QStringList file;
        for (const QString &n : start)
            file << QString() << n << QStringLiteral("C ") + n << QStringLiteral("Panel8@cb") + n + u' ';
        writeFile(t.filePath(), lines(file));
        t.load();
        t.chooseOwn(chosen);
    }
    QVERIFY(t.canDelete());
    const TemplatesFileResult r = t.deleteChosen();
    QVERIFY(r.ok);
    QVERIFY(!r.gone);
    QCOMPARE(names(t), left);
    QCOMPARE(t.chosenOwn(), chosen);
    QCOMPARE(t.canDelete(), canDeleteAfter);
    if (canDeleteAfter)
        QCOMPARE(t.own().at(chosen).name, start.at(chosen + 1));
    QVERIFY(!t.own().isEmpty());
    if (left.isEmpty()) {
        QCOMPARE(QFileInfo(t.filePath()).size(), 0);
        QCOMPARE(t.own().size(), 1);
    }
    for (int i = 0; i < left.size(); ++i) // the rest keep their comment and selection
        QCOMPARE(t.own().at(i).selection, QStringLiteral("Panel8@cb") + left.at(i) + u' ');
    CeapTemplates reread(dir.path());
    reread.load();
    QCOMPARE(names(reread), left);
}

void TestCeapTemplates::unreadableFileKeepsList()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    writeFile(t.filePath(), lines({"", "A", "C", "S "}));
    QVERIFY(t.load().ok);
    QVERIFY(QFile::remove(t.filePath()));
    QVERIFY(QDir(dir.path()).mkdir(CeapTemplates::fileName())); // exists, but is no file
    const TemplatesFileResult r = t.load();
    QVERIFY(!r.ok);
    QCOMPARE(r.path, t.filePath());
    QVERIFY(!r.reason.isEmpty());
    QCOMPARE(names(t), QStringList{"A"});
}

// A change that cannot be saved is not made: the list stays as the file is, and nothing is written.
void TestCeapTemplates::readingInTheBackground_data()
{
    QTest::addColumn<QString>("file"); // "none", "good", "folder"
    QTest::newRow("no file") << "none";
    QTest::newRow("a file") << "good";
    QTest::newRow("a folder in its place") << "folder";
}

// The reading at start, in a thread of its own, gives the list that load() gives; a file that
// cannot be read is known at once, before the reading.
void TestCeapTemplates::readingInTheBackground()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    CeapTemplates loaded(dir.path());
    if (file == QLatin1String("good"))
        writeFile(loaded.filePath(), lines({"", "A", "C", "S ", "", "B", "C", "S "}));
    else if (file == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(CeapTemplates::fileName()));
    const TemplatesFileResult expected = loaded.load();

    CeapTemplatesReader reader(loaded.filePath());
    QCOMPARE(reader.checked().ok, file != QLatin1String("folder"));
    CeapTemplates taken(dir.path());
    const TemplatesFileResult r = taken.take(reader.take());
    QCOMPARE(r.ok, expected.ok);
    QCOMPARE(r.reason, expected.reason);
    QCOMPARE(taken.own(), loaded.own());
    QVERIFY(!taken.refresh().refreshed); // what was seen comes with the list
}

void TestCeapTemplates::unwritableTargetChangesNothing()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    writeFile(t.filePath(), lines({"", "A", "C", "S ", "", "B", "C", "S "}));
    QVERIFY(t.load().ok);
    QVERIFY(QFile::remove(t.filePath()));
    QVERIFY(QDir(dir.path()).mkdir(CeapTemplates::fileName())); // exists, but is no file
    TemplatesFileResult r = t.create(ownTemplate(QStringLiteral("C")));
    QVERIFY(!r.ok);
    QVERIFY(r.path.endsWith(QStringLiteral("/CEAPTmplts.ftm")));
    QVERIFY(!r.reason.isEmpty());
    QCOMPARE(names(t), (QStringList{"A", "B"})); // not listed as if it were saved

    t.chooseOwn(1);
    r = t.deleteChosen();
    QVERIFY(!r.ok);
    QCOMPARE(names(t), (QStringList{"A", "B"})); // and not gone from the list
    QCOMPARE(t.chosenOwn(), 1);
    QVERIFY(QFileInfo(t.filePath()).isDir());
}

#ifndef Q_OS_WIN
// Files may not grow past a few bytes for a moment: the temporary copy cannot be written, while
// the templates file itself is not touched.
struct FileSizeLimit {
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};
#endif

void TestCeapTemplates::failedWriteLeavesOldContent()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    const QByteArray old = lines({"", "A", "C2", "Panel8@cbC2 ", "", "B", "C3", "Panel8@cbC3 "});
    writeFile(t.filePath(), old);
    t.load();
    {
#ifdef Q_OS_WIN
        FileHeldOpen held(t.filePath());
        QVERIFY(held.isHeld());
#else
        FileSizeLimit limit(8);
#endif
        QVERIFY(!t.create(ownTemplate(QStringLiteral("Новый"))).ok);
        QCOMPARE(names(t), (QStringList{"A", "B"}));
        t.chooseOwn(0);
        QVERIFY(!t.deleteChosen().ok);
        QCOMPARE(names(t), (QStringList{"A", "B"}));
    }
    QCOMPARE(readFile(t.filePath()), old);
    QVERIFY(t.create(ownTemplate(QStringLiteral("Новый"))).ok); // the next change that works is saved
    CeapTemplates reread(dir.path());
    reread.load();
    QCOMPARE(names(reread), (QStringList{"A", "B", "Новый"}));
}

void TestCeapTemplates::limitOfOwnTemplates()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    writeFile(t.filePath(), manyTemplates(300));
    QVERIFY(t.load().ok);
    QCOMPARE(t.ownTemplateCount(), 300); // a longer file is read whole
    QVERIFY(!t.canCreate());
    QVERIFY(!t.appendTemplate(ownTemplate(QStringLiteral("Лишний"))));
    QCOMPARE(t.own().size(), 300);
    QVERIFY(t.save().ok);
    QCOMPARE(readFile(t.filePath()), manyTemplates(300));

    writeFile(t.filePath(), manyTemplates(255));
    t.load();
    QVERIFY(t.canCreate());
    QVERIFY(t.appendTemplate(ownTemplate(QStringLiteral("256-й"))));
    QCOMPARE(t.ownTemplateCount(), CeapTemplates::MaxOwnTemplates);
    QVERIFY(!t.canCreate());
    QVERIFY(!t.appendTemplate(ownTemplate(QStringLiteral("257-й"))));
    t.chooseOwn(3);
    QVERIFY(t.deleteChosen().ok);
    QVERIFY(t.canCreate());
}

void TestCeapTemplates::fullListMessage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("mentions");
    QTest::addColumn<bool>("makeRoom"); // delete as many as the message says, then create
    QTest::newRow("full") << 256 << QStringList{"уже 256 шаблонов", "хотя бы один"} << true;
    QTest::newRow("one over") << 257 << QStringList{"257 шаблонов", "не больше 256", "не меньше 2 ненужных шаблонов"}
                              << true;
    QTest::newRow("300") << 300 << QStringList{"300 шаблонов", "не больше 256", "не меньше 45 ненужных шаблонов"}
                         << false;
    QTest::newRow("301") << 301 << QStringList{"301 шаблон,", "не меньше 46 ненужных шаблонов"} << false;
    QTest::newRow("302") << 302 << QStringList{"302 шаблона,", "не меньше 47"} << false;
    QTest::newRow("276") << 276 << QStringList{"276 шаблонов", "не меньше 21 ненужного шаблона"} << false;
}

// The message says how many templates the list holds, how many it takes and how many must go;
// deleting that many makes room.
void TestCeapTemplates::fullListMessage()
{
    QFETCH(int, count);
    QFETCH(QStringList, mentions);
    QFETCH(bool, makeRoom);
    const QString text = CeapTemplates::fullListText(count);
    for (const QString &m : mentions)
        QVERIFY2(text.contains(m), qPrintable(text));
    if (!makeRoom)
        return;

    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    writeFile(t.filePath(), manyTemplates(count));
    QVERIFY(t.load().ok);
    QCOMPARE(t.create(ownTemplate(QStringLiteral("Лишний"))).full, true);
    QCOMPARE(t.ownTemplateCount(), count);
    for (int excess = count - CeapTemplates::MaxOwnTemplates + 1; excess > 0; --excess) {
        QVERIFY(!t.canCreate());
        t.chooseOwn(0);
        QVERIFY(t.deleteChosen().ok);
    }
    const TemplatesFileResult r = t.create(ownTemplate(QStringLiteral("Новый")));
    QVERIFY(r.ok);
    QVERIFY(!r.full);
    QCOMPARE(t.ownTemplateCount(), CeapTemplates::MaxOwnTemplates);
}

void TestCeapTemplates::twoCopiesKeepEveryTemplate_data()
{
    // Steps of two copies A and B of the program on one folder: "A+X" A creates X; "A-X" A chooses
    // X in its list as it shows it and deletes it ("A-X gone": it is no longer in the file);
    // "A^X" A chooses X; "A-" A deletes what it chose; "A~" A shows its panel again.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("file"); // the templates of the file at the end
    QTest::newRow("created in each copy") << QStringList{"B+BBB", "A+AAA"} << QStringList{"BBB", "AAA"};
    QTest::newRow("created in turns") << QStringList{"A+1", "B+2", "A+3", "B+4"} << QStringList{"1", "2", "3", "4"};
    QTest::newRow("a deleted template does not come back")
        << QStringList{"A+X", "B+Y", "A-X", "B+Z"} << QStringList{"Y", "Z"};
    QTest::newRow("deleting keeps what the other copy created")
        << QStringList{"A+X", "B~", "A+Y", "B-X"} << QStringList{"Y"};
    QTest::newRow("deleted in both copies") << QStringList{"A+X", "B+Y", "B-X", "A-X gone", "A+Z"}
                                            << QStringList{"Y", "Z"};
    QTest::newRow("the chosen template is deleted wherever it moved")
        << QStringList{"A+X", "A+Y", "A+Z", "A^Y", "B~", "B-X", "A-"} << QStringList{"Z"};
    QTest::newRow("namesakes: one of them goes")
        << QStringList{"A+X", "A+X", "B~", "B-X", "A-X", "A+W"} << QStringList{"W"};
}

// Two copies of the program never lose or bring back a template: each change starts from the file.
void TestCeapTemplates::twoCopiesKeepEveryTemplate()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, file);
    QTemporaryDir dir;
    CeapTemplates a(dir.path());
    CeapTemplates b(dir.path());
    a.load();
    b.load();
    for (const QString &step : steps) {
        CeapTemplates &copy = step.startsWith(u'A') ? a : b;
        const QChar action = step.at(1);
        const QString name = step.mid(2).section(u' ', 0, 0);
        if (action == u'+') {
            const TemplatesFileResult r = copy.create(ownTemplate(name));
            QVERIFY2(r.ok && !r.full, qPrintable(step));
        } else if (action == u'~') {
            QVERIFY(copy.refresh().ok);
        } else if (action == u'^' || (action == u'-' && !name.isEmpty())) {
            qsizetype row = -1;
            for (qsizetype r = 0; r < copy.own().size() && row < 0; ++r)
                if (copy.own().at(r).name == name)
                    row = r;
            QVERIFY2(row >= 0, qPrintable(step));
            copy.chooseOwn(int(row));
        }
        if (action == u'-') {
            const TemplatesFileResult r = copy.deleteChosen();
            QVERIFY2(r.ok, qPrintable(step));
            QCOMPARE(r.gone, step.endsWith(QStringLiteral(" gone")));
        }
    }
    CeapTemplates fresh(dir.path());
    QVERIFY(fresh.load().ok);
    QCOMPARE(names(fresh), file);
    for (CeapTemplates *copy : {&a, &b}) {
        copy->refresh();
        QCOMPARE(names(*copy), file);
    }
}

// Two processes creating at the same moment: every template of both ends up in the file.
void TestCeapTemplates::twoProcessesCreatingAtOnce()
{
    QTemporaryDir dir;
    constexpr int kEach = 20;
    SecondCopy other(dir.path(), {"ceap-create-many", "other ", QString::number(kEach)});
    CeapTemplates t(dir.path());
    t.load();
    bool ok = true;
    for (int i = 0; i < kEach; ++i)
        ok = t.create(ownTemplate(QStringLiteral("this %1").arg(i)), [] { return true; }).ok && ok;
    QVERIFY(other.finish());
    QCOMPARE(other.result(), QStringLiteral("ok"));
    QVERIFY(ok);
    CeapTemplates fresh(dir.path());
    QVERIFY(fresh.load().ok);
    QStringList got = names(fresh);
    QCOMPARE(got.size(), 2 * kEach);
    got.sort();
    QStringList expected;
    for (int i = 0; i < kEach; ++i)
        expected << QStringLiteral("other %1").arg(i) << QStringLiteral("this %1").arg(i);
    expected.sort();
    QCOMPARE(got, expected);
}

void TestCeapTemplates::slowSaveOfAnotherCopyIsWaitedFor_data()
{
    // The other copy starts its change first and is slow to save it (its new content waits before
    // it replaces the file, as on a slow stick); this copy then makes its own change.
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("other");   // the other copy's command
    QTest::addColumn<QString>("change");      // this copy's: "+X" creates X, "-X" deletes X
    QTest::addColumn<QStringList>("file");    // at the end
    QTest::addColumn<QStringList>("otherList");
    QTest::newRow("both create") << QStringList{} << QStringList{"ceap-create", "fromA"} << "+fromB"
                                 << QStringList{"fromA", "fromB"} << QStringList{"fromA"};
    QTest::newRow("the other deletes, this creates")
        << QStringList{"T1", "T2"} << QStringList{"ceap-delete", "T1"} << "+T3" << QStringList{"T2", "T3"}
        << QStringList{"T2"};
    QTest::newRow("the other creates, this deletes")
        << QStringList{"T1", "T2"} << QStringList{"ceap-create", "T3"} << "-T1" << QStringList{"T2", "T3"}
        << QStringList{"T1", "T2", "T3"};
}

// A copy that holds the file for seconds is waited for, however long it takes: neither copy loses
// or brings back a template, and each list shows what its copy saved on top of the other's.
void TestCeapTemplates::slowSaveOfAnotherCopyIsWaitedFor()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, other);
    QFETCH(QString, change);
    QFETCH(QStringList, file);
    QFETCH(QStringList, otherList);
    QTemporaryDir dir;
    QStringList l;
    for (const QString &n : start)
        l << QString() << n << QStringLiteral("C2") << QStringLiteral("Panel8@cbC2 ");
    writeFile(QDir(dir.path()).filePath(CeapTemplates::fileName()), lines(l));
    CeapTemplates t(dir.path());
    t.load();

    SecondCopy slow(dir.path(), other + QStringList{"--pause-before-replace"});
    QVERIFY(!slow.waitFor("replacing").isEmpty());
    int asked = 0;
    const auto keepWaiting = [&] {
        if (++asked == 1)
            slow.go(); // the other copy's slow save comes to its end while this one waits
        return true;
    };
    TemplatesFileResult r;
    if (change.startsWith(u'+')) {
        r = t.create(ownTemplate(change.mid(1)), keepWaiting);
    } else {
        t.chooseOwn(int(names(t).indexOf(change.mid(1))));
        r = t.deleteChosen(keepWaiting);
    }
    if (asked == 0)
        slow.go();
    QVERIFY(slow.finish());
    QVERIFY2(asked > 0, "this copy did not wait for the other");
    QVERIFY(r.ok);
    QVERIFY(r.refreshed);
    QCOMPARE(slow.result(), QStringLiteral("ok"));
    QCOMPARE(slow.list(), otherList);
    QCOMPARE(names(t), file);
    CeapTemplates fresh(dir.path());
    QVERIFY(fresh.load().ok);
    QCOMPARE(names(fresh), file);
}

// Waiting for another copy can be stopped: nothing is saved, the change is reported as not saved,
// and the list shows the file as it is.
void TestCeapTemplates::stoppedWaitSavesNothing()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    writeFile(t.filePath(), lines({"", "T1", "C", "S "}));
    QVERIFY(t.load().ok);
    const QByteArray changed = lines({"", "T1", "C", "S ", "", "T2", "C", "S "});
    writeFile(t.filePath(), changed); // another copy added T2 meanwhile
    SecondCopy holder(dir.path(), {"hold-lock", CeapTemplates::fileName()});
    QVERIFY(!holder.waitFor("locked").isEmpty());
    int asked = 0;
    TemplatesFileResult r = t.create(ownTemplate(QStringLiteral("X")), [&] { return ++asked < 3; });
    QCOMPARE(asked, 3);
    QVERIFY(!r.ok);
    QVERIFY(r.cancelled);
    QCOMPARE(names(t), (QStringList{"T1", "T2"}));
    t.chooseOwn(0);
    r = t.deleteChosen([] { return false; });
    QVERIFY(!r.ok);
    QVERIFY(r.cancelled);
    QCOMPARE(names(t), (QStringList{"T1", "T2"}));
    holder.go();
    QVERIFY(holder.finish());
    QCOMPARE(readFile(t.filePath()), changed);
}

#ifdef Q_OS_WIN
// A lock file that can be neither taken nor removed, as on a share whose locks do not work: an
// old one that another program holds open.
struct LockThatStays {
    explicit LockThatStays(const QString &folder) : path(QDir(folder).filePath(QStringLiteral(".CEAPTmplts.ftm.lock")))
    {
        writeFile(path, "12345\nother\nsomewhere\n");
        {
            QFile f(path);
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
        held = std::make_unique<FileHeldOpen>(path);
    }
    QString path;
    std::unique_ptr<FileHeldOpen> held;
};
#endif

void TestCeapTemplates::locklessShareKeepsEveryChange_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("first");  // the first copy's command
    QTest::addColumn<QStringList>("second"); // the other copy's
    QTest::addColumn<int>("syncMs");         // added to each sync of the first copy: its disk is slow
    QTest::addColumn<QString>("firstResult");
    QTest::addColumn<QStringList>("file");   // the templates at the end, in any order
    QTest::newRow("the other copy saves before the first checks")
        << QStringList{"base"} << QStringList{"ceap-create", "fromA"} << QStringList{"ceap-create", "fromB"} << 0
        << "ok" << QStringList{"base", "fromA", "fromB"};
    QTest::newRow("both delete one template") << QStringList{"base", "X"} << QStringList{"ceap-delete", "X"}
                                              << QStringList{"ceap-delete", "X"} << 0 << "gone" << QStringList{"base"};
#ifdef ORMETA_SLOW_SHARE_NAME
    QTest::newRow("the other copy saves while the first syncs")
        << QStringList{"base"} << QStringList{"ceap-create", "fromA"} << QStringList{"ceap-create", "fromB"} << 4000
        << "ok" << QStringList{"base", "fromA", "fromB"};
#endif
}

// Where locks do not work (a share without a lock service, with a lock left behind that can never
// be removed), changes are not held up, and each is made against the file as it is when it is
// replaced: the other copy's change is read and kept, also when the first copy's disk is slow.
// The first copy pauses with its new content on disk; the other copy saves; then the first goes on.
void TestCeapTemplates::locklessShareKeepsEveryChange()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, syncMs);
    QFETCH(QString, firstResult);
    QFETCH(QStringList, file);
    QTemporaryDir dir;
    QStringList l;
    for (const QString &n : start)
        l << QString() << n << QStringLiteral("C") << QStringLiteral("S ");
    writeFile(QDir(dir.path()).filePath(CeapTemplates::fileName()), lines(l));
#ifdef ORMETA_SLOW_SHARE_NAME
    writeFile(QDir(dir.path()).filePath(QStringLiteral(".CEAPTmplts.ftm.lock")), "999999999\nother\nsomewhere\n");
    const QProcessEnvironment firstShare = SecondCopy::onSlowShare(true, syncMs);
    const QProcessEnvironment secondShare = SecondCopy::onSlowShare(true);
#elif defined(Q_OS_WIN)
    LockThatStays lock(dir.path());
    QVERIFY(lock.held->isHeld());
    const QProcessEnvironment firstShare = QProcessEnvironment::systemEnvironment();
    const QProcessEnvironment secondShare = firstShare;
#else
    QSKIP("needs the slow share of testutil/slowshare.c");
#endif
    SecondCopy a(dir.path(), first + QStringList{"--pause-before-replace"}, firstShare);
    QVERIFY(!a.waitFor("replacing").isEmpty());
    if (syncMs > 0)
        a.go(); // the first copy finds the file unchanged and goes on to replace it
    SecondCopy b(dir.path(), second, secondShare);
    QVERIFY(b.finish());
    QCOMPARE(b.result(), QStringLiteral("ok"));
    QVERIFY(!b.hasSaid("waiting"));
    if (syncMs == 0)
        a.go(); // the first copy finds the file changed: it makes its change again on what it holds now
    QVERIFY(a.finish(2 * syncMs + 20000));
    QCOMPARE(a.result(), firstResult);
    QVERIFY(!a.hasSaid("waiting"));
    CeapTemplates fresh(dir.path());
    QVERIFY(fresh.load().ok);
    QStringList got = names(fresh);
    QCOMPARE(got.first(), QStringLiteral("base"));
    got.sort();
    file.sort();
    QCOMPARE(got, file);
}

// The lock of a copy that ended without releasing it (killed during a save) does not hold the next
// change up.
void TestCeapTemplates::lockOfAnEndedCopyIsRemoved()
{
    QTemporaryDir dir;
    {
        SecondCopy killed(dir.path(), {"hold-lock", CeapTemplates::fileName()});
        QVERIFY(!killed.waitFor("locked").isEmpty());
        killed.process().kill();
        QVERIFY(killed.process().waitForFinished(5000));
    }
    QVERIFY(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral(".CEAPTmplts.ftm.lock"))));
    CeapTemplates t(dir.path());
    int asked = 0;
    QVERIFY(t.create(ownTemplate(QStringLiteral("A")), [&] { return ++asked < 2; }).ok);
    QCOMPARE(asked, 0);
}

void TestCeapTemplates::foreignLockFileRefusesTheChange_data()
{
    QTest::addColumn<QString>("lock");    // the lock file's name
    QTest::addColumn<QString>("kind");    // what stands in its place
    QTest::addColumn<QStringList>("command");
    const QStringList kinds{
#ifndef Q_OS_WIN
        "pipe", "link to an endless device", "link to a small file",
#endif
        "big file", "folder"};
    for (const QString &kind : kinds) {
        QTest::addRow("CEAP templates, %s", qPrintable(kind))
            << ".CEAPTmplts.ftm.lock" << kind << QStringList{"ceap-create", "A"};
        QTest::addRow("start, %s", qPrintable(kind)) << ".CEAPTmplts.ftm.lock" << kind << QStringList{"ceap-start"};
        QTest::addRow("composer's templates, %s", qPrintable(kind))
            << ".DiagnosisTemplates.lock" << kind << QStringList{"diagnosis-save", "pnVD", "A"};
    }
}

// A lock file that no copy of the program makes (a pipe, a link, a big file, a folder) is another's
// lock: the change is refused at once with a message naming it, the start goes on, and the file is
// never opened (a pipe would block for good, a device be read without end). A copy of its own
// makes the change, so that one that blocks cannot block the test.
void TestCeapTemplates::foreignLockFileRefusesTheChange()
{
    QFETCH(QString, lock);
    QFETCH(QString, kind);
    QFETCH(QStringList, command);
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString path = d.filePath(lock);
    const QByteArray before = lines({"", "T", "C", "S "});
    writeFile(d.filePath(CeapTemplates::fileName()), before);
    const QString leftover = QStringLiteral(".CEAPTmplts.ftm.~ormeta-AbCdEf");
    writeFile(d.filePath(leftover), "x");
    if (kind == QLatin1String("big file")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(qint64(1) << 30)); // sparse
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(d.mkdir(lock));
#ifndef Q_OS_WIN
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (kind == QLatin1String("link to an endless device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        writeFile(d.filePath(QStringLiteral("elsewhere")), "1\n");
        QVERIFY(QFile::link(d.filePath(QStringLiteral("elsewhere")), path));
#endif
    }
    SecondCopy copy(dir.path(), command);
    QVERIFY2(copy.finish(10000), "the copy did not end");
    if (command.first() == QLatin1String("ceap-start")) {
        QCOMPARE(copy.result(), QStringLiteral("ok")); // read, nothing removed
        QVERIFY(d.exists(leftover));
    } else {
        QVERIFY2(copy.result().startsWith(QStringLiteral("failed")), qPrintable(copy.result()));
        QVERIFY2(copy.result().contains(QStringLiteral("файла блокировки")), qPrintable(copy.result()));
        QVERIFY2(copy.result().contains(QDir::toNativeSeparators(path)), qPrintable(copy.result()));
    }
    QCOMPARE(readFile(d.filePath(CeapTemplates::fileName())), before);
    QVERIFY(d.entryList({"pnVD*.ftm"}, QDir::Files).isEmpty());
}

// A templates file that is a symbolic link (in a shared folder, anyone may plant one) is read, but
// never written through: a change is refused with a message naming the link and its target.
void TestCeapTemplates::linkedFileIsReadButNotChanged()
{
#ifdef Q_OS_WIN
    QSKIP("making a link takes the administrator's right on Windows");
#else
    QTemporaryDir dir;
    const QString target = QDir(dir.path()).filePath(QStringLiteral("someone else's.txt"));
    const QByteArray theirs = lines({"", "Чужой", "C", "S ", "неполная"});
    writeFile(target, theirs);
    CeapTemplates t(dir.path());
    QVERIFY(QFile::link(target, t.filePath()));
    QVERIFY(t.load().ok);
    QCOMPARE(names(t), QStringList{"Чужой"});
    TemplatesFileResult r = t.create(ownTemplate(QStringLiteral("Новый")));
    QVERIFY(!r.ok);
    QCOMPARE(r.path, t.filePath());
    QVERIFY2(r.reason.contains(QStringLiteral("ссылка")), qPrintable(r.reason));
    QVERIFY2(r.reason.contains(target), qPrintable(r.reason));
    QCOMPARE(names(t), QStringList{"Чужой"});
    t.chooseOwn(0);
    r = t.deleteChosen();
    QVERIFY(!r.ok);
    QVERIFY(r.reason.contains(target));
    QCOMPARE(readFile(target), theirs);
    QVERIFY(QFileInfo(t.filePath()).isSymLink());
#endif
}

void TestCeapTemplates::fileHeldOpenIsTriedAgain_data()
{
    QTest::addColumn<int>("releasedAfter"); // the wait's questions before the other program lets go; -1: never
    QTest::newRow("let go while waiting") << 3;
    QTest::newRow("held for good") << -1;
}

// Windows: a file that another program (another copy reading it, a virus scanner) holds open
// cannot be replaced for that moment. The change is tried again for a few seconds inside the
// wait, then reported as not saved.
void TestCeapTemplates::fileHeldOpenIsTriedAgain()
{
#ifndef Q_OS_WIN
    QSKIP("only Windows keeps an open file from being replaced");
#else
    QFETCH(int, releasedAfter);
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    const QByteArray old = lines({"", "A", "C", "S "});
    writeFile(t.filePath(), old);
    QVERIFY(t.load().ok);
    auto held = std::make_unique<FileHeldOpen>(t.filePath());
    QVERIFY(held->isHeld());
    int asked = 0;
    QElapsedTimer took;
    took.start();
    const TemplatesFileResult r = t.create(ownTemplate(QStringLiteral("B")), [&] {
        if (++asked == releasedAfter)
            held.reset();
        return true;
    });
    held.reset();
    QVERIFY(asked > 0);
    if (releasedAfter > 0) {
        QVERIFY2(r.ok, qPrintable(r.reason));
        QCOMPARE(names(t), (QStringList{"A", "B"}));
        QCOMPARE(readFile(t.filePath()), old + lines({"", "B", "C2,S Ep As Pr:GSVa", "Panel8@cbC2 Panel9@rbCS "}));
    } else {
        QVERIFY(!r.ok);
        QVERIFY(!r.cancelled);
        QVERIFY2(r.reason.contains(QStringLiteral("открыт другой программой")), qPrintable(r.reason));
        QVERIFY(took.elapsed() >= 2500);
        QCOMPARE(names(t), QStringList{"A"});
        QCOMPARE(readFile(t.filePath()), old);
    }
#endif
}

// A template that would take the file over the size the program reads is refused: the program
// never makes a file it would refuse at its next start.
void TestCeapTemplates::fileIsNeverTakenOverTheLimit()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    const QByteArray head = lines({"", "Большой", "C"});
    const qsizetype room = 200; // left below the limit
    const QByteArray big = head + QByteArray(TextFile::MaxFileSize - head.size() - 2 - room, 'S') + "\r\n";
    writeFile(t.filePath(), big);
    QVERIFY(t.load().ok);
    TemplatesFileResult r = t.create(ownTemplate(QString(room, u'Д')));
    QVERIFY(!r.ok);
    QVERIFY2(r.reason.contains(QStringLiteral("больше 64 МБ")), qPrintable(r.reason));
    QCOMPARE(t.ownTemplateCount(), 1);
    QCOMPARE(QFileInfo(t.filePath()).size(), big.size());
    r = t.create(CeapTemplate{QString(), QStringLiteral("М"), QStringLiteral("C"), QString()});
    QVERIFY2(r.ok, qPrintable(r.reason)); // a small one still fits
    QVERIFY(QFileInfo(t.filePath()).size() <= TextFile::MaxFileSize);
    CeapTemplates reread(dir.path());
    QVERIFY(reread.load().ok);
    QCOMPARE(reread.ownTemplateCount(), 2);
}

// A file over the size limit is refused with a message that says so, and is never written over.
void TestCeapTemplates::bigFileIsRefusedAndKept()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    {
        QFile f(t.filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lines({"", "A", "C", "S "}));
        QVERIFY(f.resize(TextFile::MaxFileSize + 1)); // sparse: no time spent writing it
    }
    TemplatesFileResult r = t.load();
    QVERIFY(!r.ok);
    QVERIFY2(r.reason.contains(QStringLiteral("64 МБ")), qPrintable(r.reason));
    QVERIFY(names(t).isEmpty());
    r = t.create(ownTemplate(QStringLiteral("B")));
    QVERIFY(!r.ok);
    QVERIFY(r.reason.contains(QStringLiteral("64 МБ")));
    QVERIFY(names(t).isEmpty());
    QCOMPARE(QFileInfo(t.filePath()).size(), TextFile::MaxFileSize + 1);
    QFile f(t.filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.read(5), lines({"", "A"}));
}

// A file whose size and times have not changed since it was read, long after its last change, is
// not read again to see that it is the same: here it could not be read at all any more.
void TestCeapTemplates::unchangedFileIsNotReadAgain()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    writeFile(t.filePath(), lines({"", "A", "C", "S "}));
    {
        QFile f(t.filePath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QVERIFY(t.load().ok);
    {
        NoReadRights noRights(dir.path(), t.filePath());
        QByteArray bytes;
        QVERIFY(!TextFile::readBytes(t.filePath(), bytes)); // really unreadable now
        const TemplatesFileResult r = t.refresh();
        QVERIFY(r.ok);
        QVERIFY(!r.refreshed);
    }
    QFile::setPermissions(t.filePath(), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(names(t), QStringList{"A"});
}

// A file changed to other bytes of the same size within the same second as it was read, on a file
// system that keeps times to whole seconds (FAT), is still seen as changed: times that recent do not
// vouch for a file.
void TestCeapTemplates::sameSizeChangeIsNoticed()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    QDateTime second = QDateTime::currentDateTime();
    second.setTime(QTime(second.time().hour(), second.time().minute(), second.time().second()));
    const auto writeAt = [&](const QByteArray &bytes) {
        writeFile(t.filePath(), bytes);
        QFile f(t.filePath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(second, QFileDevice::FileModificationTime));
    };
    writeAt(lines({"", "A", "C", "S "}));
    QVERIFY(t.load().ok);
    writeAt(lines({"", "B", "C", "S "}));
    const TemplatesFileResult r = t.refresh();
    QVERIFY(r.refreshed);
    QCOMPARE(names(t), QStringList{"B"});
}

void TestCeapTemplates::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a link to an endless device") << "zero";
    QTest::newRow("a link to a folder") << "folder";
}

// The templates file is read only when it is a regular file, after following links: a pipe would
// block the start for good and a device would be read without end. Another copy of the program
// reads it here, so that a copy that blocks cannot block the test.
void TestCeapTemplates::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(CeapTemplates::fileName());
#ifdef Q_OS_WIN
    // Windows keeps pipes and devices out of folders, and making a link there takes the
    // administrator's right: the folder itself stands in the file's place.
    if (kind != QLatin1String("folder"))
        QSKIP("Windows has no pipes or devices among a folder's files");
    QVERIFY(QDir().mkdir(path));
#else
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(QFile::link(dir.path(), path));
    QVERIFY(QFileInfo(path).isSymLink() == (kind != QLatin1String("fifo")));
#endif
    SecondCopy reader(dir.path(), {"ceap-create", "A"});
    QVERIFY2(reader.finish(10000), "the copy did not end");
    QVERIFY2(reader.result().contains(QStringLiteral("не обычный файл")), qPrintable(reader.result()));
    QVERIFY(!QFileInfo(path).isFile());
}

// A read-only templates file is never replaced, also when the program runs as the administrator.
void TestCeapTemplates::readOnlyFileIsNeverReplaced()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    const QByteArray old = lines({"", "A", "C", "S "});
    writeFile(t.filePath(), old);
    QVERIFY(QFile::setPermissions(t.filePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(t.load().ok);
    TemplatesFileResult r = t.create(ownTemplate(QStringLiteral("B")));
    QVERIFY(!r.ok);
    QVERIFY2(r.reason.contains(QStringLiteral("защищён от записи")), qPrintable(r.reason));
    QCOMPARE(names(t), QStringList{"A"});
    t.chooseOwn(0);
    QVERIFY(!t.deleteChosen().ok);
    QCOMPARE(readFile(t.filePath()), old);
    QFile::setPermissions(t.filePath(), QFile::ReadOwner | QFile::WriteOwner);
}

// A new templates file gets the rights the umask gives (another account sharing the folder can read
// it); a changed one keeps its own.
void TestCeapTemplates::newFileGetsTheUsualRights()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows has no umask: a new file takes the access rights of its folder");
#else
    const mode_t old = ::umask(027);
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    QVERIFY(t.create(ownTemplate(QStringLiteral("A"))).ok);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(t.filePath()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0640));
    QCOMPARE(TextFile::newFilePermissions(),
             QFile::ReadOwner | QFile::ReadUser | QFile::WriteOwner | QFile::WriteUser | QFile::ReadGroup);
    QCOMPARE(::chmod(QFile::encodeName(t.filePath()).constData(), 0664), 0);
    QVERIFY(t.create(ownTemplate(QStringLiteral("B"))).ok);
    QCOMPARE(::stat(QFile::encodeName(t.filePath()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0664));
    ::umask(old);
#endif
}

// Temporary files that an interrupted save left are removed at the next start, but only while no
// other copy is saving: those the program names, and no file of the user's, however it is named.
void TestCeapTemplates::leftoversOfInterruptedSavesGo()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QStringList leftovers{".CEAPTmplts.ftm.~ormeta-AbCdEf", ".CEAPTmplts.ftm.~ormeta-qwerty",
                                ".CEAPTmplts.ftm.~ormeta-ABC123"};
    const QStringList kept{"CEAPTmplts.ftm.backup", "CEAPTmplts.ftm.Backup", "CEAPTmplts.ftm.abcdef",
                           "CEAPTmplts.ftm.MyCopy", "CEAPTmplts.ftm.old", ".CEAPTmplts.ftm.~ormeta-AbCdE",
                           ".pnVD001.ftm.~ormeta-AbCdEf", "CEAPTmplts.ftm"};
    for (const QString &name : leftovers + kept)
        writeFile(d.filePath(name), "x");
    CeapTemplates t(dir.path());
    {
        SecondCopy saving(dir.path(), {"hold-lock", CeapTemplates::fileName()});
        QVERIFY(!saving.waitFor("locked").isEmpty());
        QVERIFY(t.removeInterruptedSaves().isEmpty());
        saving.go();
        QVERIFY(saving.finish());
    }
    for (const QString &name : leftovers + kept)
        QVERIFY2(d.exists(name), qPrintable(name));
    QStringList removed = t.removeInterruptedSaves();
    removed.sort();
    QStringList expected = leftovers;
    expected.sort();
    QCOMPARE(removed, expected);
    for (const QString &name : kept)
        QVERIFY2(d.exists(name), qPrintable(name));

    // What a save ended in the middle leaves is what goes.
    const QStringList before = d.entryList(QDir::Files | QDir::Hidden);
    {
        SecondCopy killed(dir.path(), {"ceap-create", "B", "--pause-before-replace"});
        QVERIFY(!killed.waitFor("replacing").isEmpty());
        killed.process().kill();
        QVERIFY(killed.process().waitForFinished(5000));
    }
    QStringList left = d.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : before)
        left.removeAll(name);
    left.removeAll(QStringLiteral(".CEAPTmplts.ftm.lock")); // the ended copy's lock
    QCOMPARE(left.size(), 1);
    QCOMPARE(t.removeInterruptedSaves(), left);
}

// Where locks do not work and a lock stays behind for good, the leftovers of saves that ended long
// ago go at the start all the same; a fresh one may belong to a save under way and stays.
void TestCeapTemplates::oldLeftoversGoWhereLocksDoNotWork()
{
#ifndef ORMETA_SLOW_SHARE_NAME
    QSKIP("needs the slow share of testutil/slowshare.c");
#else
    QTemporaryDir dir;
    const QDir d(dir.path());
    writeFile(d.filePath(QStringLiteral(".CEAPTmplts.ftm.lock")), "999999999\nother\nsomewhere\n");
    const QString old = QStringLiteral(".CEAPTmplts.ftm.~ormeta-Old123");
    const QString fresh = QStringLiteral(".CEAPTmplts.ftm.~ormeta-New123");
    writeFile(d.filePath(old), "x");
    writeFile(d.filePath(fresh), "x");
    {
        QFile f(d.filePath(old));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    SecondCopy start(dir.path(), {"ceap-start"}, SecondCopy::onSlowShare(true));
    QVERIFY(start.finish());
    QCOMPARE(start.result(), QStringLiteral("ok ") + old);
    QVERIFY(!d.exists(old));
    QVERIFY(d.exists(fresh));
#endif
}

// The rows of a template list as its views show them, checked by Qt's tester of models through a
// refill and a reset.
void TestCeapTemplates::listModel()
{
    TemplateListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QList<TemplateListModel::Row> rows;
    for (const CeapTemplate &t : CeapTemplates::presets())
        rows.append({t.name, t.comment, QVariant::fromValue(t.selection)});
    rows.append({QString(), QString(), QVariant()}); // a row without a name
    rows.append({QString(300, u'Ж'), QStringLiteral("C2"), QVariant()});
    model.setRows(rows);
    QCOMPARE(model.rowCount(), 9);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("Норма"));
    QCOMPARE(model.index(0).data(TemplateListModel::CommentRole).toString(), QStringLiteral("C0,A En An Pn"));
    QCOMPARE(model.index(5).data(TemplateListModel::ValueRole).toString(), CeapTemplates::presets().at(5).selection);
    QCOMPARE(model.index(8).data(TemplateListModel::NameRole).toString(), QString(300, u'Ж'));
    QVERIFY(model.index(8).data().toString().size() < 300); // shown short
    QVERIFY(model.index(8).data().toString().endsWith(QChar(0x2026)));
    QVERIFY(model.flags(model.index(1)).testFlag(Qt::ItemIsSelectable));
    QVERIFY(!model.index(0, 1).isValid());
    model.setRows({});
    QCOMPARE(model.rowCount(), 0);
}

void TestCeapTemplates::unsavableText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QStringList>("mentions"); // empty: the text can be saved
    QTest::newRow("cyrillic and signs of the code page") << "Варикоз — № ±" << "C2,3 «Ep» As" << QStringList{};
    QTest::newRow("blanks only") << " " << " " << QStringList{};
    QTest::newRow("check mark in the name") << "Варикоз ✓" << "C2" << QStringList{"названии", "«✓»"};
    QTest::newRow("sign in the comment") << "Имя" << "C ≥ 4" << QStringList{"комментарии", "«≥»"};
    QTest::newRow("both, astral character once")
        << "日本 😀😀" << "😀" << QStringList{"названии", "комментарии", "«日», «本», «😀»."};
}

void TestCeapTemplates::unsavableText()
{
    QFETCH(QString, name);
    QFETCH(QString, comment);
    QFETCH(QStringList, mentions);
    const QString text = CeapTemplates::unsavableText(name, comment);
    QCOMPARE(text.isEmpty(), mentions.isEmpty());
    for (const QString &m : mentions)
        QVERIFY2(text.contains(m), qPrintable(text));
}

void TestCeapTemplates::lineBreakInACellKeepsTheFormat()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    QVERIFY(t.appendTemplate(ownTemplate(QStringLiteral("две\nстроки"), QStringLiteral("a\r\nb"))));
    QVERIFY(t.appendTemplate(ownTemplate(QStringLiteral("Следующий"))));
    QVERIFY(t.save().ok);
    CeapTemplates reread(dir.path());
    reread.load();
    QCOMPARE(names(reread), (QStringList{"две строки", "Следующий"}));
    QCOMPARE(reread.own().at(0).comment, QStringLiteral("a b"));
}

QTEST_GUILESS_MAIN(TestCeapTemplates)
#include "tst_ceaptemplates.moc"
