#include "desktopsetup.h"

#include "common/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

namespace {

// Gives every widget that is about to show its tool tip the program's duration, unless it has one.
class ToolTipDurationFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->toolTipDuration() < 0)
                w->setToolTipDuration(DesktopSetup::ToolTipDurationMs);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int ToolTipTimingStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                  QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

namespace DesktopSetup {

bool loadToolkitTranslation()
{
    auto *app = QCoreApplication::instance();
    if (!app || app->findChild<QTranslator *>(QStringLiteral("toolkitTranslation"), Qt::FindDirectChildrenOnly))
        return app != nullptr;
    auto *translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("toolkitTranslation"));
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void installToolTipTiming()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (!dynamic_cast<ToolTipTimingStyle *>(QApplication::style()))
        QApplication::setStyle(new ToolTipTimingStyle(QApplication::style()->name()));
    const QString filterName = QStringLiteral("toolTipDuration");
    if (!app->findChild<QObject *>(filterName, Qt::FindDirectChildrenOnly)) {
        auto *filter = new ToolTipDurationFilter(app);
        filter->setObjectName(filterName);
        app->installEventFilter(filter);
    }
}

void prepareApplication()
{
    Fonts::registerDesignFonts();
    loadToolkitTranslation();
    installToolTipTiming();
}

} // namespace DesktopSetup
