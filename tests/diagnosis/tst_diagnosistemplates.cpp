// Template files of the composer's tabs: their lines, numbering, listing and applying.
#include "common/textfile.h"
#include "diagnosis/diagnosistemplates.h"
#include "testutil/defaultlocale.h"
#include "testutil/noreadrights.h"
#include "testutil/secondcopy.h"
#include "workedexamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using Diagnosis::Composer;

namespace {

// The header text every Composer in these tests starts from, two lines joined by CR LF. The
// composer's output is not this text unchanged: with nothing ticked it reads "Dxt: C E A
// P.\r\nSin: C E A P.", which namesAreNeverInterpreted relies on.
const QString kCeap = QStringLiteral("Dxt: C E A P L-\r\nSin: C E A P L-");

// Plays a list of user steps on the composer. A step without "=" is a click on that item, one with
// "=" types the text after it. So "cbTP0101" clicks, "cbTP0120=от 12.05.2021" types, and
// "cbTP0811=" types an empty text, which erases the field.
void run(Composer &c, const QStringList &script)
{
    for (const QString &step : script) {
        // The first "=" splits the step, so a typed text may hold further "=" signs.
        const qsizetype eq = step.indexOf(u'=');
        if (eq < 0) {
            c.click(step);
        } else {
            // The scripts write a line break as a backslash and an n, so "строка 1\\nстрока 2" in
            // a data row reaches the memo as two lines.
            QString text = step.mid(eq + 1);
            text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            c.type(step.left(eq), text);
        }
    }
}

// Writes the bytes as they are, without the encoding and line ends of TextFile::writeLines, so
// that a test can make an empty file or one starting with a UTF-8 mark. The file is flushed and
// closed when f goes out of scope, before the caller reads it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Keeps the order of the list, so comparing the result checks the sorting of readList as well as
// its contents.
QStringList names(const QList<DiagnosisTemplate> &list)
{
    QStringList n;
    for (const DiagnosisTemplate &t : list)
        n.append(t.name);
    return n;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, to fill the rows that QFETCH reads. The tests share no state: each makes its own
// temporary folder and composers, so they can run alone or in any order. Most go the whole way
// round: a script sets a panel, save writes it as a numbered file, readList finds it, and
// applyEntry or applyFile puts it into a composer that is then compared.
class TestDiagnosisTemplates : public QObject
{
    Q_OBJECT
private slots:
    void fileLines_data();
    void fileLines();
    // The rows come from the worked examples and must have the columns "panel" and "script", which
    // the test fetches by name.
    void newTabsReadBackIdentically_data() { WorkedExamples::addRows(); }
    void newTabsReadBackIdentically();
    void savedFileBytes();
    void firstFreeNumber();
    void allNumbersTaken();
    void textOutsideCodePageSavesNothing();
    void unwritableFolder();
    void listing();
    void namesAreNeverInterpreted_data();
    void namesAreNeverInterpreted();
    void apply_data();
    void apply();
    void applyRunsEachChangeThroughTheRules();
    void applyRebuildsTheTextOnce();
    void unreadableFileChangesNothing();
    void unreadableFileIsListed();
    void unsavableTextNamesTheCharacters_data();
    void unsavableTextNamesTheCharacters();
    void twoCopiesKeepEveryTemplate_data();
    void twoCopiesKeepEveryTemplate();
    void twoProcessesSavingAtOnce();
    void anotherCopysChangeIsWaitedFor_data();
    void anotherCopysChangeIsWaitedFor();
    void savedFileGetsTheUsualRights();
    void leftoversOfInterruptedSavesGo();
    void readOnlyFileIsNotDeleted();
    void bigFileIsListedButNotRead();
};

// Each row gives the exact lines of a template: first its name, then the stored items. A bare item
// name is a ticked box, "*name-text" a single-line field and "$name-text" a memo.
void TestDiagnosisTemplates::fileLines_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");

    // The clicks come in name order, but the file follows the panel: cbTP0104 is clicked second
    // and stored last. cbTP0302 and cbTP0502 are stored with their initial text although the
    // script never touches them.
    QTest::newRow("thrombophlebitis, panel order not name order")
        << "pnTP"
        << QStringList{"cbTP0101", "cbTP0104", "cbTP0107", "cbTP0111", "cbTP0115", "cbTP0118", "cbTP0120=от 12.05.2021"}
        << "Острый ТФ БПВ"
        << QStringList{"Острый ТФ БПВ", "cbTP0101", "cbTP0111", "cbTP0107", "cbTP0115", "*cbTP0120-от 12.05.2021",
                       "*cbTP0302-на  см", "cbTP0118", "*cbTP0502-на  см", "cbTP0104"};
    // A memo takes one line of the file: its line break is stored as the letter "Њ", which
    // applying turns back into a break.
    QTest::newRow("varicose veins with two memo lines")
        << "pnVD" << QStringList{"cbVD0001", "cbVD0201", "cbVD0212", "cbVD0101=строка 1\\nстрока 2"} << "ВБ 2 ст"
        << QStringList{"ВБ 2 ст", "cbVD0001", "$cbVD0101-строка 1Њстрока 2", "cbVD0212", "cbVD0201"};
    QTest::newRow("initial state, varicose veins") << "pnVD" << QStringList{} << "n" << QStringList{"n"};
    QTest::newRow("initial state, thrombophlebitis: the edits with a parent")
        << "pnTP" << QStringList{} << "n" << QStringList{"n", "*cbTP0302-на  см", "*cbTP0502-на  см"};
    // cbPT0119 is ticked from the start in this panel, so it is stored without a click.
    QTest::newRow("initial state, phlebothrombosis")
        << "pnPT" << QStringList{} << "n" << QStringList{"n", "*cbPT0106-()", "cbPT0119", "*cbPT0115- см)"};
    // cbTP0101 is clicked twice and ends unticked, so it has no line, while cbTP0104, ticked in
    // between, keeps its tick and is stored. Erasing cbTP0811 leaves "*cbTP0811-" with nothing
    // after the dash, so that the empty text can be told from an untouched field.
    QTest::newRow("a ticked but disabled box is stored, an erased edit too")
        << "pnTP" << QStringList{"cbTP0101", "cbTP0104", "cbTP0101", "cbTP0709", "cbTP0801", "cbTP0811="} << "n"
        << QStringList{"n", "cbTP0801", "*cbTP0302-на  см", "cbTP0709", "*cbTP0502-на  см", "cbTP0104",
                       "*cbTP0811-"};
    // No step clicks cbPS0204: typing "12 баллов" into cbPS0202 ticks it, and the file stores it
    // like a box the user ticked.
    QTest::newRow("post-thrombotic disease: panel order, a changed field and the grade it gives")
        << "pnPS" << QStringList{"cbPS0301", "cbPS0305", "cbPS0101", "cbPS0103", "cbPS0201", "cbPS0202=12 баллов"}
        << "ПТБ слева"
        << QStringList{"ПТБ слева", "cbPS0101", "cbPS0103", "cbPS0201", "*cbPS0202-12 баллов", "cbPS0204", "cbPS0301",
                       "cbPS0305"};
    QTest::newRow("initial state, each new tab: nothing stored")
        << "pnVU" << QStringList{} << "n" << QStringList{"n"};
    // The break at the end of the memo is not stored: "а" and a line break give "$cbVD0101-а",
    // without a closing "Њ".
    QTest::newRow("memo ending in a line break")
        << "pnVD" << QStringList{"cbVD0101=а\\n"} << "n" << QStringList{"n", "$cbVD0101-а"};
}

void TestDiagnosisTemplates::fileLines()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, script);
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    Composer c(kCeap);
    run(c, script);
    QCOMPARE(DiagnosisTemplates::fileLines(*c.panel(panel), name), lines);
}

