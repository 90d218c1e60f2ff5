#pragma once
// The program's windows by the names the window tests' tables use, and opened as the program
// opens them.

#include "app/startup.h"
#include "ceap/mainwindow.h"
#include "diagnosis/diagnosiswindow.h"
#include "info/aboutwindow.h"
#include "info/helpwindow.h"
#include "info/partnerstrip.h"
#include "info/partnerswindow.h"
#include "info/statisticswindow.h"
#include "severity/severitywindow.h"
#include "templates/newtemplatedialog.h"
#include "templates/templatespanel.h"
#include "update/newversionwindow.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

// The window of `name` (built if it was not), not shown; null for an unknown name.
inline QWidget *programWindow(const AppWindows &windows, const QString &name)
{
    const QHash<QString, QWidget *> byName{
        {QStringLiteral("main"), windows.mainWindow},
        {QStringLiteral("severity"), windows.severityWindow},
        {QStringLiteral("partners"), windows.partnersWindow},
        {QStringLiteral("about"), windows.aboutWindow},
        {QStringLiteral("help"), windows.helpWindow},
        {QStringLiteral("composer"), windows.diagnosisWindow},
        {QStringLiteral("new version"), windows.newVersionWindow},
        {QStringLiteral("partner strip"), windows.partnerStrip},
        {QStringLiteral("templates"), windows.templatesPanel},
        {QStringLiteral("statistics"), windows.statisticsWindow},
        {QStringLiteral("create template"), windows.newTemplateDialog},
    };
    return byName.value(name);
}

// Opens the window of `name` as the program does: the templates panel through its toggle, the
// windows that do not block the others through the main window's commands, the modal ones shown
// without blocking (they place themselves the same). The partner strip is brought out by
// `slideOutStrip`, which says whether it is out. Null where the window could not be opened.
inline QWidget *openAsTheProgramDoes(const AppWindows &windows, const QString &name,
                                     const std::function<bool()> &slideOutStrip)
{
    MainWindow *main = windows.mainWindow;
    if (name == QLatin1String("main"))
        return main;
    if (name == QLatin1String("templates")) {
        if (!main->templatesPanelShown())
            main->toggleTemplatesPanel();
        return windows.templatesPanel;
    }
    if (name == QLatin1String("partner strip"))
        return slideOutStrip() ? windows.partnerStrip.get() : nullptr;
    if (name == QLatin1String("severity")) {
        emit main->severityRequested();
        return windows.severityWindow;
    }
    if (name == QLatin1String("composer")) {
        emit main->diagnosisRequested();
        return windows.diagnosisWindow;
    }
    if (name == QLatin1String("statistics")) {
        emit main->statisticsRequested();
        return windows.statisticsWindow;
    }
    QWidget *w = programWindow(windows, name);
    if (w)
        w->show();
    return w;
}
