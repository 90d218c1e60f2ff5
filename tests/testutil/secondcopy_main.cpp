// Another running copy of the program, for tests of two copies on one folder: does one change of
// the templates through the real template classes and reports on its output, one line at a time.
//
//   ormeta-second-copy FOLDER COMMAND [ARGUMENTS] [--pause-before-replace] [--stop-waiting]
//                      [--program-folder PROGRAM]
//
//   ceap-start                         starts as the program does: removes the leftovers of
//                                      interrupted saves, then reads the CEAP templates file
//   diagnosis-start                    removes the leftovers of the composer's interrupted saves
//   ceap-load                          reads the CEAP templates file
//   ceap-create NAME                   creates a CEAP template
//   ceap-create-many PREFIX COUNT      creates COUNT templates PREFIX0, PREFIX1, …
//   ceap-delete NAME                   deletes the first CEAP template of that name
//   diagnosis-save PANEL NAME          saves the panel's initial state as a template
//   diagnosis-save-many PANEL PREFIX COUNT
//   diagnosis-delete PANEL NAME        deletes the template of that name
//   hold-lock NAME                     takes the lock NAME as a change does and holds it
//   soak SECONDS PREFIX SEED           for SECONDS, creates CEAP templates PREFIX1, PREFIX2, … and
//                                      deletes templates of any copy, at random, as fast as it can
//
// With --program-folder the templates are those of a program whose own folder PROGRAM cannot be
// written, FOLDER being the user's data folder (DataFolder::TemplatesFolder).
//
// Lines written: "waiting" the first time the change waits for another copy (it goes on waiting,
// or with --stop-waiting stops); "replacing" when, with --pause-before-replace, the first save has
// its new content on disk and waits, before the file is checked and replaced, for a line on the
// input (a slow disk); "locked" when hold-lock holds the lock, which it keeps until a line comes;
// then "result WORD [reason]" and, for the CEAP templates, "list NAME|NAME…" as the list shows them.
// soak writes "created NAME", "deleted NAME", "gone NAME" (deleted by another copy meanwhile),
// "full NAME" (the list took no more) and "failed REASON NAME" for each change, then "result ok".

#include "common/changelock.h"
#include "common/datafolder.h"
#include "diagnosis/composer.h"
#include "diagnosis/diagnosistemplates.h"
#include "templates/ceaptemplates.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream out(stdout);

void say(const QString &line)
{
    out << line << Qt::endl;
}

void waitForInput()
{
    char buffer[256];
    std::fgets(buffer, sizeof buffer, stdin);
}

QString word(const TemplatesFileResult &r)
{
    if (r.full)
        return QStringLiteral("full");
    if (r.gone)
        return QStringLiteral("gone");
    if (r.cancelled)
        return QStringLiteral("cancelled");
    return r.ok ? QStringLiteral("ok") : QStringLiteral("failed ") + r.reason;
}

