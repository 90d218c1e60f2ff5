#include "ceap/ceapcode.h"
#include "templates/ceaptemplates.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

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
    void unwritableTargetKeepsChangeInMemory();
    void failedWriteLeavesOldContent();
    void limitOfOwnTemplates();
    void unsavableText_data();
    void unsavableText();
    void lineBreakInACellKeepsTheFormat();
};

static QByteArray cp(const QString &text)
{
    QStringEncoder enc("windows-1251");
    return enc(text);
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
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<bool>("canDeleteAfter");
    QTest::newRow("the only one") << QStringList{"A"} << 0 << QStringList{} << false;
    QTest::newRow("the middle of three") << QStringList{"A", "B", "C"} << 1 << QStringList{"A", "C"} << true;
    QTest::newRow("the first of three") << QStringList{"A", "B", "C"} << 0 << QStringList{"B", "C"} << true;
    QTest::newRow("the last of three") << QStringList{"A", "B", "C"} << 2 << QStringList{"A", "B"} << false;
    QTest::newRow("one of two namesakes") << QStringList{"A", "A"} << 1 << QStringList{"A"} << false;
}

// Deleting saves, reads the file back and keeps the highlight on the same row number.
void TestCeapTemplates::deleting()
{
    QFETCH(QStringList, start);
    QFETCH(int, chosen);
    QFETCH(QStringList, left);
    QFETCH(bool, canDeleteAfter);
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    QStringList file;
    for (const QString &n : start)
        file << QString() << n << QStringLiteral("C ") + n << QStringLiteral("Panel8@cb") + n + u' ';
    writeFile(t.filePath(), lines(file));
    t.load();
    t.chooseOwn(chosen);
    QVERIFY(t.canDelete());
    QVERIFY(t.deleteChosen().ok);
    QCOMPARE(names(t), left);
    QCOMPARE(t.chosenOwn(), chosen);
    QCOMPARE(t.canDelete(), canDeleteAfter);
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
    QVERIFY(!t.isLoading());
}

void TestCeapTemplates::unwritableTargetKeepsChangeInMemory()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    QVERIFY(QDir(dir.path()).mkdir(CeapTemplates::fileName()));
    QVERIFY(!t.load().ok);
    QVERIFY(t.appendTemplate(ownTemplate(QStringLiteral("A"))));
    QVERIFY(t.appendTemplate(ownTemplate(QStringLiteral("B"))));
    TemplatesFileResult r = t.save();
    QVERIFY(!r.ok);
    QVERIFY(r.path.endsWith(QStringLiteral("/CEAPTmplts.ftm")));
    QVERIFY(!r.reason.isEmpty());
    QCOMPARE(names(t), (QStringList{"A", "B"})); // a created template stays listed

    t.chooseOwn(1);
    r = t.deleteChosen();
    QVERIFY(!r.ok);
    QCOMPARE(names(t), QStringList{"B"}); // a deleted one leaves the list
    QCOMPARE(t.chosenOwn(), 1);
    QVERIFY(QFileInfo(t.filePath()).isDir());
}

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

void TestCeapTemplates::failedWriteLeavesOldContent()
{
    QTemporaryDir dir;
    CeapTemplates t(dir.path());
    const QByteArray old = lines({"", "A", "C2", "Panel8@cbC2 ", "", "B", "C3", "Panel8@cbC3 "});
    writeFile(t.filePath(), old);
    t.load();
    {
        FileSizeLimit limit(8);
        QVERIFY(t.appendTemplate(ownTemplate(QStringLiteral("Новый"))));
        QVERIFY(!t.save().ok);
        t.chooseOwn(0);
        QVERIFY(!t.deleteChosen().ok);
    }
    QCOMPARE(readFile(t.filePath()), old);
    QCOMPARE(names(t), (QStringList{"B", "Новый"}));
    QVERIFY(t.save().ok); // the next save that works stores what the list holds
    CeapTemplates reread(dir.path());
    reread.load();
    QCOMPARE(names(reread), (QStringList{"B", "Новый"}));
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