// A template saved from a new tab and added to the same tab of a fresh window gives back every
// tick, text and enabled state, and the same diagnosis.
void TestDiagnosisTemplates::newTabsReadBackIdentically()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, script);
    QTemporaryDir dir;
    Composer saved(kCeap);
    run(saved, script);
    QString path;
    QCOMPARE(DiagnosisTemplates::save(dir.path(), *saved.panel(panel), QStringLiteral("пример"), &path),
             DiagnosisTemplates::SaveResult::Saved);
    // The folder is empty, so the first template of any panel gets the number 001.
    QCOMPARE(QFileInfo(path).fileName(), panel + QStringLiteral("001.ftm"));
    const QList<DiagnosisTemplate> list = DiagnosisTemplates::readList(dir.path(), panel);
    QCOMPARE(names(list), QStringList{QStringLiteral("пример")});

    // A second composer with the same header, so whatever it shows beyond its initial state comes
    // from the file alone.
    Composer applied(kCeap);
    QCOMPARE(DiagnosisTemplates::applyEntry(applied, panel, list.first()), DiagnosisTemplates::EntryResult::Done);
    // Goes through all the items of the panel, not just the stored ones, so that an item changed
    // by mistake while applying is found too. The enabled state has no place in the file and has
    // to follow from the ticks.
    for (const Diagnosis::Item &i : saved.panel(panel)->items) {
        const Diagnosis::Item *back = applied.item(i.name);
        QVERIFY2(back->checked == i.checked && back->enabled == i.enabled && back->text == i.text, qPrintable(i.name));
    }
    QCOMPARE(applied.output(), saved.output());
    // and the file it writes again is the same
    QCOMPARE(DiagnosisTemplates::fileLines(*applied.panel(panel), QStringLiteral("пример")),
             DiagnosisTemplates::fileLines(*saved.panel(panel), QStringLiteral("пример")));
}

// Checks the bytes on the disk rather than the lines read back, since an encoding mistake made in
// both writing and reading would cancel out there.
void TestDiagnosisTemplates::savedFileBytes()
{
    QTemporaryDir dir;
    Composer c(kCeap);
    run(c, {"cbVD0001", "cbVD0101=строка 1\\nстрока 2"});
    QString path;
    QCOMPARE(DiagnosisTemplates::save(dir.path(), *c.panel("pnVD"), "ВБ", &path), DiagnosisTemplates::SaveResult::Saved);
    QCOMPARE(path, QDir(dir.path()).filePath("pnVD001.ftm"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Windows-1251: "ВБ" = C2 C1, "Њ" = 8C; every line ended by CR LF.
    const QByteArray bytes = f.readAll();
    // The memo line follows the tick because cbVD0101 comes after cbVD0001 in the panel.
    QVERIFY(bytes.startsWith("\xC2\xC1\r\ncbVD0001\r\n$cbVD0101-"));
    // The byte of "Њ" stands directly between the "1" of the first memo line and the "с" (F1) that
    // begins the second, so neither a line end nor a space was put in.
    QVERIFY(bytes.contains(" 1\x8C\xF1"));
    QVERIFY(bytes.endsWith(" 2\r\n"));
}

// Numbers are counted for each panel apart and gaps are filled: with 001 and 003 taken, pnVD gets
// 002, while pnTP, which has just 002, gets 001.
void TestDiagnosisTemplates::firstFreeNumber()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("pnVD001.ftm"), "a\r\n");
    writeFile(dir.filePath("pnVD003.ftm"), "b\r\n");
    writeFile(dir.filePath("pnTP002.ftm"), "c\r\n");
    QCOMPARE(DiagnosisTemplates::freeFile(dir.path(), "pnVD"), dir.filePath("pnVD002.ftm"));
    QCOMPARE(DiagnosisTemplates::freeFile(dir.path(), "pnTP"), dir.filePath("pnTP001.ftm"));
}