void sayList(const CeapTemplates &t)
{
    QStringList names;
    for (const CeapTemplate &row : t.own())
        if (!row.name.isEmpty())
            names << row.name;
    say(QStringLiteral("list ") + names.join(u'|'));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool pause = args.removeAll(QStringLiteral("--pause-before-replace")) > 0;
    const bool stopWaiting = args.removeAll(QStringLiteral("--stop-waiting")) > 0;
    QString programFolder;
    if (const qsizetype at = args.indexOf(QStringLiteral("--program-folder")); at >= 0 && at + 1 < args.size()) {
        programFolder = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() < 2)
        return 2;
    const QString folder = args.at(0);
    const QString command = args.at(1);
    const QStringList panelNames{QStringLiteral("pnVD"), QStringLiteral("pnTP"), QStringLiteral("pnPT")};
    const auto templatesFolder = std::make_shared<DataFolder::TemplatesFolder>(
        folder, programFolder, QStringList{CeapTemplates::fileName()} + DiagnosisTemplates::fileFilters(panelNames),
        CeapTemplates::fileName());

    bool saidWaiting = false;
    const ChangeLock::KeepWaiting keepWaiting = [&saidWaiting, stopWaiting] {
        if (!saidWaiting)
            say(QStringLiteral("waiting"));
        saidWaiting = true;
        return !stopWaiting;
    };

    if (command == QLatin1String("diagnosis-start")) {
        const QStringList removed = DiagnosisTemplates::removeInterruptedSaves(folder, panelNames);
        say(QStringLiteral("result ok ") + removed.join(u'|'));
        return 0;
    }

    if (command == QLatin1String("soak")) {
        CeapTemplates t(templatesFolder);
        t.load();
        const QDeadlineTimer end(qint64(args.value(2).toInt()) * 1000);
        const QString prefix = args.value(3);
        QRandomGenerator random(args.value(4).toUInt());
        for (int n = 1; !end.hasExpired();) {
            TemplatesFileResult r;
            QString name;
            t.refresh();
            const int count = t.ownTemplateCount();
            // more creations than deletions while the list is short, fewer once it is long: it
            // stays some dozens long, far from full
            if (count == 0 || random.bounded(100) < (count < 40 ? 65 : 35)) {
                name = prefix + QString::number(n++);
                r = t.create({QString(), name, QStringLiteral("C2"), QStringLiteral("Panel8@cbC2 ")}, keepWaiting);
                say((r.full ? QStringLiteral("full ") : r.ok ? QStringLiteral("created ") : QStringLiteral("failed ") + r.reason + u' ')
                    + name);
            } else {
                int pick = random.bounded(count);
                for (int row = 0; row < t.own().size(); ++row) {
                    if (!t.own().at(row).name.isEmpty() && pick-- == 0) {
                        t.chooseOwn(row);
                        name = t.own().at(row).name;
                        break;
                    }
                }
                r = t.deleteChosen(keepWaiting);
                say((!r.ok ? QStringLiteral("failed ") + r.reason + u' ' : r.gone ? QStringLiteral("gone ") : QStringLiteral("deleted ")) + name);
            }
        }
        say(QStringLiteral("result ok"));
        return 0;
    }

    if (command.startsWith(QLatin1String("ceap-"))) {
        CeapTemplates t(templatesFolder);
        if (pause) {
            auto paused = std::make_shared<bool>(false);
            t.setBeforeReplace([paused] {
                if (*paused)
                    return;
                *paused = true;
                say(QStringLiteral("replacing"));
                waitForInput();
            });
        }
        const QStringList removed = command == QLatin1String("ceap-start") ? t.removeInterruptedSaves() : QStringList();
        const TemplatesFileResult loaded = t.load();
        if (command == QLatin1String("ceap-load")) {
            say(QStringLiteral("result ") + word(loaded));
        } else if (command == QLatin1String("ceap-start")) {
            say(QStringLiteral("result ") + word(loaded) + u' ' + removed.join(u'|'));
        } else if (command == QLatin1String("ceap-create")) {
            say(QStringLiteral("result ") + word(t.create({QString(), args.value(2), QStringLiteral("C2"),
                                                            QStringLiteral("Panel8@cbC2 ")},
                                                           keepWaiting)));
        } else if (command == QLatin1String("ceap-create-many")) {
            bool ok = true;
            for (int i = 0; i < args.value(3).toInt(); ++i)
                ok = t.create({QString(), args.value(2) + QString::number(i), QStringLiteral("C2"),
                               QStringLiteral("Panel8@cbC2 ")},
                              keepWaiting)
                         .ok
                     && ok;
            say(ok ? QStringLiteral("result ok") : QStringLiteral("result failed"));
        } else if (command == QLatin1String("ceap-delete")) {
            for (int r = 0; r < t.own().size(); ++r) {
                if (t.own().at(r).name == args.value(2)) {
                    t.chooseOwn(r);
                    break;
                }
            }
            say(QStringLiteral("result ") + word(t.deleteChosen(keepWaiting)));
        } else {
            return 2;
        }
        sayList(t);
        return 0;
    }

    if (command.startsWith(QLatin1String("diagnosis-"))) {
        Diagnosis::Composer composer(QStringLiteral("Dxt: C E A P L-\r\nSin: C E A P L-"));
        const Diagnosis::Panel *panel = composer.panel(args.value(2));
        if (!panel)
            return 2;
        QString error;
        const auto saveOne = [&](const QString &name) {
            if (!templatesFolder->prepareChange(keepWaiting).ok)
                return DiagnosisTemplates::SaveResult::WriteFailed;
            return DiagnosisTemplates::save(templatesFolder->path(), *panel, name, nullptr, &error, keepWaiting);
        };
        if (command == QLatin1String("diagnosis-save")) {
            const auto r = saveOne(args.value(3));
            say(r == DiagnosisTemplates::SaveResult::Saved  ? QStringLiteral("result ok")
                : r == DiagnosisTemplates::SaveResult::Busy ? QStringLiteral("result cancelled")
                                                            : QStringLiteral("result failed ") + error);
        } else if (command == QLatin1String("diagnosis-save-many")) {
            bool ok = true;
            for (int i = 0; i < args.value(4).toInt(); ++i)
                ok = saveOne(args.value(3) + QString::number(i)) == DiagnosisTemplates::SaveResult::Saved && ok;
            say(ok ? QStringLiteral("result ok") : QStringLiteral("result failed"));
        } else if (command == QLatin1String("diagnosis-delete")) {
            QString result = QStringLiteral("result failed not listed");
            if (!templatesFolder->prepareChange(keepWaiting).ok) {
                say(QStringLiteral("result failed not moved"));
                return 0;
            }
            for (const DiagnosisTemplate &entry : DiagnosisTemplates::readList(templatesFolder->path(), panel->name)) {
                if (entry.name != args.value(3))
                    continue;
                switch (DiagnosisTemplates::remove(entry, nullptr, keepWaiting)) {
                case DiagnosisTemplates::EntryResult::Done:
                    result = QStringLiteral("result ok");
                    break;
                case DiagnosisTemplates::EntryResult::Changed:
                case DiagnosisTemplates::EntryResult::Gone:
                    result = QStringLiteral("result changed");
                    break;
                case DiagnosisTemplates::EntryResult::Busy:
                    result = QStringLiteral("result cancelled");
                    break;
                case DiagnosisTemplates::EntryResult::Failed:
                    result = QStringLiteral("result failed");
                    break;
                }
                break;
            }
            say(result);
        } else {
            return 2;
        }
        return 0;
    }

    if (command == QLatin1String("hold-lock")) {
        const ChangeLock lock(folder, args.value(2), keepWaiting);
        say(lock.isLocked() ? QStringLiteral("locked") : QStringLiteral("result failed not locked"));
        waitForInput();
        return 0;
    }
    return 2;
}