void TestDiagnosisTemplates::allNumbersTaken()
{
    QTemporaryDir dir;
    // Takes every three-digit number, pnPT001.ftm to pnPT999.ftm, so save has no name left for the
    // new template.
    for (int n = 1; n <= 999; ++n)
        writeFile(dir.filePath(QStringLiteral("pnPT%1.ftm").arg(n, 3, 10, QLatin1Char('0'))), "keep\r\n");
    Composer c(kCeap);
    QCOMPARE(DiagnosisTemplates::save(dir.path(), *c.panel("pnPT"), "new"),
             DiagnosisTemplates::SaveResult::NoFreeNumber);
    // Still 999 files, so no four-digit number was used, and the last one still holds its old
    // line, so it was not overwritten.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 999);
    QStringList lines;
    QVERIFY(TextFile::readLines(dir.filePath("pnPT999.ftm"), lines));
    QCOMPARE(lines, QStringList{"keep"});
}

void TestDiagnosisTemplates::textOutsideCodePageSavesNothing()
{
    QTemporaryDir dir;
    Composer c(kCeap);
    // The name alone is at fault here, as the panel is in its initial state. The second save has a
    // good name and a Greek letter in the memo, so the two places are checked apart.
    QCOMPARE(DiagnosisTemplates::save(dir.path(), *c.panel("pnVD"), QStringLiteral("шаблон ✓")),
             DiagnosisTemplates::SaveResult::NotEncodable);
    run(c, {"cbVD0101=α-блокатор"});
    QCOMPARE(DiagnosisTemplates::save(dir.path(), *c.panel("pnVD"), QStringLiteral("шаблон")),
             DiagnosisTemplates::SaveResult::NotEncodable);
    // The check has to come before the file is made, or a refused save would leave an empty or
    // half-written template to be listed.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The folder does not exist, and save must not create it: it returns WriteFailed with a reason the
// user can be shown, and there is no file at the path it gives back.
void TestDiagnosisTemplates::unwritableFolder()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("no-such-folder");
    Composer c(kCeap);
    QString path, error;
    QCOMPARE(DiagnosisTemplates::save(missing, *c.panel("pnVD"), "n", &path, &error),
             DiagnosisTemplates::SaveResult::WriteFailed);
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// The files that belong in the list are those whose name starts with the panel and ends in .ftm.
// pnVDcopy.ftm counts although it has no number; the other panel's file, the .txt, the one with a
// letter in front and the folder pnVD006.ftm do not.
void TestDiagnosisTemplates::listing()
{
    const DefaultLocale cLocale(QLocale::c()); // the list follows the system's order: here Latin before Cyrillic
    QTemporaryDir dir;
    QVERIFY(TextFile::writeLines(dir.filePath("pnVD001.ftm"), {"бета"}));
    QVERIFY(TextFile::writeLines(dir.filePath("pnVD002.ftm"), {"Альфа", "cbVD0001"}));
    QVERIFY(TextFile::writeLines(dir.filePath("pnVD003.ftm"), {"альфа"}));
    QVERIFY(TextFile::writeLines(dir.filePath("pnVDcopy.ftm"), {"Бета 2"}));
    QVERIFY(TextFile::writeLines(dir.filePath("pnTP001.ftm"), {"чужой"}));
    QVERIFY(TextFile::writeLines(dir.filePath("pnVD004.txt"), {"не шаблон"}));
    QVERIFY(TextFile::writeLines(dir.filePath("xpnVD005.ftm"), {"не шаблон"}));
    QVERIFY(QDir(dir.path()).mkdir("pnVD006.ftm"));
    // An empty file has no first line to take a name from, so it is listed as "pnVD007", its file
    // name without the ending.
    writeFile(dir.filePath("pnVD007.ftm"), "");
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    QVERIFY(TextFile::writeLines(dir.filePath("PNVD009.FTM"), {"другой регистр"})); // names are case-sensitive here
#endif
    // This file starts with a UTF-8 mark and ends its line with LF alone. It must be read as UTF-8
    // and not as Windows-1251, and the mark must not become part of the name.
    writeFile(dir.filePath("pnVD008.ftm"), "\xEF\xBB\xBF" "Вена (UTF-8)\n");

    const QList<DiagnosisTemplate> list = DiagnosisTemplates::readList(dir.path(), "pnVD");
    // The order does not put capitals first: "бета" comes before "Бета 2". Sorting by character
    // codes would give all the capitals, "Альфа", "Бета 2" and "Вена", before "альфа".
    QCOMPARE(names(list), (QStringList{"pnVD007", "Альфа", "альфа", "бета", "Бета 2", "Вена (UTF-8)"}));
    QCOMPARE(list.at(1).path, QDir(dir.path()).absoluteFilePath("pnVD002.ftm"));
    QCOMPARE(names(DiagnosisTemplates::readList(dir.path(), "pnTP")), QStringList{"чужой"});
    // A folder that does not exist gives an empty list.
    QVERIFY(DiagnosisTemplates::readList(dir.filePath("missing"), "pnVD").isEmpty());
}

// Names that look like stored lines. The first line of a file is always the name, so it must come
// back unchanged in the list and must not tick or fill anything when the file is applied.
void TestDiagnosisTemplates::namesAreNeverInterpreted_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("star") << "*cbTP0120-от 1";
    QTest::newRow("dollar") << "$cbVD0101-x";
    QTest::newRow("dash") << "ТФ - левая";
    QTest::newRow("an item name") << "cbVD0001";
}

void TestDiagnosisTemplates::namesAreNeverInterpreted()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    Composer c(kCeap);
    QCOMPARE(DiagnosisTemplates::save(dir.path(), *c.panel("pnVD"), name), DiagnosisTemplates::SaveResult::Saved);
    const QList<DiagnosisTemplate> list = DiagnosisTemplates::readList(dir.path(), "pnVD");
    QCOMPARE(names(list), QStringList{name});
    QVERIFY(DiagnosisTemplates::applyFile(c, "pnVD", list.first().path));
    QCOMPARE(c.output(), QStringLiteral("Dxt: C E A P.\r\nSin: C E A P.")); // nothing was applied
}

// "before" is the script played first and "file" the lines of the template, whose first line is
// the name. The "ticked" and "unticked" items are checked afterwards; items in neither list are
// not.
void TestDiagnosisTemplates::apply_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("unticked");
    QTest::addColumn<QString>("memo");

    // cbTP0114 and cbTP0115 exclude each other, so the tick from the file takes the earlier one
    // away. cbTP0101 is outside that group and stays.
    QTest::newRow("a template's box replaces its group's earlier choice")
        << "pnTP" << QStringList{"cbTP0101", "cbTP0115"} << QStringList{"n", "cbTP0114"}
        << QStringList{"cbTP0101", "cbTP0114"} << QStringList{"cbTP0115"} << "";
    // Applying does not clear the tab first: the ticks made before stay beside the one from the
    // file.
    QTest::newRow("added to what the tab holds")
        << "pnTP" << QStringList{"cbTP0101", "cbTP0709"} << QStringList{"n", "cbTP0104"}
        << QStringList{"cbTP0101", "cbTP0709", "cbTP0104"} << QStringList{} << "";
    QTest::newRow("memo lines onto an empty memo")
        << "pnVD" << QStringList{} << QStringList{"n", "$cbVD0101-аЊб"} << QStringList{} << QStringList{} << "а\nб";
    // The stored text goes on a new line after what the memo holds: "x" and "аЊб" give the three
    // lines x, а and б. On the empty memo of the row above no leading break is added.
    QTest::newRow("memo lines after the memo's text")
        << "pnVD" << QStringList{"cbVD0101=x"} << QStringList{"n", "$cbVD0101-аЊб"} << QStringList{}
        << QStringList{} << "x\nа\nб";
    QTest::newRow("empty memo line kept between others")
        << "pnVD" << QStringList{} << QStringList{"n", "$cbVD0101-аЊЊб"} << QStringList{} << QStringList{}
        << "а\n\nб";
    // The line is split at the first dash after the item name, so the value may hold dashes of its
    // own.
    QTest::newRow("value holding dashes")
        << "pnVD" << QStringList{} << QStringList{"n", "$cbVD0101-а-б-в"} << QStringList{} << QStringList{}
        << "а-б-в";
    // The skipped lines are, among others, an item of another panel, a memo named without its
    // mark, boxes written as a field or a memo, a field without a dash and unknown names. The good
    // lines stand after them, so stopping at the first bad line would fail this row.
    QTest::newRow("junk, foreign and mistyped lines are skipped, the rest applies")
        << "pnVD" << QStringList{}
        << QStringList{"n", "", "cbTP0101", "cbVD0101", "*cbVD0001-x", "$cbVD0002-y", "*cbVD0101", "$nothing-z",
                       "cbVD9999", "   ", "\x01\x02", "cbVD0001", "*", "$", "-", "$cbVD0101-ok"}
        << QStringList{"cbVD0001"} << QStringList{"cbVD0002"} << "ok";
    // Applying cbPT0102 does not tick its parent cbPT0100. cbPT0119 is ticked from the start and
    // must stay so.
    QTest::newRow("an item ticked under an unticked parent stays ticked and disabled")
        << "pnPT" << QStringList{} << QStringList{"n", "cbPT0102"} << QStringList{"cbPT0102", "cbPT0119"}
        << QStringList{"cbPT0100"} << "";
}

void TestDiagnosisTemplates::apply()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, before);
    QFETCH(QStringList, file);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, unticked);
    QFETCH(QString, memo);
    QTemporaryDir dir;
    const QString path = dir.filePath(panel + "001.ftm");
    QVERIFY(TextFile::writeLines(path, file));
    Composer c(kCeap);
    run(c, before);
    QVERIFY(DiagnosisTemplates::applyFile(c, panel, path));
    for (const QString &n : ticked)
        QVERIFY2(c.item(n)->checked, qPrintable(n));
    for (const QString &n : unticked)
        QVERIFY2(!c.item(n)->checked, qPrintable(n));
    // cbVD0101 is the memo of this panel; rows for other panels leave the column empty and have
    // nothing to compare.
    if (panel == "pnVD")
        QCOMPARE(c.item("cbVD0101")->text, memo);
}

void TestDiagnosisTemplates::applyRunsEachChangeThroughTheRules()
{
    // Saved from one composer, applied to a fresh one: the same text.
    QTemporaryDir dir;
    const QStringList script = {"cbTP0101", "cbTP0104", "cbTP0107", "cbTP0111", "cbTP0300", "cbTP0302=на 4 см",
                                "cbTP0118", "cbTP0120=от 12.05.2021", "cbTP0709"};
    Composer a(kCeap);
    run(a, script);
    QString path;
    QCOMPARE(DiagnosisTemplates::save(dir.path(), *a.panel("pnTP"), "t", &path), DiagnosisTemplates::SaveResult::Saved);
    Composer b(kCeap);
    QVERIFY(DiagnosisTemplates::applyFile(b, "pnTP", path));
    QCOMPARE(b.output(), a.output());
    // These two are not stored in the file. The mark of the tab and the enabled state of cbTP0302
    // appear in the fresh composer because every applied tick takes effect as a click would.
    QVERIFY(b.isMarked("thrombophlebitisTab"));
    QVERIFY(b.item("cbTP0302")->enabled);
}

// A template of many lines (here a free text of 2,000 lines and ticks) is added in one change of
// the text edit, and the output text is rebuilt once.
void TestDiagnosisTemplates::applyRebuildsTheTextOnce()
{
    QTemporaryDir dir;
    QStringList memo;
    for (int i = 0; i < 2000; ++i)
        memo << QStringLiteral("строка %1 жалоб и анамнеза").arg(i);
    const QString path = dir.filePath("pnVD001.ftm");
    // The 2,000 lines are joined by "Њ" (U+040A) into a single line of the file, with a tick
    // before it and one after it.
    QVERIFY(TextFile::writeLines(path, {"длинный", "cbVD0001", "$cbVD0101-" + memo.join(QChar(0x040A)), "cbVD0201"}));
    Composer c(kCeap);
    run(c, {"cbVD0101=x"});
    // The spies are made after the first text is typed, so they count the signals of applyFile
    // alone.
    QSignalSpy outputs(&c, &Composer::outputChanged);
    QSignalSpy items(&c, &Composer::itemChanged);
    QVERIFY(DiagnosisTemplates::applyFile(c, "pnVD", path));
    QCOMPARE(outputs.size(), 1);
    // Counts the signals whose one argument is the memo's name: a memo filled line by line would
    // give 2,000 of them.
    QCOMPARE(items.count({QStringLiteral("cbVD0101")}), 1);
    QCOMPARE(c.item("cbVD0101")->text, "x\n" + memo.join(u'\n'));
    QVERIFY(c.item("cbVD0001")->checked && c.item("cbVD0201")->checked);
    QVERIFY(c.isMarked("varicoseVeinsTab"));
    QVERIFY(c.output().contains(memo.last()));
    // The one signal must carry the finished text. If it were sent before the last item was
    // applied, its text would differ from output().
    QCOMPARE(outputs.first().first().toString(), c.output());
}

// The file was never made, so opening it fails. applyFile has to read the file before it touches
// the composer, so that the tick set earlier and the output stay as they were.
void TestDiagnosisTemplates::unreadableFileChangesNothing()
{
    QTemporaryDir dir;
    Composer c(kCeap);
    run(c, {"cbVD0001"});
    const QString before = c.output();
    QString error;
    QVERIFY(!DiagnosisTemplates::applyFile(c, "pnVD", dir.filePath("pnVD001.ftm"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(c.output(), before);
}

// A template file that cannot be read is listed under its file name, with the reason, and can be
// deleted; applying it fails with the reason.
void TestDiagnosisTemplates::unreadableFileIsListed()
{
    const DefaultLocale cLocale(QLocale::c()); // the file name first, as Latin sorts before Cyrillic there
    QTemporaryDir dir;
    QVERIFY(TextFile::writeLines(dir.filePath("pnVD001.ftm"), {"читается", "cbVD0001"}));
    QVERIFY(TextFile::writeLines(dir.filePath("pnVD002.ftm"), {"не читается", "cbVD0001"}));
    Composer c(kCeap);
    // The rights are taken away after the file is written and before the list is read, and stay
    // away until release, so listing, applying and deleting all meet an unreadable file.
    NoReadRights noRights(dir.path(), dir.filePath("pnVD002.ftm"));
    const QList<DiagnosisTemplate> list = DiagnosisTemplates::readList(dir.path(), "pnVD");
    // The name inside the file, "не читается", cannot be known, so the entry shows "pnVD002"
    // instead, while the readable template beside it is listed as usual.
    QCOMPARE(names(list), (QStringList{"pnVD002", "читается"}));
    QVERIFY(!list.at(0).error.isEmpty());
    QVERIFY(list.at(1).error.isEmpty());
    QString error;
    QCOMPARE(DiagnosisTemplates::applyEntry(c, "pnVD", list.at(0), &error), DiagnosisTemplates::EntryResult::Failed);
    QVERIFY(!error.isEmpty());
    QVERIFY(!c.item("cbVD0001")->checked);
    // Deleting compares an entry with its file, as the twoCopies rows show, but an entry that
    // could not be read has no contents to compare and must still be deletable.
    QCOMPARE(DiagnosisTemplates::remove(list.at(0)), DiagnosisTemplates::EntryResult::Done);
    noRights.release(); // Windows lists a file deleted while another program holds it until it lets go
    QCOMPARE(names(DiagnosisTemplates::readList(dir.path(), "pnVD")), QStringList{"читается"});
}

void TestDiagnosisTemplates::unsavableTextNamesTheCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("mentions"); // empty: the template can be saved
    // The dash, the number sign and the quotation marks lie outside ASCII but are in Windows-1251,
    // so nothing is reported.
    QTest::newRow("all in the code page") << "Варикоз — № 1" << QStringList{"cbVD0101=«текст»"} << QStringList{};
    QTest::newRow("in the name") << "шаблон ✓" << QStringList{} << QStringList{"имени", "«✓»"};
    // Each character that cannot be saved is named once in quotes, in a list joined by commas. The
    // message also says whether it stands in the name or in the text, and the last row needs both
    // parts.
    QTest::newRow("in the free text") << "шаблон" << QStringList{"cbVD0101=α-блокатор, β"}
                                      << QStringList{"тексте", "«α», «β»"};
    QTest::newRow("in both") << "≥" << QStringList{"cbVD0101=≤"} << QStringList{"имени", "«≥»", "тексте", "«≤»"};
}

void TestDiagnosisTemplates::unsavableTextNamesTheCharacters()
{
    QFETCH(QString, name);
    QFETCH(QStringList, script);
    QFETCH(QStringList, mentions);
    Composer c(kCeap);
    run(c, script);
    const QString text = DiagnosisTemplates::unsavableText(*c.panel("pnVD"), name);
    // The message is empty exactly when the template can be saved. The save at the end checks the
    // same against the real result, so the warning and save cannot come to disagree.
    QCOMPARE(text.isEmpty(), mentions.isEmpty());
    for (const QString &m : mentions)
        QVERIFY2(text.contains(m), qPrintable(text));
    QTemporaryDir dir;
    QCOMPARE(DiagnosisTemplates::save(dir.path(), *c.panel("pnVD"), name),
             mentions.isEmpty() ? DiagnosisTemplates::SaveResult::Saved : DiagnosisTemplates::SaveResult::NotEncodable);
}

void TestDiagnosisTemplates::twoCopiesKeepEveryTemplate_data()
{
    // Steps of two copies A and B of the program on one folder, each with the list it last read:
    // "A~" A reads its list; "A+X" A saves a template named X; "A-X" A deletes X from its list;
    // "A*X" A applies X from its list. " changed": the file holds another template now; " gone":
    // there is no file any more.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("left"); // the templates in the folder at the end
    // Both copies read an empty folder, yet the second save must not reuse 001: the free number is
    // looked for in the folder at the time of saving, not in the list.
    QTest::newRow("saved in each copy") << QStringList{"A~", "B~", "B+B1", "A+A1"} << QStringList{"A1", "B1"};
    QTest::newRow("deleting keeps what the other copy saved")
        << QStringList{"A+X", "A~", "B+Y", "A-X"} << QStringList{"Y"};
    QTest::newRow("deleted in both copies") << QStringList{"A+X", "A~", "B~", "B-X", "A-X gone"} << QStringList{};
    QTest::newRow("applied after the other copy deleted it")
        << QStringList{"A+X", "A~", "B~", "B-X", "A*X gone"} << QStringList{};
    // X was pnVD001.ftm, and after B deletes it Y takes the same number. A's old entry still
    // points to that path, so remove has to see that the file holds another template and answer
    // Changed instead of deleting Y.
    QTest::newRow("a number taken again is not deleted through an old list")
        << QStringList{"A+X", "A~", "B~", "B-X", "B+Y", "A-X changed"} << QStringList{"Y"};
    QTest::newRow("a number taken again is not applied through an old list")
        << QStringList{"A+X", "A~", "B~", "B-X", "B+Y", "A*X changed", "A~", "A*Y"} << QStringList{"Y"};
}

// Two copies of the program never lose, bring back or mistake a template of the other.
void TestDiagnosisTemplates::twoCopiesKeepEveryTemplate()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, left);
    QTemporaryDir dir;
    Composer source(kCeap);
    // The last list each copy read, by its letter. Saving and deleting do not refresh it, so an
    // entry can be out of date, which is what the rows are about.
    QHash<QChar, QList<DiagnosisTemplate>> lists;
    for (const QString &step : steps) {
        const QChar copy = step.at(0);
        const QChar action = step.at(1);
        // "A-X changed" gives the copy A, the action "-" and the name X: the name ends at the
        // first space, so template names in the steps cannot hold one.
        const QString name = step.mid(2).section(u' ', 0, 0);
        const bool changed = step.endsWith(QStringLiteral(" changed"));
        const bool gone = step.endsWith(QStringLiteral(" gone"));
        const DiagnosisTemplates::EntryResult expected = changed ? DiagnosisTemplates::EntryResult::Changed
                                                         : gone  ? DiagnosisTemplates::EntryResult::Gone
                                                                 : DiagnosisTemplates::EntryResult::Done;
        // Finds the template in the list of the acting copy, not in the folder. A step naming one
        // that the list does not hold is a mistake in the row and ends the program.
        const auto entry = [&]() -> DiagnosisTemplate {
            for (const DiagnosisTemplate &t : lists.value(copy))
                if (t.name == name)
                    return t;
            qFatal("no entry %s", qPrintable(step));
        };
        if (action == u'~') {
            lists[copy] = DiagnosisTemplates::readList(dir.path(), "pnVD");
        } else if (action == u'+') {
            // every template ticks a box, so that applying shows whether anything was applied
            source.clearPanel("pnVD");
            // A second click would take the tick away again, so the panel is cleared before each
            // save.
            source.click("cbVD0001");
            QCOMPARE(DiagnosisTemplates::save(dir.path(), *source.panel("pnVD"), name), DiagnosisTemplates::SaveResult::Saved);
        } else if (action == u'-') {
            QCOMPARE(DiagnosisTemplates::remove(entry()), expected);
        } else if (action == u'*') {
            Composer target(kCeap);
            QCOMPARE(DiagnosisTemplates::applyEntry(target, "pnVD", entry()), expected);
            // A refused apply must leave the box of the fresh composer unticked, not just return
            // the right result.
            QCOMPARE(target.item("cbVD0001")->checked, !changed && !gone);
        }
    }
    QCOMPARE(names(DiagnosisTemplates::readList(dir.path(), "pnVD")), left);
}

// Two processes saving at the same moment: every template of both is kept, each in a file of its own.
void TestDiagnosisTemplates::twoProcessesSavingAtOnce()
{
    QTemporaryDir dir;
    constexpr int kEach = 20;
    // The other process saves its 20 templates under the names "other 0" to "other 19" while the
    // loop below saves "this 0" to "this 19" into the same folder for the same panel.
    SecondCopy other(dir.path(), {"diagnosis-save-many", "pnTP", "other ", QString::number(kEach)});
    Composer c(kCeap);
    bool ok = true;
    for (int i = 0; i < kEach; ++i)
        ok = DiagnosisTemplates::save(dir.path(), *c.panel("pnTP"), QStringLiteral("this %1").arg(i), nullptr, nullptr,
                                      [] { return true; })
                 == DiagnosisTemplates::SaveResult::Saved
             && ok;
    QVERIFY(other.finish());
    QCOMPARE(other.result(), QStringLiteral("ok"));
    QVERIFY(ok);
    QStringList got = names(DiagnosisTemplates::readList(dir.path(), "pnTP"));
    // Both lists are sorted the same way, since the order of readList depends on the system and
    // "this 10" may come before or after "this 2".
    got.sort();
    QStringList expected;
    for (int i = 0; i < kEach; ++i)
        expected << QStringLiteral("other %1").arg(i) << QStringLiteral("this %1").arg(i);
    expected.sort();
    QCOMPARE(got, expected);
    QCOMPARE(QDir(dir.path()).entryList({"pnTP*"}, QDir::Files).size(), 2 * kEach); // no temporary file left
}

void TestDiagnosisTemplates::anotherCopysChangeIsWaitedFor_data()
{
    QTest::addColumn<bool>("deleting"); // else saving
    QTest::addColumn<bool>("stop");     // the user stops waiting, else the other copy ends first
    QTest::newRow("saving, waited for") << false << false;
    QTest::newRow("saving, stopped") << false << true;
    QTest::newRow("deleting, waited for") << true << false;
    QTest::newRow("deleting, stopped") << true << true;
}

// While another copy saves or deletes a template for a long time, a save or a delete waits for it
// (never going ahead without it) until it ends or the user stops waiting: then nothing is done.
void TestDiagnosisTemplates::anotherCopysChangeIsWaitedFor()
{
    QFETCH(bool, deleting);
    QFETCH(bool, stop);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("pnVD001.ftm");
    QVERIFY(TextFile::writeLines(path, {"старый", "cbVD0001"}));
    const QList<DiagnosisTemplate> list = DiagnosisTemplates::readList(dir.path(), "pnVD");
    SecondCopy other(dir.path(), {"hold-lock", "DiagnosisTemplates"});
    // Waits until the other process reports that it holds the lock; otherwise the save or delete
    // below could get ahead of it and pass without waiting.
    QVERIFY(!other.waitFor("locked").isEmpty());
    int asked = 0;
    // Called again and again while the lock is held; answering false gives up. When stopping, it
    // answers true twice and false the third time. Otherwise the third call tells the other
    // process to let go, and waiting goes on until the lock is free.
    const auto keepWaiting = [&] {
        ++asked;
        if (stop)
            return asked < 3;
        if (asked == 3)
            other.go();
        return true;
    };
    Composer c(kCeap);
    bool done = false;
    bool busy = false;
    if (deleting) {
        const DiagnosisTemplates::EntryResult r = DiagnosisTemplates::remove(list.first(), nullptr, keepWaiting);
        done = r == DiagnosisTemplates::EntryResult::Done;
        busy = r == DiagnosisTemplates::EntryResult::Busy;
    } else {
        const DiagnosisTemplates::SaveResult r =
            DiagnosisTemplates::save(dir.path(), *c.panel("pnVD"), "новый", nullptr, nullptr, keepWaiting);
        done = r == DiagnosisTemplates::SaveResult::Saved;
        busy = r == DiagnosisTemplates::SaveResult::Busy;
    }
    // Fewer than three calls would mean that the change went ahead, or gave up, while the other
    // process still held the lock.
    QVERIFY(asked >= 3);
    QCOMPARE(done, !stop);
    QCOMPARE(busy, stop);
    // In the stopped case the other process was not told to go on yet and still holds the lock, so
    // it is released here, before waiting for it to end.
    if (stop)
        other.go();
    QVERIFY(other.finish());
    // Stopping leaves the old template alone in the folder. Otherwise deleting empties the folder,
    // and saving adds "новый", which sorts before "старый".
    QStringList expected{"старый"};
    if (!stop)
        expected = deleting ? QStringList{} : QStringList{"новый", "старый"};
    QCOMPARE(names(DiagnosisTemplates::readList(dir.path(), "pnVD")), expected);
}

// A saved template gets the rights the umask gives, so that another account sharing the folder can
// read it.
void TestDiagnosisTemplates::savedFileGetsTheUsualRights()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows has no umask: a new file takes the access rights of its folder");
#else
    QTemporaryDir dir;
    Composer c(kCeap);
    // Two masks, as one could pass by chance: 022 must give 0644 and 077 must give 0600. A file
    // always made with 0600 would fail the first, one always made with 0644 the second.
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        const mode_t old = ::umask(mask);
        QString path;
        const DiagnosisTemplates::SaveResult r = DiagnosisTemplates::save(dir.path(), *c.panel("pnVD"), "t", &path);
        ::umask(old);
        QCOMPARE(r, DiagnosisTemplates::SaveResult::Saved);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0666 & ~mask);
    }
#endif
}

// The temporary files of saves that were interrupted go at the next start, while no other copy
// saves: those the program names, and no file of the user's, however it is named.
void TestDiagnosisTemplates::leftoversOfInterruptedSavesGo()
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    // The names save gives its temporary files: a dot, the file name of the template, ".~ormeta-"
    // and six letters or digits.
    const QStringList leftovers{".pnPT001.ftm.~ormeta-qWeRtY", ".pnVD001.ftm.~ormeta-abcdef",
                                ".pnVD012.ftm.~ormeta-ZZZ123"};
    // Each of these misses a part of that pattern. Two have the dot and the mark, but pnXX is not
    // among the panels asked for and CEAPTmplts is not a template of a tab.
    const QStringList kept{"pnVD001.ftm", "pnVD001.ftm.bak", "pnVD001.ftm.MyCopy", "pnVD001.ftm.AbCdEf",
                           ".pnXX001.ftm.~ormeta-AbCdEf", ".CEAPTmplts.ftm.~ormeta-AbCdEf", "pnVD001.ftm.copied"};
    for (const QString &name : leftovers + kept)
        writeFile(d.filePath(name), "x");
    const QStringList panels{"pnVD", "pnTP", "pnPT"};
    {
        // While another process holds the lock, such a file may belong to a save still running, so
        // nothing may be removed. The second call then has to find all three, which shows that the
        // first left them there.
        SecondCopy saving(dir.path(), {"hold-lock", "DiagnosisTemplates"});
        QVERIFY(!saving.waitFor("locked").isEmpty());
        QVERIFY(DiagnosisTemplates::removeInterruptedSaves(dir.path(), panels).isEmpty());
        saving.go();
        QVERIFY(saving.finish());
    }
    QStringList removed = DiagnosisTemplates::removeInterruptedSaves(dir.path(), panels);
    removed.sort();
    QStringList expected = leftovers;
    expected.sort();
    QCOMPARE(removed, expected);
    for (const QString &name : kept)
        QVERIFY2(d.exists(name), qPrintable(name));
    // The files hold just "x", which becomes the template's name. It is listed once, so the kept
    // copies with other endings do not show up as templates.
    QCOMPARE(names(DiagnosisTemplates::readList(dir.path(), "pnVD")), QStringList{"x"});
}

// A template file made read-only is not deleted, whoever runs the program, as the CEAP templates
// file is not changed: the deletion fails with a message.
void TestDiagnosisTemplates::readOnlyFileIsNotDeleted()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pnVD001.ftm");
    QVERIFY(TextFile::writeLines(path, {"защищённый", "cbVD0001"}));
    // On Unix, deleting a file depends on the rights of its folder and not on its own, so the
    // system would let it go. remove has to look at the write right of the file itself.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QList<DiagnosisTemplate> list = DiagnosisTemplates::readList(dir.path(), "pnVD");
    QCOMPARE(list.size(), 1);
    QString error;
    QCOMPARE(DiagnosisTemplates::remove(list.first(), &error), DiagnosisTemplates::EntryResult::Failed);
    QVERIFY2(error.contains(QStringLiteral("защищён от записи")), qPrintable(error));
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // The same entry works once the file is writable: the refusal changed neither the file nor the
    // entry.
    QCOMPARE(DiagnosisTemplates::remove(list.first(), &error), DiagnosisTemplates::EntryResult::Done);
    QVERIFY(!QFile::exists(path));
}

// A template file is a few hundred bytes: one over a megabyte is listed under its file name with a
// message, never read whole (ten of 60 MB would hold the start up for seconds), and not applied.
void TestDiagnosisTemplates::bigFileIsListedButNotRead()
{
    QTemporaryDir dir;
    QVERIFY(TextFile::writeLines(dir.filePath("pnVD001.ftm"), {"обычный", "cbVD0001"}));
    {
        QFile f(dir.filePath("pnVD002.ftm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file starts like a proper template, so reading even its first line would list it as
        // "огромный". The name "pnVD002" below shows that the size was checked first.
        f.write(TextFile::encode({"огромный", "cbVD0001"}));
        QVERIFY(f.resize(60 * 1024 * 1024)); // sparse
    }
    const QList<DiagnosisTemplate> list = DiagnosisTemplates::readList(dir.path(), "pnVD");
    QCOMPARE(list.size(), 2);
    // No locale is set here, so whether the Latin or the Cyrillic name comes first depends on the
    // system; the big one is picked by its name.
    const DiagnosisTemplate &big = list.at(0).name == QStringLiteral("обычный") ? list.at(1) : list.at(0);
    QCOMPARE(big.name, QStringLiteral("pnVD002"));
    QVERIFY2(big.error.contains(QStringLiteral("не больше 1 МБ")), qPrintable(big.error));
    Composer c(kCeap);
    QString error;
    QCOMPARE(DiagnosisTemplates::applyEntry(c, "pnVD", big, &error), DiagnosisTemplates::EntryResult::Failed);
    QVERIFY(error.contains(QStringLiteral("1 МБ")));
    QVERIFY(!c.item("cbVD0001")->checked);
    // applyFile is given the path without a list entry, so it has to check the size itself.
    QVERIFY(!DiagnosisTemplates::applyFile(c, "pnVD", big.path, &error));
    QCOMPARE(DiagnosisTemplates::remove(big), DiagnosisTemplates::EntryResult::Done); // the user can delete it
}

// The composer and the templates need no windows, so the tests run with a QCoreApplication and
// without a display.
QTEST_GUILESS_MAIN(TestDiagnosisTemplates)
#include "tst_diagnosistemplates.moc"
